#pragma once
#include <memory>

class GameCardItem;
class GameCardSpell;
class Hero;
class LevelCharacter;

// The timed state of a character: active item and spell effects and how long they last, the per-turn budget of
// actions and movement, the turn limit of evoked creatures and a hero's transformation. The board's turn engine
// begins and ends the turns; the combat, spell and item rules spend actions and add effects here.
class CharacterTurns {
public:
    CharacterTurns() = delete;

    // Seconds the old figure stays while the new form rises; a form that runs out returns quicker.
    static constexpr float TRANSFORM_TIME = 2.0f, SHORT_TRANSFORM_TIME = 0.4f;

    // Back to play with one action; a non-hero gets its full movement (heroes roll theirs).
    static void BeginTurn(LevelCharacter& character, bool levelHasPlayingEnemies);
    // Always leaves the budget at zero.
    static void EndTurn(LevelCharacter& character, bool levelHasPlayingEnemies);
    static bool IsTurnSkipped(const LevelCharacter& character);

    static void ClearItemEffects(LevelCharacter& character, bool isEndTurn);
    // At a turn start the effects act first (damage, healing, kill bonus, double actions); stops as soon as the
    // character no longer plays.
    static void ClearSpellEffects(LevelCharacter& character, bool isEndTurn, bool levelHasPlayingEnemies);
    static void DispelEffects(LevelCharacter& character);
    // False when refused: an effect of that kind (or of the same attack or defence kind) is already active.
    static bool AddItemEffects(LevelCharacter& character, const GameCardItem& item, bool allowDuplicates = false);
    static bool HasItemEffect(const LevelCharacter& character, const GameCardItem& item);
    // Replaces any active effect of the same spell.
    static void AddSpellEffects(LevelCharacter& character, const GameCardSpell& spell);
    static bool HasSpellEffects(const LevelCharacter& character, const GameCardSpell& spell);
    static void RemoveCastedSpell(LevelCharacter& character, const GameCardSpell& spell);

    // --- the turn budget
    static void SetHasAttacked(LevelCharacter& character);
    static void SetHasCastSpell(LevelCharacter& character, bool isAllowedMoreMovements);
    static void SetHasSearchedArea(LevelCharacter& character);
    // Searching an item costs no action: only its sound.
    static void SetHasSearchedItem(LevelCharacter& character);
    // Using an item costs nothing.
    static void SetHasUsedItem(LevelCharacter& character);
    static void SetHasMoved(LevelCharacter& character);
    static void SetMoveComplete(LevelCharacter& character);
    static void ConsumeAllActions(LevelCharacter& character);
    static void IncreaseCurrentAttackActions(LevelCharacter& character, int increaseActions);
    static void IncreaseCurrentMovementSteps(LevelCharacter& character, int increaseSteps);

    static void CheckEvocationTurns(LevelCharacter& character);
    static void CheckTransformationTurns(LevelCharacter& character);
    static void TransformToCreature(Hero& hero, const GameCardSpell& spell);
    static void TransformToNormal(Hero& hero, bool isShortTransform);
};
