#pragma once
#include "engine/objects/Ref.h"
#include "scenes/BaseUIWindow.h"

namespace eng {
class Button;
}

// The pause menu. Each button sets DialogResult and hides the window; the game scene acts on the result once
// the window is hidden.
class GamePausedDialog : public BaseUIWindow {
public:
    enum class GamePausedDialogResults { None = 0, SaveAndExit = 1, ExitWithoutSave = 2, AbandonDungeon = 3, Settings = 4 };

    GamePausedDialogResults DialogResult = GamePausedDialogResults::None;
    eng::Ref<eng::Button> btnSaveAndExit, btnExitNoSave, btnAbandonDungeon, btnSettings, btnResume;

    // The dialog under `parent`, hidden.
    static GamePausedDialog* Create(eng::GameObject* parent);

    // Shows the window with the buttons of the game mode: Hardcore saves always, so it offers no exit without
    // saving.
    void Show() override;
    void InitGUI();

private:
    void Close(GamePausedDialogResults result);
};
