#pragma once
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "core/GVConsts.h"
#include "engine/events/Event.h"
#include "engine/objects/Ref.h"
#include "scenes/BaseUIWindow.h"

namespace eng {
class Button;
class GameObject;
class Text;
}
class GameCardSpell;
class Hero;
class LevelCharacter;
class SpellDetailsPanel;

// The window of a hero's spells as cards side by side: every spell of the hero between dungeons, the castable ones
// (with their cast buttons) in the game. It opens scrolled to the spell it was opened for.
class SpellsInventoryListPanel : public BaseUIWindow {
public:
    static constexpr float CELL_WIDTH = 430.0f;
    static constexpr float CELL_SPACING = 30.0f;
    static constexpr float SCROLL_DELAY_SEC = 0.05f;
    static constexpr glm::vec2 SIZE{1260.0f, 700.0f};

    // A hidden window centred on `parent`.
    static SpellsInventoryListPanel* Create(eng::GameObject* parent, const std::string& name = "SpellsListDlg");

    eng::Event<const std::shared_ptr<GameCardSpell>&> OnSpellCastClicked;

    GVConsts::HeroesModes mode = GVConsts::HeroesModes::Quest;
    std::shared_ptr<LevelCharacter> hero;
    std::shared_ptr<GameCardSpell> selectedSpell;
    std::vector<std::shared_ptr<GameCardSpell>> items;
    std::vector<eng::Ref<SpellDetailsPanel>> cells;
    eng::Ref<eng::GameObject> GridItems;
    eng::Ref<eng::Text> txtTitle;
    eng::Ref<eng::Button> btnClose;

    // Shows the window with the character's spells, the cell of selectedSpell's kind brought into view.
    void Initialize(GVConsts::HeroesModes heroesMode, std::shared_ptr<LevelCharacter> character,
                    std::shared_ptr<GameCardSpell> spell);

private:
    void LoadItems();
    // Scrolls so that the cell at `index` stands in the middle of the view (as far as the list allows).
    void ScrollTo(int index);
};
