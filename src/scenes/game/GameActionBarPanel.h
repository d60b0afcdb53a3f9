#pragma once
#include <array>
#include <memory>
#include <vector>

#include "engine/events/Event.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "scenes/IconDatabase.h"

namespace eng {
class Button;
class GameObject;
class Text;
}
class CharsListPanel;
class EnemyInfoPanel;
class GameCard;
class GameCardSpell;
class GameScene;
class GameSpellSlotPanel;
class HeroIconPanel;
class LevelCharacter;

// The heads-up interface of a level in play: the party's icons at the top left, the shown enemy's panel at the
// top right beside the pause button, and along the bottom the selected hero's nine spell slots with Search,
// Inventory and End turn. It offers a button only while the selected hero may use it, and only in the player's
// turn; the taps go out as events the game scene handles.
class GameActionBarPanel : public eng::Component {
public:
    static constexpr int SPELLS_COUNT = 9;
    static constexpr int TAG_SPELLS_ICON = 500;
    static constexpr int TAG_SPELLS_DISABLED = 501;
    static constexpr int TAG_SPELLS_MAGIC_COST = 502;
    // Turns left below this show in red.
    static constexpr int LOW_TURNS_LEFT = 6;
    // The bar along the bottom and the band of the party's icons along the top, in canvas units: what lies
    // between them is the board's.
    static constexpr float BAR_HEIGHT = 96.0f;
    static constexpr float TOP_HEIGHT = 160.0f;

    // The live bar, or null.
    static GameActionBarPanel* Instance();
    // The bar on the canvas, reading the scene's status.
    static GameActionBarPanel* Create(eng::GameObject* canvas, GameScene& scene);

    eng::Event<const std::shared_ptr<GameCardSpell>&> SpellTapped;
    eng::Event<> SearchTapped, EndTurnTapped, InventoryTapped, PauseTapped;

    LevelCharacter* SelectedChar1 = nullptr;  // the selected hero
    LevelCharacter* SelectedChar2 = nullptr;  // the enemy shown
    std::vector<std::shared_ptr<GameCardSpell>> currentSpells;
    const CharIconDatabase* heroIconsDb = nullptr;
    const SpellsDatabase* spellsDb = nullptr;
    eng::Ref<eng::Button> btnPauseGame, btnInventory, btnSearch, btnEndTurn, btnFollowHero, btnFollowHeroDisabled;
    eng::Ref<CharsListPanel> heroesListPanel;
    eng::Ref<EnemyInfoPanel> enemyInfoPanel;
    eng::Ref<eng::GameObject> spellsPanel, turnCountPanel;
    std::vector<eng::Ref<GameSpellSlotPanel>> spellsSlots;
    eng::Ref<eng::Text> txtInventoryCount, txtTurnsCount;
    bool IsFollowHeroEnabled = true;

    void SetIsPlayerTurn(bool value);
    bool IsPlayerTurn() const { return _isPlayerTurn; }
    bool IsPlaying() const;

    void UpdateEnabledActions();
    void UpdateFollowHeroIcon();
    void SetCharacter1(LevelCharacter* character);
    void SetCharacter2(LevelCharacter* character);
    void UpdateCurrentCharacters(bool updateChar1, bool updateChar2);
    void UpdateCharsStats() { UpdateCurrentCharacters(true, true); }
    void UpdateCharsActions();
    void UpdateCharsStatsOnly(bool isMonster);
    // The enemy panel shows the character (at index 0), or hides without one.
    void UpdateCharacterIcon(EnemyInfoPanel* charPanel, LevelCharacter* character);
    void UpdateCharacterIcon(HeroIconPanel* charPanel, LevelCharacter* character);
    void UpdateCharacterSpells();
    // The turns left before the limit (never below 0), red when fewer than LOW_TURNS_LEFT.
    void UpdateTurnsLimit(int currentTurn, int turnLimit);

    bool IsInventoryVisible() const;
    bool IsSearchVisible() const;
    bool IsEndTurnVisible() const;
    bool IsCastSpellVisible() const;
    bool IsPauseEnabled() const { return IsPlaying(); }

    void ButtonEndTurnClicked() { EndTurnTapped.Raise(); }
    void ButtonSearchClicked();
    void ButtonInventoryClicked();
    void ButtonPauseClicked() { PauseTapped.Raise(); }
    void ButtonFollowHeroClicked();
    void ButtonFollowHeroDisabledClicked();
    void SpellButtonClicked(int buttonIdx);
    void EnemyInfoPanel_CharIconEffectClicked(int charIdx, LevelCharacter* character, bool isSpell,
                                              const std::shared_ptr<GameCard>& card, int cardIdx);
    void Destroy();

protected:
    // The board changes the characters' numbers in many places: the bar redraws when what it shows has changed.
    void Update() override;
    void OnDestroy() override;

private:
    void Build(eng::GameObject* canvas);
    // The selected hero when it is a hero of the party playing normally in the player's turn, else null.
    LevelCharacter* ActiveHero() const;
    std::array<long long, 10> State() const;

    GameScene* scene = nullptr;
    bool _isPlayerTurn = false;
    std::array<long long, 10> shownState{};
};
