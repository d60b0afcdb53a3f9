#pragma once
#include <glm/vec3.hpp>

#include <string>
#include <vector>

class GameCardSpell;
class LevelCharacter;
class SpellTargetSquare;

// What the rules show of a character: the thin forwards to its figure (each does nothing without one) and the
// short feedback of combat, healing, traps and searching (floating texts, particles on the figure or on its
// square, sounds). Every operation catches its own failure and logs it; the game goes on.
class CharacterEffects {
public:
    CharacterEffects() = delete;

    // --- forwards to the figure
    static void PlayAnimation(LevelCharacter& character, const std::string& animationName);
    static void PlaySfxDelayed(LevelCharacter& character, const std::string& sfxName, float delayTime);
    // On the figure, after 0.1 s.
    static void CreateParticle(LevelCharacter& character, const std::string& particleName);
    static void CreateProjectile(LevelCharacter& character, const std::string& charAnimation,
                                 const std::string& particleName, const glm::vec3& targetPosition);
    // Turns to the target first; ranged animations send the weapon's projectile.
    static void Attack(LevelCharacter& character, LevelCharacter* target, const std::string& attackerAnimation);
    static void SpawnDelayed(LevelCharacter& character, float delayTime);
    // The particle on the character's square, after the attacker's length of its animation.
    static void CreateSquareParticle(LevelCharacter& character, LevelCharacter* attacker,
                                     const std::string& particleName, const std::string& attackerAnimation);

    // The look of a cast: the caster's animation and late sound, the particles on every covered square (none for
    // an evocation, whose creatures bring their own), a projectile to each target, the caster facing the first.
    static void ShowSpellCast(LevelCharacter& caster, const GameCardSpell& spell,
                              const std::vector<SpellTargetSquare>& squares,
                              const std::vector<LevelCharacter*>& targets);

    // A new creature rises once its evoker's animation has played, with the named particles on its square.
    static void ShowCreatureArrival(LevelCharacter& creature, LevelCharacter& evoker,
                                    const std::vector<std::string>& effects, const std::string& evokerAnimation);

    // --- when a blow lands: the attacker's animation plus its projectile's flight
    static float AttackDelay(const LevelCharacter* attacker, const std::string& attackerAnimation);

    // --- hurt, death, gold and leaving (called by the health rules)
    static void Hurt(LevelCharacter& character, LevelCharacter* attacker, int damageAmount,
                     const std::string& attackerAnimation);
    static void Kill(LevelCharacter& character, LevelCharacter* attacker, int damageAmount,
                     const std::string& attackerAnimation);
    static void ShowGold(LevelCharacter& hero, int goldAmount, float displayDelay);
    static void ExitDungeon(LevelCharacter& character);

    // --- feedback
    static void CreateEffectStun(LevelCharacter& character, const std::string& attackerAnimation);
    // The guard raises its block when the attacker's blow comes.
    static void CreateDefenseEffect(LevelCharacter& character, LevelCharacter* attacker,
                                    const std::string& attackerAnimation);
    static void CreateEffectHeal(LevelCharacter& character, int healAmount);
    static void CreateEffectRestoreMagicPoints(LevelCharacter& character, int magicAmount,
                                               const std::string& characterAnimation);
    static void CreateEffectDisarmTrap(LevelCharacter& character);
    static void CreateEffectMiss(LevelCharacter& character, const std::string& attackerAnimation);
    static void CreateEffectDodge(LevelCharacter& character, const std::string& attackerAnimation);
    static void CreateEffectCritical(LevelCharacter& character, const std::string& attackerAnimation);
    static void CreateEffectTrap(LevelCharacter& character);
    static void SearchedItemFeedback(LevelCharacter& character);
    static void SearchedAreaFeedback(LevelCharacter& character);
};
