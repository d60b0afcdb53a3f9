#pragma once
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/events/Event.h"
#include "engine/objects/Ref.h"
#include "scenes/IconDatabase.h"
#include "scenes/panels/CardWindow.h"

namespace eng {
class Button;
class GameObject;
class Image;
class Text;
}
class GameCardSpell;

// One spell card: picture, description, target and reach, and in the game the button that casts it. A cell of the
// spell lists, or a pop-up window (an enemy's spell as it is cast, a spell shown for information).
class SpellDetailsPanel : public CardWindow {
public:
    enum class SpellDetailsModes { HeroManagement = 0, GameHeroSpell = 1, GameEnemySpell = 2, GameInfoSpell = 3 };
    static constexpr glm::vec2 SIZE{430.0f, 600.0f};
    static constexpr const char* TEMPLATE = "Common/Prefabs/SpellDetails";

    // A card under `parent`: a window (hidden, centred on the parent, over a shade) or a list cell.
    static SpellDetailsPanel* Create(eng::GameObject* parent, bool isWindow, const std::string& name = "SpellDetails");

    SpellDetailsModes detailsMode = SpellDetailsModes::HeroManagement;
    std::shared_ptr<GameCardSpell> Item;
    int ItemIdx = -1;
    eng::Event<const std::shared_ptr<GameCardSpell>&> ButtonCastClicked;

    eng::Ref<eng::Text> txtTitle, txtName, txtDescription, txtTarget;
    eng::Ref<eng::Image> imgPicture;
    eng::Ref<eng::Button> btnCast;
    const SpellsDatabase* spellsDb = nullptr;

    void SetCurrentMode(SpellDetailsModes mode) { detailsMode = mode; }
    // No card hides the panel.
    void SetCurrentItem(std::shared_ptr<GameCardSpell> item, int itemIdx);
    // "Target: enemy  Reach: 3" in the current language (the reach only for a spell that has one).
    static std::string TargetLine(const GameCardSpell& spell);

    void ButtonCastClick();
};
