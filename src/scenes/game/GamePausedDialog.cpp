/*
 * Builds the pause menu from a table of buttons and turns each press into a DialogResult. Every
 * button ends in Close, which stores the result and hides the window. Show refreshes the choices
 * on each opening, so they follow the current game mode.
 */
#include "scenes/game/GamePausedDialog.h"

#include <exception>

#include "core/lang/GRes.h"
#include "context/GVContext.h"
#include "engine/core/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "scenes/game/GameWidgets.h"

GamePausedDialog* GamePausedDialog::Create(eng::GameObject* parent) {
    using R = GamePausedDialogResults;
    eng::GameObject* panel = nullptr;
    eng::GameObject* root = GameWidgets::Window("GamePausedDialog", parent, {460.0f, 520.0f}, panel);
    auto* dlg = root->AddComponent<GamePausedDialog>();
    GameWidgets::TextRow(panel, "Title", 20.0f, 60.0f, 40.0f, true)->Value = GRes::GetString("gameMenuTitle");
    // One row per button, top to bottom: row 0 is Resume and row 4 is Settings. The member pointer
    // lets the loop store each button in its own field. Resume carries None, so it asks nothing of
    // the scene.
    const struct {
        eng::Ref<eng::Button> GamePausedDialog::*field;
        const char* name;
        const char* caption;
        R result;
    } buttons[] = {
        {&GamePausedDialog::btnResume, "ButtonResume", "gameMenuResume", R::None},
        {&GamePausedDialog::btnSaveAndExit, "ButtonSaveAndExit", "gameMenuSaveAndExit", R::SaveAndExit},
        {&GamePausedDialog::btnExitNoSave, "ButtonExitNoSave", "gameMenuExitNoSave", R::ExitWithoutSave},
        {&GamePausedDialog::btnAbandonDungeon, "ButtonAbandonDungeon", "gameMenuAbandonDungeon", R::AbandonDungeon},
        {&GamePausedDialog::btnSettings, "ButtonSettings", "gameMenuSettings", R::Settings},
    };
    int row = 0;
    for (const auto& b : buttons) {
        eng::Button* button = GameWidgets::ColumnButton(panel, b.name, b.caption, 100.0f, row++);
        // Copied because the table is local and no longer exists when the button is pressed.
        const R result = b.result;
        button->Clicked.Add([dlg, result] { dlg->Close(result); });
        dlg->*b.field = button;
    }
    return dlg;
}

void GamePausedDialog::Show() {
    BaseUIWindow::Show();
    InitGUI();
}

void GamePausedDialog::InitGUI() {
    try {
        const bool isHardcore = GVContext::IsAutoSaveOnPaused();
        // Set on both paths of each opening, since a button hidden for one game would otherwise
        // stay hidden for the next.
        SetActive(btnSaveAndExit.Get(), true);
        SetActive(btnExitNoSave.Get(), !isHardcore);
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("Error: ") + e.what());
    }
}

void GamePausedDialog::Close(GamePausedDialogResults result) {
    // Stored before hiding, so whatever reacts to the hidden window reads this press and not the
    // previous one.
    DialogResult = result;
    Hide();
}
