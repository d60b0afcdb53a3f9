#pragma once
#include <array>
#include <memory>
#include <vector>

#include "engine/events/Event.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

namespace eng {
class GameObject;
class Text;
}
class GameCardSpell;
class GameScene;
class LevelCharacter;

// The action bar at the bottom of the game: Search, Spells and Inventory for the selected hero (End Turn is the
// game's own button), a line with the selected hero's and the shown enemy's numbers, and one button per spell
// acting on the shown enemy. The buttons are offered only while the selected hero may use them; they raise
// events the game scene handles.
class GameActionBarPanel : public eng::Component {
public:
    // The bar on the canvas, reading the scene's selection and status.
    static GameActionBarPanel* Create(eng::GameObject* canvas, GameScene& scene);
    static constexpr int EFFECTS_COUNT = 4;

    eng::Event<> SearchTapped;
    eng::Event<> InventoryTapped;
    // Carries the hero's first castable spell; the spell window offers the others.
    eng::Event<const std::shared_ptr<GameCardSpell>&> SpellTapped;
    // A spell effect of the shown enemy, to be shown as a card.
    eng::Event<const std::shared_ptr<GameCardSpell>&> EffectTapped;

    bool IsInventoryVisible() const;
    bool IsSearchVisible() const;
    bool IsCastSpellVisible() const;

    void UpdateEnabledActions();
    // The numbers line and the shown enemy's effects; empty once the level has ended, as the heroes are then
    // reset for saving and their numbers no longer mean anything.
    void UpdateCharsStats();
    // The turns left before the limit (never below 0), red when fewer than LOW_TURNS_LEFT; hidden without a limit.
    void UpdateTurnsLimit(int currentTurn, int turnLimit);
    static constexpr int LOW_TURNS_LEFT = 6;

protected:
    // The selection can change anywhere on the board: the bar follows it, redrawing only what changed.
    void Update() override;

private:
    // The selected hero when it is playing its turn normally, else null.
    LevelCharacter* ActiveHero() const;
    // The hero and enemy whose numbers the bar shows: none once the level has ended.
    const LevelCharacter* ShownHero() const;
    const LevelCharacter* ShownEnemy() const;

    // What the bar shows, in numbers: it is redrawn when these change.
    std::array<long long, 13> State() const;

    GameScene* scene = nullptr;
    std::array<long long, 13> shownState{};
    std::vector<eng::Ref<eng::GameObject>> effectButtons;
    eng::Ref<eng::GameObject> searchButton, spellsButton, inventoryButton;
    eng::Ref<eng::Text> stats;
    eng::Ref<eng::GameObject> turnsCounter;
    eng::Ref<eng::Text> turnsText;
};
