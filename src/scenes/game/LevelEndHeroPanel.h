#pragma once
#include <memory>
#include <string>

#include "engine/objects/Ref.h"
#include "scenes/BaseUI.h"
#include "scenes/IconDatabase.h"

namespace eng {
class GameObject;
class Image;
class Text;
}
class GameHeroStats;
class Hero;

// One hero's place in the level-complete window: its icon (crossed out when it fell), its name, and the enemies
// it killed and those it hurt.
class LevelEndHeroPanel : public BaseUI {
public:
    static constexpr float WIDTH = 170.0f;
    static constexpr float HEIGHT = 220.0f;

    eng::Ref<eng::Image> imgIcon, imgDeath;
    eng::Ref<eng::Text> txtName, txtKills, txtAssists;
    std::shared_ptr<GameHeroStats> gameStats;  // a copy, so later play cannot change what is shown

    // The panel at place `index` (from 0) of a row across `parent`, starting `top` units down.
    static LevelEndHeroPanel* Create(eng::GameObject* parent, int index, int count, float top);

    void Initialize(const CharIconDatabase* iconsDb, const Hero& hero);
};
