#pragma once
#include "engine/objects/Ref.h"
#include "scenes/BaseUIWindow.h"

namespace eng {
class Button;
class Text;
}

// The level-failed window: the quest's failure text and the ways on, back to the quest hub or (in Normal mode,
// for a level restored from the slot) reloading the last save. The Back key does not close it.
class LevelGameOverWindow : public BaseUIWindow {
public:
    enum class LevelGameOverWindowResults { BackToQuestHub = 0, ReloadLastSave = 1, BackToMap = 2 };

    LevelGameOverWindowResults Result = LevelGameOverWindowResults::BackToQuestHub;
    eng::Ref<eng::Text> txtLevelFailed;
    eng::Ref<eng::Button> btnBackToQuestHub, btnReloadLastSave;

    // The window under `parent`, hidden.
    static LevelGameOverWindow* Create(eng::GameObject* parent);

    void Initialize(bool isNewGame);
    void ButtonBackToQuestHubClicked() { Close(LevelGameOverWindowResults::BackToQuestHub); }
    void ButtonReloadLastSaveClicked() { Close(LevelGameOverWindowResults::ReloadLastSave); }

private:
    void Close(LevelGameOverWindowResults result);
};
