#pragma once
#include <memory>
#include <string>

#include "core/GVConsts.h"
#include "engine/objects/Ref.h"
#include "scenes/BaseUI.h"

namespace eng {
class GameObject;
}
class Hero;
class HeroDetailsPanel;

// Heroes management's page of a hero's numbers: it feeds its details panel the hero and the mode.
class HeroDetailsStatsPanel : public BaseUI {
public:
    // A page over the whole of `parent` holding a details panel in its middle.
    static HeroDetailsStatsPanel* Create(eng::GameObject* parent, const std::string& name = "HeroStats");

    eng::Ref<HeroDetailsPanel> detailsPanel;
    std::shared_ptr<Hero> hero;
    GVConsts::HeroesModes mode = GVConsts::HeroesModes::Quest;

    void SetCurrentHero(std::shared_ptr<Hero> target, GVConsts::HeroesModes heroesMode);
    void RefreshData();
};
