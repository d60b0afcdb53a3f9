/*
 * Assembles the main menu's small windows from shared parts. Each builder gets a titled frame,
 * puts the dialog's component on the frame's root and hangs its buttons under the inner panel. The
 * clicks hold references to the dialog and lead to its own methods or simply hide it. The returned
 * pointer is for the caller to keep; nothing is stored here.
 */
#include "menus/MainMenuWindows.h"

#include <functional>
#include <string>

#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "menus/MenuWidgets.h"
#include "scenes/HelpDialog.h"
#include "scenes/MainReviewDialog.h"
#include "scenes/MakerGamesDialog.h"
#include "scenes/ReleaseDialog.h"

namespace {

using eng::GameObject;

// The size of a button in the bottom row; ButtonRow also derives its spacing from the width.
constexpr glm::vec2 kButtonSize{230.0f, 64.0f};

// A window with its title and, when `bodyKey` is given, a text below it; content goes under `panel`.
GameObject* Frame(GameObject* canvas, const std::string& name, glm::vec2 size, const std::string& titleKey,
                  const std::string& bodyKey, float bodyHeight, GameObject*& panel) {
    // The root is returned for the dialog's component, while the panel comes back through the
    // reference parameter for the content.
    const MenuWidgets::Window window = MenuWidgets::TitledWindow(name, canvas, size, "Title", titleKey);
    panel = window.panel;
    if (!bodyKey.empty())
        MenuWidgets::ResourceLabel("Body", panel, bodyKey, {0.5f, 0.0f}, {size.x - 80.0f, bodyHeight}, {0.0f, 90.0f},
                                   30.0f);
    return window.root;
}

// A row of buttons along the bottom of the panel, evenly spread.
void ButtonRow(GameObject* panel, const std::vector<std::pair<std::string, std::string>>& buttons,
               const std::vector<std::function<void()>>& clicks) {
    // `clicks` is read by the index of `buttons`, so it must have at least as many entries, in the
    // same order.
    const float count = static_cast<float>(buttons.size());
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        // The offset counts from the middle of the row in steps of 250, the button's width plus a
        // gap of 20. Three buttons land at -250, 0 and 250, two at -125 and 125, and a single one
        // at 0.
        const float x = (static_cast<float>(i) - (count - 1.0f) / 2.0f) * (kButtonSize.x + 20.0f);
        MenuWidgets::Button(buttons[i].first, panel, {0.5f, 1.0f}, kButtonSize, {x, -24.0f}, buttons[i].second,
                            clicks[i]);
    }
}

template <class W>
std::function<void()> HideOf(W* window) {
    // The click holds a reference and tests it, so it does nothing once the window is gone.
    return [ref = eng::Ref<W>(window)] {
        if (ref) ref->Hide();
    };
}

} // namespace

HelpDialog* MainMenuWindows::BuildHelp(GameObject* canvas) {
    GameObject* panel = nullptr;
    GameObject* root = Frame(canvas, "HelpDialog", {960.0f, 600.0f}, "mainHelpTitle", "mainHelpText", 380.0f, panel);
    auto* dlg = root->AddComponent<HelpDialog>();
    ButtonRow(panel, {{"ButtonClose", "menuClose"}}, {HideOf(dlg)});
    return dlg;
}

MainReviewDialog* MainMenuWindows::BuildReview(GameObject* canvas) {
    GameObject* panel = nullptr;
    GameObject* root = Frame(canvas, "ReviewDialog", {800.0f, 420.0f}, "reviewTitle", "reviewText", 200.0f, panel);
    auto* dlg = root->AddComponent<MainReviewDialog>();
    // Shared by the three clicks below, each of which tests it before calling the dialog.
    const eng::Ref<MainReviewDialog> ref(dlg);
    ButtonRow(panel, {{"ButtonNo", "reviewNo"}, {"ButtonLater", "reviewLater"}, {"ButtonYes", "reviewYes"}},
              {[ref] { if (ref) ref->ButtonNoClicked(); }, [ref] { if (ref) ref->ButtonLaterClicked(); },
               [ref] { if (ref) ref->ButtonYesClicked(); }});
    return dlg;
}

MakerGamesDialog* MainMenuWindows::BuildMakerGames(GameObject* canvas) {
    GameObject* panel = nullptr;
    // The empty body key leaves out the text, which makes room for the column of games; the height
    // of 0 is then unused.
    GameObject* root = Frame(canvas, "MakerGamesDialog", {800.0f, 620.0f}, "makerGamesTitle", "", 0.0f, panel);
    auto* dlg = root->AddComponent<MakerGamesDialog>();
    const eng::Ref<MakerGamesDialog> ref(dlg);
    struct Game {
        const char* name;
        const char* key;
        void (MakerGamesDialog::*clicked)();
    };
    const Game games[] = {{"ButtonGV4", "makerGameGV4", &MakerGamesDialog::ButtonGV4Clicked},
                          {"ButtonGVL", "makerGameGVL", &MakerGamesDialog::ButtonGVLClicked},
                          {"ButtonGV3", "makerGameGV3", &MakerGamesDialog::ButtonGV3Clicked},
                          {"ButtonGV2", "makerGameGV2", &MakerGamesDialog::ButtonGV2Clicked},
                          {"ButtonGVA", "makerGameGVA", &MakerGamesDialog::ButtonGVAClicked}};
    // Five buttons 64 high with gaps of 14 have their tops at 96, 174, 252, 330 and 408. A sixth
    // would start at 486, close to the row with the close button.
    float top = 96.0f;
    for (const Game& game : games) {
        eng::Button* button = MenuWidgets::Button(game.name, panel, {0.5f, 0.0f}, {520.0f, 64.0f}, {0.0f, top},
                                                  game.key, MenuWidgets::Calls(dlg, game.clicked));
        // The dialog keeps this one button so that it can reach it later; the others are needed
        // only for their clicks.
        if (game.clicked == &MakerGamesDialog::ButtonGV4Clicked) dlg->btnGV4 = button->Owner();
        top += 78.0f;
    }
    ButtonRow(panel, {{"ButtonClose", "menuClose"}}, {HideOf(dlg)});
    return dlg;
}

GV4ReleaseDialog* MainMenuWindows::BuildRelease(GameObject* canvas) {
    GameObject* panel = nullptr;
    GameObject* root = Frame(canvas, "ReleaseDialog", {800.0f, 440.0f}, "releaseTitle", "releaseText", 200.0f, panel);
    auto* dlg = root->AddComponent<GV4ReleaseDialog>();
    // The trailer and play methods belong to the base class ReleaseDialog. The casts make the
    // object's type match the class in the method pointer, while HideOf takes the derived type as
    // it is.
    ButtonRow(panel,
              {{"ButtonClose", "menuClose"}, {"ButtonTrailer", "releaseTrailer"}, {"ButtonPlay", "releasePlay"}},
              {HideOf(dlg), MenuWidgets::Calls(static_cast<ReleaseDialog*>(dlg), &ReleaseDialog::ButtonTrailerClicked),
               MenuWidgets::Calls(static_cast<ReleaseDialog*>(dlg), &ReleaseDialog::ButtonPlayClicked)});
    return dlg;
}
