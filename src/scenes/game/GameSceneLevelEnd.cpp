// The game scene's level end, pause, saving and ways out.
#include "scenes/game/GameScene.h"

#include <exception>
#include <stdexcept>

#include "board/Level.h"
#include "board/LevelMoves.h"
#include "board/LevelTurns.h"
#include "context/GVContext.h"
#include "context/GameSlots.h"
#include "context/QuestStatus.h"
#include "context/SaveSlotStatus.h"
#include "context/SceneContext.h"
#include "core/lang/GRes.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputContext.h"
#include "engine/objects/GameObject.h"
#include "engine/scenes/SceneManager.h"
#include "engine/time/Time.h"
#include "scenes/ConfirmDialog.h"
#include "scenes/game/SettingsDialog.h"
#include "scenes/UIHelper.h"
#include "scenes/game/GameInventoryPanel.h"
#include "scenes/game/GamePausedDialog.h"
#include "scenes/game/GameSaveHelper.h"
#include "scenes/game/GameSceneBuilder.h"
#include "scenes/panels/ItemDetailsPanel.h"
#include "scenes/panels/SpellDetailsPanel.h"
#include "scenes/panels/SpellsInventoryListPanel.h"
#include "scenes/game/LevelEndWindow.h"
#include "scenes/game/LevelGameOverWindow.h"

using Statuses = GVConsts::GameStatuses;

// Level end

void GameScene::LevelCompleted() {
    // LevelFailed tests the same flag, so whichever end comes first shuts out the other.
    if (isLevelEnded) return;  // acted on once per level
    isLevelEnded = true;
    Status = Statuses::GameComplete;
    // Pending invokes are cancelled before the end routine starts, so delayed calls of the level
    // do not run into its end.
    CancelInvoke();
    eng::Log::Info("Level completed");
    if (isAutoPlaying) FinishAutoPlay(AutoPlayStats::Outcomes::ExitReached);
    UpdateEnabledActions();  // the action bar and the camera buttons go away
    LevelEnded.Raise(true);
    try {
        // The prize is given before the window appears. If that throws, HandleFlowError takes over
        // and the window's routine is not started. A level without a slot dungeon has no prize to
        // assign.
        if (SlotDungeon()) GVContext::AssignPrizeForDungeonCompleted();
    } catch (const std::exception& e) {
        HandleFlowError(e);
        return;
    }
    StartRoutine(ShowLevelComplete());
}

eng::Routine GameScene::ShowLevelComplete() {
    co_await eng::WaitForSeconds(LEVEL_COMPLETE_WAIT_TIME);
    try {
        StopGameMusic();
        PlaySfx("sfx-game-level-success");
        dlgLevelComplete->Initialize();
        SetActive(dlgLevelComplete.Get(), true);
        dlgLevelComplete->Show();
        // The status is read again because time has passed since LevelCompleted set it, and only a
        // level that still counts as complete may be confirmed in the slot.
        if (Status == Statuses::GameComplete && SlotDungeon()) {
            // The result is kept in a field because LevelCompleteWindowTransitionCompleted needs
            // it later to choose between the quest's end and the hub.
            isQuestCompleted = GVContext::ConfirmDungeonStatus();
            // The returned value tells whether the quest is done, so the outcome of the save has
            // to be read from this separate flag.
            if (!GVContext::IsLastSaveSucceeded) {
                // A retry repeats only the save, since confirming the dungeon again would apply
                // its result twice. Nothing has to follow a success: the window is still open and
                // its closing leads on.
                OfferSaveRetry([] { return GVContext::SaveCurrentSlot(); }, [] {});
                co_return;
            }
        }
        if (isAutoPlaying) xAutoLogEndLevel();
    } catch (const std::exception& e) {
        HandleFlowError(e);
    }
}

void GameScene::LevelCompleteWindowTransitionCompleted() {
    // Once: automatic play may close the window while the player's Continue is closing it too.
    if (isLevelEndLeft) return;
    // Set before anything can throw, so a second closing stays without effect even when the first
    // one failed.
    isLevelEndLeft = true;
    try {
        SetActive(dlgLevelComplete.Get(), false);
        if (isQuestCompleted)
            LeaveTo(QUEST_END_SCENE);
        else
            ExitGameToQuestHub();
    } catch (const std::exception& e) {
        HandleException(e);
    }
}

void GameScene::LevelFailed() {
    if (isLevelEnded) return;  // acted on once per level
    isLevelEnded = true;
    Status = Statuses::GameOver;
    CancelInvoke();
    eng::Log::Info("Level failed");
    if (isAutoPlaying) FinishAutoPlay(AutoPlayStats::Outcomes::LevelFailed);
    UpdateEnabledActions();  // the action bar and the camera buttons go away
    LevelEnded.Raise(false);
    // No prize is assigned and nothing is written yet. The slot changes only after the player has
    // chosen in the window.
    StartRoutine(ShowLevelFailed());
}

eng::Routine GameScene::ShowLevelFailed() {
    co_await eng::WaitForSeconds(LEVEL_FAILED_WAIT_TIME);
    try {
        StopGameMusic();
        PlaySfx("sfx-game-level-failed");
        dlgLevelFailed->Initialize(isNewGame);
        SetActive(dlgLevelFailed.Get(), true);
        dlgLevelFailed->Show();
    } catch (const std::exception& e) {
        HandleFlowError(e);
    }
}

void GameScene::LevelFailedWindowTransitionCompleted() {
    try {
        SetActive(dlgLevelFailed.Get(), false);
        // The choice is read once the window has closed. Reloading returns early, because clearing
        // the dungeon below would overwrite the save it wants to load.
        if (dlgLevelFailed->Result == LevelGameOverWindow::LevelGameOverWindowResults::ReloadLastSave) {
            ReloadLastSavedGame();
            return;
        }
        // Giving up clears the dungeon from the slot before leaving. A level without a slot
        // dungeon has nothing to clear and goes straight to the exit.
        if (SlotDungeon() && !GameSaveHelper::ClearDungeonAndSave()) {
            OfferSaveRetry([] { return GVContext::SaveCurrentSlot(); }, [this] { ExitGameToQuestHub(); });
            return;
        }
        ExitGameToQuestHub();
    } catch (const std::exception& e) {
        HandleFlowError(e);
    }
}

// Asks until a save succeeds or the player declines. If the first retry fails and the second
// succeeds, two dialogs are shown and onSaved runs once.
void GameScene::OfferSaveRetry(std::function<bool()> save, std::function<void()> onSaved) {
    ConfirmDialog* dlg =
        CreateConfirmDialog(GRes::GetString("stdErrorTitle"), GRes::GetString("stdErrorMessage"), 650, 450);
    if (!dlg) {
        ExitGameToQuestHub();
        return;
    }
    // Both functions are captured by value, because the dialog closes long after this call has
    // returned.
    dlg->ConfirmDialogClosed.Add([this, save, onSaved](ConfirmDialog* closed, bool retry) {
        DestroyDialog(closed);
        if (!retry) {
            ExitGameToQuestHub();  // the slot's file keeps the last good save
        } else if (save()) {
            onSaved();
        } else {
            // Each failed retry builds a new dialog, as the closed one has already been destroyed
            // above.
            OfferSaveRetry(save, onSaved);
        }
    });
    dlg->Show();
}

void GameScene::ReloadLastSavedGame() {
    const SaveSlotInfo* info = GVContext::Slots ? GVContext::Slots->GetSlotById(GVContext::Slot->SlotId) : nullptr;
    if (!info) throw std::runtime_error("the current slot is not in the slot list");
    // Loading comes before the routines stop and the scene changes. If it throws, the failure
    // reaches HandleFlowError through LevelFailedWindowTransitionCompleted.
    GVContext::LoadSavedSlot(*info);
    StopSceneRoutines();
    // Without the loading scene (the game started from the command line) the game scene is loaded directly.
    LeaveTo(eng::SceneManager::IsRegistered(LOADING_SCENE) ? LOADING_SCENE : GameSceneBuilder::SCENE_NAME);
}

void GameScene::ExitGameToQuestHub() {
    StopGameMusic();
    StopSceneRoutines();
    try {
        const auto& questStatus = GVContext::Slot ? GVContext::Slot->QuestStatus : nullptr;
        // Quests whose file name starts with "Tutorial" ask for no advertisement. With no slot or
        // no quest status there is no name to test, so the request is made.
        if (!questStatus || !questStatus->QuestSystemFileName.starts_with("Tutorial")) {
            GVContext::IsInterstitialRequested = true;
            GVContext::IsInterstitialEndQuest = false;
        }
    } catch (const std::exception&) {
        // The advertisement is only a request: the way out goes on without it.
    }
    LeaveTo(QUEST_HUB_SCENE);
}

void GameScene::HandleHeroesManagementClosed() {
    HideAllPanels(true);
    if (turns) turns->RemoveDeadCharacters();
}

// Pause

void GameScene::PauseGame() {
    if (!IsGamePlaying()) return;
    try {
        // The pause menu offers saving, so it is refused with a short message while a character is
        // over others.
        if (turns->IsAnyCharacterOverOthers()) {
            ShowToastMessage("stdWait", 1.5f, true);
            return;
        }
        PauseGameTime();
        PauseGameMusic();
        SetActive(dlgPause.Get(), true);
        // The window is reused, so the last answer is cleared. Otherwise a Settings left from an
        // earlier pause could be acted on again when the window closes.
        dlgPause->DialogResult = GamePausedDialog::GamePausedDialogResults::None;
        dlgPause->Show();
    } catch (const std::exception& e) {
        HandleException(e);
    }
}

void GameScene::ButtonBackClicked() {
    // The level-end windows, the pause menu, the card windows and the questions have the key to themselves.
    const eng::UIWindow* windows[] = {dlgLevelComplete.Get(),       dlgLevelFailed.Get(),   dlgPause.Get(),
                                      dlgSettings.Get(),            panelInventory.Get(),         panelPickupItemDetails.Get(),
                                      panelEnemySpellDetails.Get(), heroSpellsDialog.Get(), dlgAbandonConfirm.Get(),
                                      dlgExitNoSaveConfirm.Get()};
    // An open window ends the method without marking the key as consumed, which leaves it for that
    // window.
    for (const eng::UIWindow* window : windows)
        if (window && window->IsOpen()) return;
    PauseGame();
    // The key counts as consumed even when PauseGame declines to open the menu.
    eng::InputContext::IsEscKeyConsumed = true;
}

void GameScene::GamePauseDialogTransitionCompleted() {
    using R = GamePausedDialog::GamePausedDialogResults;
    const R result = dlgPause->DialogResult;
    // The questions and the settings keep the game paused until they close.
    const bool keepsPaused = result == R::Settings || result == R::ExitWithoutSave || result == R::AbandonDungeon;
    try {
        SetActive(dlgPause.Get(), false);
        switch (result) {
        case R::SaveAndExit: SaveAndExitGame(); break;
        case R::ExitWithoutSave: ShowExitNoSaveConfirm(); break;
        case R::AbandonDungeon: ShowAbandonDungeonConfirm(); break;
        case R::Settings: OpenSettingsDialog(); break;
        // Simply closing the menu, with the result still None, lands here: the music resumes and
        // the time scale is restored at the end.
        default: ResumeGameMusic(); break;
        }
    } catch (const std::exception& e) {
        HandleException(e);
        // Without this a failed choice would leave the game standing still at time scale 0 with
        // the menu already gone.
        RestoreGameTime();
        return;
    }
    // This also runs after SaveAndExitGame. The time scale belongs to the engine, not to this
    // scene, so leaving it at 0 would freeze the next scene as well.
    if (!keepsPaused) RestoreGameTime();
}

void GameScene::OpenSettingsDialog() {
    // Throwing is enough here: GamePauseDialogTransitionCompleted catches it and lets the time run
    // again.
    if (!dlgSettings) throw std::runtime_error("no settings dialog");
    dlgSettings->Show();
}

void GameScene::GameSettingsDialogTransitionCompleted() {
    try {
        // The scene's own copy follows what the window changed.
        settings = SceneContext::Settings();
        // Time comes back before the steps that may fail, since the catch below does nothing and
        // would otherwise leave the game paused.
        RestoreGameTime();
        ResumeGameMusic();
        EnableCameraControls();
        if (dlgSettings->IsSfxChanged) UIHelper::InitSceneSfx();
        if (dlgSettings->IsHighlightChanged && level) LevelMoves::HighlightSettingsUpdated(*level);
        SetActive(dlgSettings.Get(), false);
    } catch (const std::exception&) {
        // Play goes on whatever failed here.
    }
}

void GameScene::SaveAndExitGame() {
    try {
        // A level without a slot dungeon cannot be saved, so it is treated like a failed save and
        // the player stays in the game.
        if (!SlotDungeon() || !GameSaveHelper::SaveDungeon(*level, Status))
            throw std::runtime_error("the game could not be saved");
        ExitGameToMainMenu();
    } catch (const std::exception& e) {
        HandleException(e);
        // The exception ends here, so the caller carries on and restores the time scale; only the
        // music has to be resumed.
        ResumeGameMusic();
    }
}

// Shared by the two questions of the pause menu. `field` remembers the open dialog so that
// ButtonBackClicked sees it, and `answered` is the method that gets the reply.
void GameScene::OpenPauseQuestion(const std::string& textKey, eng::Ref<ConfirmDialog>& field,
                                  void (GameScene::*answered)(ConfirmDialog*, bool)) {
    ConfirmDialog* dlg = CreateConfirmDialog("", GRes::GetString(textKey), 650, 450);
    if (!dlg) throw std::runtime_error("no confirmation dialog");
    field = dlg;
    dlg->ConfirmDialogClosed.Add([this, answered](ConfirmDialog* d, bool yes) { (this->*answered)(d, yes); });
    dlg->Show();
}

// Runs after both answers and after errors, because the pause menu left the time stopped for the
// question. The field is cleared as its dialog is destroyed.
void GameScene::ClosePauseQuestion(ConfirmDialog* dlg, eng::Ref<ConfirmDialog>& field) {
    RestoreGameTime();
    DestroyDialog(dlg);
    field.Reset();
}

void GameScene::ShowExitNoSaveConfirm() {
    OpenPauseQuestion("gameExitNoSaveConfirm", dlgExitNoSaveConfirm, &GameScene::DlgExitNoSave_ConfirmDialogClosed);
}

void GameScene::DlgExitNoSave_ConfirmDialogClosed(ConfirmDialog* dlg, bool result) {
    try {
        // Leaving here writes nothing, so the slot's file stays as it was last saved.
        if (result)
            ExitGameToMainMenu();
        else
            ResumeGameMusic();
    } catch (const std::exception& e) {
        HandleException(e);
    }
    ClosePauseQuestion(dlg, dlgExitNoSaveConfirm);
}

void GameScene::ShowAbandonDungeonConfirm() {
    OpenPauseQuestion("gameAbandonDungeonConfirm", dlgAbandonConfirm, &GameScene::DlgAbandonConfirm_ConfirmDialogClosed);
}

void GameScene::DlgAbandonConfirm_ConfirmDialogClosed(ConfirmDialog* dlg, bool result) {
    try {
        if (result) {
            // The scene is left only once the cleared slot is written. A failed write throws, the
            // error is shown and the dungeon stays on screen.
            if (SlotDungeon() && !GameSaveHelper::ClearDungeonAndSave())
                throw std::runtime_error("the save slot could not be written");
            ExitGameToQuestHub();
        } else {
            ResumeGameMusic();
        }
    } catch (const std::exception& e) {
        HandleException(e);
    }
    ClosePauseQuestion(dlg, dlgAbandonConfirm);
}

void GameScene::ExitGameToMainMenu() {
    Status = Statuses::Exited;
    StopGameMusic();
    StopSceneRoutines();
    GVContext::IsInterstitialRequested = true;
    // Only the slot in memory loses its dungeon. Nothing is saved after this line, so a game just
    // written by SaveAndExitGame can still be continued from its file.
    if (SlotDungeon()) GVContext::Slot->QuestStatus->PlayingDungeonStatus = nullptr;
    // An empty name asks LeaveTo to go back to the scene on top of the stack.
    LeaveTo("");
}

void GameScene::ExitGameToMap() {
    Status = Statuses::Exited;
    StopGameMusic();
    StopSceneRoutines();
    // Going to the map drops the whole quest status, where ExitGameToMainMenu drops only the
    // dungeon in play.
    if (GVContext::Slot) GVContext::Slot->QuestStatus = nullptr;
    LeaveTo(MAP_SCENE);
}

void GameScene::PauseGameTime() {
    // Scale 0 holds for the whole engine until RestoreGameTime, so each way out of a pause has to
    // reach that method.
    eng::Time::SetTimeScale(0.0f);
    eng::Log::Info("- SET TIME SCALE 0");
}

void GameScene::RestoreGameTime() {
    eng::Time::SetTimeScale(1.0f);
    eng::Log::Info("- SET TIME SCALE 1");
}

void GameScene::OnApplicationPause(bool isPaused) {
    eng::Log::Info(std::string("-- APPLICATION PAUSE: ") + (isPaused ? "True" : "False"));
    // Saves only on going into the background, not on coming back, and only for a running level of
    // a slot whose settings allow it.
    if (!isPaused || !IsGamePlaying() || !SlotDungeon() || !GVContext::IsAutoSaveOnPaused()) return;
    try {
        eng::Log::Info("-- SAVING GAME STATUS...");
        if (!GameSaveHelper::SaveDungeon(*level, Status)) throw std::runtime_error("the game could not be saved");
        eng::Log::Info("-- GAME SAVED SUCCESSFULLY...");
    } catch (const std::exception& e) {
        HandleException(e);
    }
}

// For errors after which the level cannot go on. The error is reported first, and the scene is
// left when the player closes the alert, or at once when there is none.
void GameScene::HandleFlowError(const std::exception& e) {
    HandleException(e);
    const auto leave = [this] {
        // The quest hub needs a current slot; without one the way out is the main menu.
        if (GVContext::Slot)
            ExitGameToQuestHub();
        else
            ExitGameToMainMenu();
    };
    if (!alertDlg) {
        leave();
        return;
    }
    alertDlg->ConfirmDialogClosed.Add([leave](ConfirmDialog*, bool) { leave(); });
}

void GameScene::StopSceneRoutines() {
    CancelInvoke();
    StopAllRoutines();
    for (eng::Component* component : Owner()->GetComponentsInChildren<eng::Component>(true)) {
        // The try is inside the loop, so one component that fails to stop does not leave the rest
        // running.
        try {
            component->CancelInvoke();
            component->StopAllRoutines();
        } catch (const std::exception&) {
            // Stopping goes on with the next one.
        }
    }
}

void GameScene::LeaveTo(const std::string& sceneName) {
    const bool isBack = sceneName.empty();
    // The stack is only peeked at, to learn whether there is a valid way back; the step itself is
    // left to NavigateBack.
    const std::string target = isBack ? (GVContext::ScenesStack.empty() ? std::string() : GVContext::ScenesStack.Peek())
                                      : sceneName;
    // Checked before navigating, because the callers have already stopped the scene's routines and
    // play cannot continue. An empty name with an empty stack, for instance, logs "the previous
    // scene" and quits.
    if (target.empty() || !eng::SceneManager::IsRegistered(target)) {
        eng::Log::Error("The game cannot go to " + (target.empty() ? std::string("the previous scene") : target) +
                        ": there is no such scene; the game ends");
        if (eng::Runtime::HasCurrent()) eng::Runtime::Current().Quit();
        return;
    }
    if (isBack)
        NavigateBack();
    else
        NavigateTo(target, false);
}
