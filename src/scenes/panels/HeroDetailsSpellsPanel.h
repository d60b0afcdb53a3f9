#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/GVConsts.h"
#include "engine/objects/Ref.h"
#include "scenes/BaseUI.h"
#include "scenes/IconDatabase.h"

namespace eng {
class GameObject;
}
class GameCardSpell;
class Hero;
class ItemSelectableIconPanel;
class SpellsInventoryListPanel;

// A grid of the icons of every spell a hero has by its class and chosen categories; an icon opens the spell
// window at that spell.
class HeroDetailsSpellsPanel : public BaseUI {
public:
    static constexpr float SPACING = 16.0f;

    // An empty grid over the whole of `parent`; the spell window goes on `windows` (the scene's canvas).
    static HeroDetailsSpellsPanel* Create(eng::GameObject* parent, eng::GameObject* windows,
                                          const std::string& name = "HeroSpells");

    std::shared_ptr<Hero> hero;
    GVConsts::HeroesModes mode = GVConsts::HeroesModes::Quest;
    std::vector<std::shared_ptr<GameCardSpell>> spells;
    std::vector<eng::Ref<ItemSelectableIconPanel>> icons;
    const SpellsDatabase* iconsDb = nullptr;
    eng::Ref<SpellsInventoryListPanel> spellsDetailsDlg;
    eng::Ref<eng::GameObject> GridItems;
    std::string ItemIconPrefab = "Common/Prefabs/ItemSelectableIcon";

    void SetCurrentHero(std::shared_ptr<Hero> target, GVConsts::HeroesModes heroesMode);
    bool IsDialogOpen() const;
    void IconClicked(int index);
};
