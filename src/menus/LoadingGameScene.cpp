/*
 * Lays out the loading screen and runs the load that leads from the menus into the game. The start
 * shows the head start on the bar and launches a routine, which prepares the game scene's builder,
 * starts the asynchronous load and feeds its progress to the bar once a frame. Success ends in the
 * routine, which fills the bar and hides this scene. Failure ends in the load's completion handler
 * instead, because that handler still works when this scene and its routine are gone.
 */
#include "menus/LoadingGameScene.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "context/GVContext.h"
#include "core/lang/GRes.h"
#include "engine/core/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/scenes/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menus/MenuWidgets.h"
#include "scenes/ConfirmDialog.h"
#include "scenes/SceneFaderHelper.h"
#include "scenes/game/GameSceneBuilder.h"

void LoadingGameScene::Build() {
    using W = MenuWidgets;
    eng::GameObject* canvas = nullptr;
    eng::GameObject* root = W::SceneRoot("LoadingGameScene", canvas);
    auto* scene = root->AddComponent<LoadingGameScene>();
    W::ResourceLabel("LoadingText", canvas, "loadingText", {0.5f, 0.5f}, {800.0f, 70.0f}, {0.0f, -90.0f}, 44.0f)->Color =
        W::TITLE_TEXT;
    eng::GameObject* bg = W::Box("BarBackground", canvas, {0.5f, 0.5f}, {800.0f, 40.0f});
    scene->barBg = W::AddImage(bg, W::PANEL);
    eng::GameObject* fill = W::Fill("BarFill", bg);
    // The fill grows from the bar's left end.
    W::RectOf(fill)->Pivot.x = 0.0f;
    scene->barFill = W::AddImage(fill, W::BUTTON_SELECTED);
    scene->labelProgress = W::Label("LabelProgress", canvas, {0.5f, 0.5f}, {300.0f, 50.0f}, {0.0f, 60.0f}, 34.0f);
    W::Attach(scene, canvas);
}

void LoadingGameScene::Start() {
    BaseUIScene::Start();
    UpdateFillBar(PROGRESS_HEAD_START);
    StartRoutine(LoadGame());
}

eng::Routine LoadingGameScene::LoadGame() {
    co_await eng::WaitForSecondsRealtime(START_DELAY);
    GameSceneBuilder::Register();
    // The game plays the current slot's dungeon, never a level left from an earlier start.
    GameSceneBuilder::ClearLevel();
    const auto load = eng::SceneManager::Current().LoadSceneAsync(GameSceneBuilder::SCENE_NAME);
    // Without an owner: a builder that fails has already taken this scene down with the old world.
    load->Completed.Add([load, scene = eng::Ref<LoadingGameScene>(this)] {
        // `scene` may be empty here; LoadFailed accepts that and picks another way back.
        if (!load->Succeeded()) LoadFailed(scene);
    });
    while (!load->IsDone()) {
        // The head start is added to the real progress and the sum is capped: 0.5 shows as 60 %,
        // while 0.95 would give 1.05 and shows as 99 %.
        UpdateFillBar(std::min(load->Progress() + PROGRESS_HEAD_START, PROGRESS_BEFORE_DONE));
        co_await eng::NextFrame();
    }
    // The completion handler deals with a failed load, so the routine only ends.
    if (!load->Succeeded()) co_return;
    UpdateFillBar(1.0f);
    SetActive(Owner(), false);
}

void LoadingGameScene::UpdateFillBar(float pct) {
    try {
        if (pct > 1.0f) pct = 1.0f;
        SetText(labelProgress.Get(), std::to_string(static_cast<int>(std::lround(pct * 100.0f))) + "%");
        if (!barFill || !barBg) return;
        const float width = barBg->Owner()->GetComponent<eng::RectTransform>()->LayoutRect().Width();
        auto* fill = barFill->Owner()->GetComponent<eng::RectTransform>();
        // SizeDelta is relative to the full width of the bar: at 0.25 of an 800 wide bar it is 200
        // - 800 = -600, which leaves a fill of 200.
        fill->SizeDelta.x = pct * width - width;
    } catch (const std::exception&) {
        // The bar is only a picture of the progress.
    }
}

const char* LoadingGameScene::FallbackScene() { return GVContext::Slot ? "QuestHubScene" : "MainMenuScene"; }

void LoadingGameScene::LoadFailed(const eng::Ref<LoadingGameScene>& scene) {
    eng::Log::Error(std::string("The game scene could not be loaded; back to ") + FallbackScene());
    // With the scene gone there is nothing to hold an alert, so the way back goes through the
    // fader helper.
    if (!scene) {
        SceneFaderHelper::LoadLevel(FallbackScene(), true);
        return;
    }
    ConfirmDialog* dlg =
        scene->CreateAlertDialog(GRes::GetString("stdErrorTitle"), GRes::GetString("stdErrorMessage"), 0.0f,
                                 ERROR_ALERT_HEIGHT);
    if (!dlg) {
        scene->NavigateTo(FallbackScene(), false);
        return;
    }
    // The scene is checked again on closing, since it can go away while the alert is open.
    dlg->ConfirmDialogClosed.Add([scene](ConfirmDialog*, bool) {
        if (scene) scene->NavigateTo(FallbackScene(), false);
    });
    dlg->Show();
}
