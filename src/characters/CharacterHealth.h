#pragma once
#include <memory>
#include <string>

class GameCardSpell;
class LevelCharacter;

// How a character gains and loses health, dies, leaves the dungeon, and what a death pays: gold, a dropped card,
// kill records, the boss flag and the killer's kill bonus. Damage reaches these rules only through the board's
// RemoveCharacterLife, which runs the level check afterwards.
class CharacterHealth {
public:
    CharacterHealth() = delete;

    // Some active item effect keeps the character alive at 1 this turn.
    static bool IsUnkillable(const LevelCharacter& character);
    // Nothing for 0 or less; may kill.
    static void RemoveHealthPoints(LevelCharacter& character, LevelCharacter* attacker, int removeAmount,
                                   const std::string& attackerAnimation);
    static void Hurt(LevelCharacter& character, LevelCharacter* attacker, int damageAmount,
                     const std::string& attackerAnimation);
    static void Kill(LevelCharacter& character, LevelCharacter* attacker, int damageAmount,
                     const std::string& attackerAnimation);
    // Factor 1 when no hero is given; the amount is truncated toward zero.
    static int IncreasePlayerGold(LevelCharacter* hero, int goldAmount, float displayDelay);
    // Capped at the maximum; the effect shows the requested amount.
    static void IncreaseCurrentHealthPoints(LevelCharacter& character, int increaseLifePoints, bool showEffect);
    // The first passive ability that turns a kill into an attack bonus.
    static std::shared_ptr<GameCardSpell> GetIncreaseAttackIfKillSpell(const LevelCharacter& character);
    // Spends one guard charge of the last guarding spell effect; true when the attack is blocked.
    static bool IsDefendingAttack(LevelCharacter& character);
    // A stunned character is not stunned twice.
    static void Stun(LevelCharacter& character, const std::string& attackerAnimation = {});
    static void ExitDungeon(LevelCharacter& character);
    // An evoked creature whose turns ran out: it dies without paying anything.
    static bool IsExpiredCreature(const LevelCharacter& character);
};
