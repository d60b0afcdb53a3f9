#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/GVConsts.h"
#include "engine/events/Event.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "scenes/IconDatabase.h"

namespace eng {
class GameObject;
}
class GameCard;
class Hero;
class HeroIconPanel;
class LevelCharacter;

enum class CharsListPanelUIModes { HeroesManagement = 0, Game = 1, ShopFilters = 2 };

// A row of character icons: one is selected at a time (heroes management, the heroes bar of the game), or in the
// shop's filters any number are switched on and off.
class CharsListPanel : public eng::Component {
public:
    using CharList = std::vector<std::shared_ptr<LevelCharacter>>;
    static constexpr const char* TEMPLATE = "Common/Prefabs/CharsList";
    // Room between icons: the game's leaves space for the effect icons beside each.
    static constexpr float SPACING = 20.0f;
    static constexpr float GAME_SPACING = 52.0f;

    // An empty list over the whole of `parent` (which the caller sizes), its icons in a row from the top left.
    static CharsListPanel* Create(eng::GameObject* parent, const std::string& name = "CharsList");

    // A character was selected.
    eng::Event<LevelCharacter*> CharsListCharClicked;
    // When set, a false answer ignores the click on that character.
    std::function<bool(LevelCharacter&)> IsCharsListCharClickable;

    CharsListPanelUIModes UIMode = CharsListPanelUIModes::HeroesManagement;
    CharList Chars;
    std::string CharIconPrefab = "Common/Prefabs/HeroIcon";
    std::vector<eng::Ref<HeroIconPanel>> icons;
    std::shared_ptr<LevelCharacter> selectedChar;
    const CharIconDatabase* iconsDb = nullptr;
    const SpellsDatabase* spellsDb = nullptr;
    const ItemsDatabase* itemsDb = nullptr;

    void SetMode(CharsListPanelUIModes mode);
    // Both copy the handles: the list never shares the caller's vector (the board's changes as creatures come).
    void SetChars(const std::vector<std::shared_ptr<Hero>>& chars);
    void SetChars(const CharList& chars);
    void UpdateCharsList() { InitGUI(); }
    void InitGUI();

    void SelectFirstChar();
    // The first icon of that character id; the first icon when the id is empty or not shown.
    void SelectCharById(const std::string& charId);
    // Clicks every icon whose hero is of one of the types.
    void SelectHeroesByType(const std::vector<GVConsts::HeroesTypes>& filterHeroTypes);
    // Marks the character's icon selected without raising the event; none deselects all.
    void SetSelectedChar(const LevelCharacter* levelCharacter);
    // The characters of the selected icons, in icon order.
    CharList GetSelectedChars() const;
    void UpdateCharsStats();
    void UpdateCharsActions();

private:
    // The icons are those of `shown`, in order, and all still there.
    bool ShowsIconsOf(const CharList& shown) const;
    void CharIconClicked(HeroIconPanel* sender);
    // A pressed effect icon in the game opens the card: a spell's information, an item's card.
    static void CharIconEffectClicked(LevelCharacter* character, bool isSpell, const std::shared_ptr<GameCard>& card);
};
