#pragma once
#include <memory>

#include "engine/objects/Ref.h"
#include "scenes/BaseUI.h"

namespace eng {
class Text;
}
class GameHeroStats;
class Hero;

// One hero's line in the level-complete window: the name, the enemies it killed and those it hurt, and a
// mark when it fell.
class LevelEndHeroPanel : public BaseUI {
public:
    eng::Ref<eng::Text> txtStats;
    std::shared_ptr<GameHeroStats> gameStats;  // a copy, so later play cannot change what is shown

    // The panel at `row` (from 0) of the window's panel.
    static LevelEndHeroPanel* Create(eng::GameObject* panel, int row, float firstTop);

    void Initialize(const Hero& hero);
};
