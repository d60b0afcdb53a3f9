#pragma once
#include "engine/objects/Ref.h"
#include "scenes/BaseUIWindow.h"

namespace eng {
class Button;
class Text;
}

// The level-complete window: the prize of the dungeon and a Continue button that hides it (the game scene then
// leaves). The Back key does not close it.
class LevelEndWindow : public BaseUIWindow {
public:
    eng::Ref<eng::Text> txtGold;
    eng::Ref<eng::Button> btnContinue;

    // The window under `parent`, hidden.
    static LevelEndWindow* Create(eng::GameObject* parent);

    // Fills the prize from the playing dungeon of the current slot.
    void Initialize();
    void ButtonContinueClicked() { Hide(); }
};
