// The objects of the download scene: title bar, player strip, filter tabs, the list, the loading and error
// panels and the name dialog.
#include "menus/OnlineDownloadQuestsScene.h"

#include "core/lang/GRes.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menus/DownloadedQuestListPanel.h"
#include "menus/MenuWidgets.h"
#include "menus/OnlineSceneLayout.h"
#include "scenes/EditCharNameDialog.h"
#include "scenes/panels/PanelWidgets.h"

namespace {

using W = PanelWidgets;
using L = OnlineSceneLayout;
using Scene = OnlineDownloadQuestsScene;

// Turns a method of the scene into a click handler, so that each button below needs only the scene
// and the method.
template <class S>
std::function<void()> Calls(S* scene, void (S::*method)()) {
    // Captures a Ref instead of the bare pointer: a click that comes after the scene is gone finds
    // null and does nothing.
    return [ref = eng::Ref<S>(scene), method] {
        if (S* s = ref.Get()) (s->*method)();
    };
}

// The name entry: a window with the field and its two buttons, hidden until asked for.
EditCharNameDialog* BuildNameDialog(eng::GameObject* canvas) {
    // Everything of the dialog hangs under this one object, so switching it on or off shows or
    // hides the window as a whole.
    eng::GameObject* root = W::Box("EditNameDialog", canvas, {0.5f, 0.5f}, {720.0f, 320.0f});
    W::Shade(root);
    W::Frame(root);
    auto* dialog = root->AddComponent<EditCharNameDialog>();
    W::Label("Title", root, {0.5f, 0.0f}, {640.0f, 56.0f}, {0.0f, 24.0f}, 34.0f)->Value =
        GRes::GetString("onlineEditNameTitle");
    eng::GameObject* field = W::Box("EditName", root, {0.5f, 0.0f}, {600.0f, 70.0f}, {0.0f, 110.0f});
    W::AddImage(field, W::HOLDER_COLOUR);
    // The field draws its contents through a separate text, inset by 10 in the box. The dialog is
    // given the field itself, not that text.
    auto* input = field->AddComponent<eng::InputField>();
    input->TextDisplay = W::AddText(W::Fill("Text", field, 10.0f), 32.0f, eng::TextAlignment::Left);
    dialog->txtEditName = input;
    // Both handlers hold this reference and test it first, so they do nothing once the dialog is
    // destroyed.
    const eng::Ref<EditCharNameDialog> ref(dialog);
    L::Button("ButtonEditNameCancel", root, {0.0f, 1.0f}, {240.0f, 70.0f}, {60.0f, -30.0f}, "stdCancel", [ref] {
        if (ref) ref->ButtonCancelClicked();
    });
    L::Button("ButtonEditNameConfirm", root, {1.0f, 1.0f}, {240.0f, 70.0f}, {-60.0f, -30.0f}, "stdOk", [ref] {
        if (ref) ref->ButtonConfirmClicked();
    });
    // Done last, when all parts are in place. ButtonEditNameClicked switches the object on again.
    root->SetActive(false);
    return dialog;
}

} // namespace

// Creates the scene component before the widgets, because the handlers and the fields filled below
// need it. What the scene changes or toggles later is kept in its fields; widgets that stay the
// same are built and left to the canvas.
void OnlineDownloadQuestsScene::Build() {
    eng::GameObject* canvas = nullptr;
    eng::GameObject* root = MenuWidgets::SceneRoot("OnlineDownloadQuestsScene", canvas);
    auto* scene = root->AddComponent<Scene>();
    L::TitleBar(canvas, "onlineDownloadTitle", scene);

    // The player: name, pass code and the buttons about the service.
    scene->txtPlayerName = W::Label("PlayerName", canvas, {0.0f, 0.0f}, {300.0f, 40.0f}, {40.0f, 92.0f}, 30.0f,
                                    eng::TextAlignment::Left);
    scene->txtPassCode = W::Label("PassCode", canvas, {0.0f, 0.0f}, {300.0f, 34.0f}, {40.0f, 134.0f}, 26.0f,
                                  eng::TextAlignment::Left);
    L::Button("ButtonEditName", canvas, {0.0f, 0.0f}, {200.0f, 64.0f}, {360.0f, 96.0f}, "onlineEditName",
              Calls(scene, &Scene::ButtonEditNameClicked));
    eng::Button* messages = L::Button("ButtonMessages", canvas, {1.0f, 0.0f}, {260.0f, 64.0f}, {-260.0f, 96.0f},
                                      "onlineMessages", Calls(scene, &Scene::ButtonMessagesClicked));
    // Keeps the caption and not the button, since the scene appends its unread mark to that text.
    // This relies on the button having a child named "Label" that carries a Text.
    scene->txtMessagesButton = messages->Owner()->FindChild("Label")->GetComponent<eng::Text>();
    // Placed 40 in from the right and 200 wide, it reaches 240 inwards; the messages button starts
    // at 260, which leaves 20 between them.
    L::Button("ButtonInformation", canvas, {1.0f, 0.0f}, {200.0f, 64.0f}, {-40.0f, 96.0f}, "onlineInformation",
              Calls(scene, &Scene::ButtonInformationClicked));

    // The filter tabs, each with its marker under it.
    struct Tab {
        const char* name;
        const char* key;
        void (Scene::*clicked)();
        // Pointers to the scene's fields, so one loop can create the four tabs and store each
        // button and marker where the scene looks for it.
        eng::Ref<eng::Button> Scene::*button;
        eng::Ref<eng::GameObject> Scene::*marker;
    };
    const Tab tabs[] = {
        {"ButtonNewest", "onlineFilterNewest", &Scene::ButtonNewestClicked, &Scene::btnNewest, &Scene::btnNewestSelected},
        {"ButtonBestRated", "onlineFilterBestRated", &Scene::ButtonBestRatedClicked, &Scene::btnBestRated,
         &Scene::btnBestRatedSelected},
        {"ButtonFeatured", "onlineFilterFeatured", &Scene::ButtonFeaturedClicked, &Scene::btnFeatured,
         &Scene::btnFeaturedSelected},
        {"ButtonUpdates", "onlineFilterUpdates", &Scene::ButtonUpdatesClicked, &Scene::btnUpdates,
         &Scene::btnUpdatesSelected},
    };
    // Each tab is 280 wide and the step is 300, so the tabs start at 40, 340, 640 and 940 with 20
    // between them.
    float x = 40.0f;
    for (const Tab& tab : tabs) {
        eng::Button* button = L::Button(tab.name, canvas, {0.0f, 0.0f}, {280.0f, 60.0f}, {x, 180.0f}, tab.key,
                                        Calls(scene, tab.clicked));
        scene->*tab.button = button;
        // The tab starts at 180 and is 60 tall, ending at 240; the marker sits just below at 242.
        // EnableOnlineControls shows the one that matches the current filter.
        eng::GameObject* marker = W::Box(std::string(tab.name) + "Selected", canvas, {0.0f, 0.0f}, {280.0f, 8.0f},
                                         {x, 242.0f});
        W::AddImage(marker, W::HIGHLIGHT_COLOUR);
        scene->*tab.marker = marker;
        x += 300.0f;
    }

    scene->listPanel = DownloadedQuestListPanel::Create(canvas, 40.0f, 264.0f, 40.0f, 20.0f);

    // ShadePanel hands its text back through this pointer. The loading text is set once here, so
    // the scene keeps only the panel.
    eng::Text* loadingText = nullptr;
    eng::GameObject* loading = L::ShadePanel("LoadingPanel", canvas, &loadingText);
    loadingText->Value = GRes::GetString("onlineLoading");
    L::Button("ButtonCancelLoading", loading, {0.5f, 0.5f}, {260.0f, 70.0f}, {0.0f, 140.0f}, "stdCancel",
              Calls(scene, &Scene::ButtonCancelLoadingClicked));
    scene->pnlLoading = loading;

    eng::Text* errorText = nullptr;
    eng::GameObject* error = L::ShadePanel("ErrorPanel", canvas, &errorText);
    // Kept, unlike the loading text, because ShowErrorMessage writes each error into it.
    scene->txtErrorMessage = errorText;
    // Only the retry button is kept, as ShowErrorMessage can hide it. The exit button has no field
    // and shows whenever the panel does.
    scene->btnErrorRetry = L::Button("ButtonErrorRetry", error, {0.5f, 0.5f}, {260.0f, 70.0f}, {-150.0f, 140.0f},
                                     "onlineRetry", Calls(scene, &Scene::ButtonErrorRetryClicked));
    L::Button("ButtonErrorExit", error, {0.5f, 0.5f}, {260.0f, 70.0f}, {150.0f, 140.0f}, "onlineExit",
              Calls(scene, &Scene::ButtonErrorExitClicked));
    scene->pnlError = error;

    scene->dlgEditName = BuildNameDialog(canvas);
    // Hands the finished canvas to the controller after all its fields have been filled.
    MenuWidgets::Attach(scene, canvas);
}
