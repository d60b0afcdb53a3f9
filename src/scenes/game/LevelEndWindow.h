#pragma once
#include <vector>

#include "engine/objects/Ref.h"
#include "scenes/BaseUIWindow.h"
#include "scenes/IconDatabase.h"

namespace eng {
class Button;
class Text;
}
class LevelEndHeroPanel;

// The level-complete window: the prize of the dungeon, a panel per hero of the party with its kills and the
// enemies it hurt, and a Continue button that hides it (the game scene then leaves). The Back key does not close it.
class LevelEndWindow : public BaseUIWindow {
public:
    static constexpr int HERO_PANELS = 4;

    eng::Ref<eng::Text> txtGold;
    std::vector<eng::Ref<LevelEndHeroPanel>> HeroPanels;
    eng::Ref<eng::Button> btnContinue;
    const CharIconDatabase* iconsDb = nullptr;

    // The window under `parent`, hidden.
    static LevelEndWindow* Create(eng::GameObject* parent);

    // Fills the prize and the heroes from the playing dungeon of the current slot; a hero fallen in Hardcore mode
    // is not shown.
    void Initialize();
    void ButtonContinueClicked() { Hide(); }
};
