/*
 * Shows on screen and in sound what the rules decided about a character. A call finds the
 * character's figure through CharacterVisual::VisualOf, or the visual of its square through the
 * running level, and skips that step when there is none. The class keeps no state: events are
 * lined up by delays worked out from animation lengths, so the attack and its outcome must be
 * given the same attacker and animation name. Guarded wraps the cast, the arrival and the feedback
 * methods, so an exception there ends that piece of show and not the rule that asked for it.
 */
#include "characters/CharacterEffects.h"

#include <exception>

#include "board/Level.h"
#include "board/LevelHelper.h"
#include "board/LevelSquare.h"
#include "board/LevelSquareVisual.h"
#include "board/LevelTurns.h"
#include "board/SpellTargetSquare.h"
#include "characters/CharacterSounds.h"
#include "characters/CharacterVisual.h"
#include "characters/CharacterWalk.h"
#include "characters/LevelCharacter.h"
#include "characters/LevelCharacterVisual.h"
#include "core/cards/GameCardSpell.h"
#include "engine/core/Log.h"
#include "characters/GameUIHelper.h"

namespace {
using Texts = HudEffectTextTypes;

// In seconds, for particles on the figure itself; particles on a square take their delay from an
// animation instead.
constexpr float kParticleDelay = 0.1f;
constexpr float kTextAfterAnimation = 0.4f;  // texts that follow an animation wait this much longer

// Runs one feedback step, logging its failure.
template <class Fn>
void Guarded(Fn&& fn) {
    // A throw ends the rest of fn, while steps already done stay done. Put the step that matters
    // most first. Exceptions not derived from std::exception still pass through.
    try {
        fn();
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("Error effect: ") + e.what());
    }
}

// The helper has to accept a null character and an empty name: the heal, magic and disarm effects
// send nullptr and {} here by way of CreateSquareParticle.
float AnimationLength(const LevelCharacter* character, const std::string& animation) {
    return LevelHelper::GetCharacterAnimationLength(character, animation);
}

// After the animation plus the extra wait when an animation is given, else at once.
float AfterAnimation(const LevelCharacter* character, const std::string& animation) {
    // An animation of 1.2 s gives 1.6 s. An empty name gives 0.01 s and no length is looked up.
    return animation.empty() ? 0.01f : AnimationLength(character, animation) + kTextAfterAnimation;
}

// Texts that carry no quantity, such as Miss or Stun, pass 0 as the amount.
void ShowText(LevelCharacter& character, Texts type, int amount, float delay) {
    if (LevelCharacterVisual* visual = CharacterVisual::VisualOf(character))
        visual->CreateHudTextEffect(type, amount, delay);
}

LevelSquareVisual* SquareVisualAt(int row, int col) {
    LevelTurns* turns = LevelTurns::Instance();
    // Null has three causes: no turns are running, the level has no square at this place, or the
    // square has no visual. Callers treat them alike and leave the effect out.
    if (!turns) return nullptr;
    LevelSquare* square = LevelHelper::GetSquare(turns->GetLevel().Squares, row, col);
    return square ? square->Visual.Get() : nullptr;
}

// Reads Row and Col at the time of the call, so call it after the character has been placed and
// before it moves on.
LevelSquareVisual* SquareVisualOf(const LevelCharacter& character) { return SquareVisualAt(character.Row, character.Col); }
} // namespace

// --- forwards to the figure

void CharacterEffects::PlayAnimation(LevelCharacter& character, const std::string& animationName) {
    if (LevelCharacterVisual* visual = CharacterVisual::VisualOf(character)) visual->PlayAnimation(animationName);
}

void CharacterEffects::PlaySfxDelayed(LevelCharacter& character, const std::string& sfxName, float delayTime) {
    if (LevelCharacterVisual* visual = CharacterVisual::VisualOf(character))
        visual->PlaySpellSfxDelayed(sfxName, delayTime);
}

void CharacterEffects::CreateParticle(LevelCharacter& character, const std::string& particleName) {
    if (LevelCharacterVisual* visual = CharacterVisual::VisualOf(character))
        visual->CreateParticle(particleName, kParticleDelay);
}

// The target is a bare point taken at the call; the visual is not told which character stands
// there.
void CharacterEffects::CreateProjectile(LevelCharacter& character, const std::string& charAnimation,
                                        const std::string& particleName, const glm::vec3& targetPosition) {
    if (LevelCharacterVisual* visual = CharacterVisual::VisualOf(character))
        visual->CreateProjectile(character, charAnimation, particleName, targetPosition);
}

void CharacterEffects::Attack(LevelCharacter& character, LevelCharacter* target,
                              const std::string& attackerAnimation) {
    LevelCharacterVisual* visual = CharacterVisual::VisualOf(character);
    // Without a figure the character is not turned either. Without running turns the attack still
    // plays, in the direction the figure already faces.
    if (!visual) return;
    if (LevelTurns* turns = LevelTurns::Instance()) turns->Walker(character).RotateTowards(target);
    visual->Attack(character, target, attackerAnimation);
}

void CharacterEffects::SpawnDelayed(LevelCharacter& character, float delayTime) {
    if (LevelCharacterVisual* visual = CharacterVisual::VisualOf(character)) visual->SpawnDelayed(delayTime);
}

void CharacterEffects::CreateSquareParticle(LevelCharacter& character, LevelCharacter* attacker,
                                            const std::string& particleName, const std::string& attackerAnimation) {
    // The square is the character's but the wait is the attacker's. Projectile flight is not
    // counted here, unlike in AttackDelay.
    if (LevelSquareVisual* square = SquareVisualOf(character))
        square->CreateParticle(particleName, AnimationLength(attacker, attackerAnimation));
}

void CharacterEffects::ShowSpellCast(LevelCharacter& caster, const GameCardSpell& spell,
                                     const std::vector<SpellTargetSquare>& squares,
                                     const std::vector<LevelCharacter*>& targets) {
    // The steps run in order, the turn towards the target last, so an exception in a particle or
    // projectile also leaves the caster unturned.
    Guarded([&] {
        const std::string& animation = spell.CharAnimation;
        if (!animation.empty()) PlayAnimation(caster, animation);
        if (!spell.SfxPostName.empty()) PlaySfxDelayed(caster, spell.SfxPostName, spell.SfxDelay);
        // An evocation plays its effects where the creatures arrive, a trap-disarm spell where the board disarmed a
        // trap (once there, not a second time from here).
        if (spell.Effect.EvokeCreaturesCount <= 0 && !spell.Effect.IsRevealAndDisarmTraps) {
            // A transformation asks with an empty name, so the length of the cast animation is not
            // counted in the wait.
            const float delay = AnimationLength(&caster, spell.Effect.IsTransformToCreature ? std::string() : animation);
            // Each effect goes on each square: 2 effects over 9 squares make 18 particles, less
            // those on squares without a visual.
            for (const auto& particle : spell.TargetEffects)
                for (const auto& square : squares)
                    if (LevelSquareVisual* visual = SquareVisualAt(square.Row, square.Col))
                        visual->CreateParticle(particle, delay);
        }
        // The flight ends at the HitPoint of the target's figure, so null targets and targets
        // without a figure get no projectile.
        if (!spell.ProjectileParticle.empty())
            for (LevelCharacter* target : targets)
                if (LevelCharacterVisual* visual = target ? CharacterVisual::VisualOf(*target) : nullptr)
                    CreateProjectile(caster, animation, spell.ProjectileParticle, visual->HitPoint());
        // A cast that covers squares but hits nobody leaves the caster's facing as it was.
        if (!targets.empty())
            if (LevelTurns* turns = LevelTurns::Instance()) turns->Walker(caster).RotateTowards(targets.front());
    });
}

void CharacterEffects::ShowCreatureArrival(LevelCharacter& creature, LevelCharacter& evoker,
                                           const std::vector<std::string>& effects,
                                           const std::string& evokerAnimation) {
    Guarded([&] {
        // An empty name means nobody has to finish a gesture first: the delay is 0 and
        // SpawnDelayed is not called, so the creature is not held back.
        const float delay = evokerAnimation.empty() ? 0.0f : AnimationLength(&evoker, evokerAnimation);
        if (delay > 0) SpawnDelayed(creature, delay);
        for (const auto& particle : effects) CreateSquareParticle(creature, &evoker, particle, evokerAnimation);
    });
}

float CharacterEffects::AttackDelay(const LevelCharacter* attacker, const std::string& attackerAnimation) {
    // A swing of 0.8 s and a flight of 0.3 s give 1.1 s. Hurt, Kill, the block and the gold text
    // share this sum, which makes them coincide with the blow. The attacker can be null, as the
    // health rules allow damage without one.
    return AnimationLength(attacker, attackerAnimation) +
           LevelHelper::GetProjectileAnimationLength(attacker, attackerAnimation);
}

// --- hurt, death, gold and leaving

void CharacterEffects::Hurt(LevelCharacter& character, LevelCharacter* attacker, int damageAmount,
                            const std::string& attackerAnimation) {
    if (LevelCharacterVisual* visual = CharacterVisual::VisualOf(character))
        visual->Hurt(attacker, damageAmount, AttackDelay(attacker, attackerAnimation));
}

void CharacterEffects::Kill(LevelCharacter& character, LevelCharacter* attacker, int damageAmount,
                            const std::string& attackerAnimation) {
    // Waits as long as Hurt does, so a fatal blow lands at the same moment of the attack as any
    // other.
    if (LevelCharacterVisual* visual = CharacterVisual::VisualOf(character))
        visual->KillAndDestroy(character, damageAmount, AttackDelay(attacker, attackerAnimation));
}

void CharacterEffects::ShowGold(LevelCharacter& hero, int goldAmount, float displayDelay) {
    // Display alone: CharacterHealth::IncreasePlayerGold has already added the amount to the
    // player's gold.
    ShowText(hero, Texts::Gold, goldAmount, displayDelay);
}

void CharacterEffects::ExitDungeon(LevelCharacter& character) {
    if (LevelCharacterVisual* visual = CharacterVisual::VisualOf(character)) visual->ExitAndDestroy();
}

// --- feedback

void CharacterEffects::CreateEffectStun(LevelCharacter& character, const std::string& attackerAnimation) {
    Guarded([&] {
        // With 0.8 s of animation and 0.3 s of flight the text comes after 1.5 s. The extra 0.4 s
        // counts even for an empty name, unlike in AfterAnimation.
        const float delay = AnimationLength(&character, attackerAnimation) + kTextAfterAnimation +
                            LevelHelper::GetProjectileAnimationLength(&character, attackerAnimation);
        ShowText(character, Texts::Stun, 0, delay);
    });
}

void CharacterEffects::CreateDefenseEffect(LevelCharacter& character, LevelCharacter* attacker,
                                           const std::string& attackerAnimation) {
    Guarded([&] {
        if (LevelCharacterVisual* visual = CharacterVisual::VisualOf(character))
            visual->Block(attacker, AttackDelay(attacker, attackerAnimation));
    });
}

void CharacterEffects::CreateEffectHeal(LevelCharacter& character, int healAmount) {
    Guarded([&] {
        ShowText(character, Texts::Heal, healAmount, 0);
        // No attacker and no animation: there is no gesture for the particle to wait for.
        CreateSquareParticle(character, nullptr, "EffectRitualHeal", {});
    });
}

void CharacterEffects::CreateEffectRestoreMagicPoints(LevelCharacter& character, int magicAmount,
                                                      const std::string& characterAnimation) {
    Guarded([&] {
        // The text waits for the animation, while the particle below is not tied to it.
        ShowText(character, Texts::RestoreMagic, magicAmount, AfterAnimation(&character, characterAnimation));
        CreateSquareParticle(character, nullptr, "EffectRitualMana", {});
    });
}

void CharacterEffects::CreateEffectDisarmTrap(LevelCharacter& character) {
    Guarded([&] {
        CreateSquareParticle(character, nullptr, "EffectRitualDisarm", {});
        // Takes no character, so the sound plays even where the square has no visual.
        CharacterSounds::PlaySfx("sfx-game-trap-disarm");
    });
}

void CharacterEffects::CreateEffectMiss(LevelCharacter& character, const std::string& attackerAnimation) {
    // Appears as the animation ends, without the extra 0.4 s.
    Guarded([&] { ShowText(character, Texts::Miss, 0, AnimationLength(&character, attackerAnimation)); });
}

void CharacterEffects::CreateEffectDodge(LevelCharacter& character, const std::string& attackerAnimation) {
    Guarded([&] { ShowText(character, Texts::Dodge, 0, AnimationLength(&character, attackerAnimation)); });
}

void CharacterEffects::CreateEffectCritical(LevelCharacter& character, const std::string& attackerAnimation) {
    // Later than Miss and Dodge: after an animation of 0.8 s those show at 0.8 s, this one at 1.2
    // s.
    Guarded([&] { ShowText(character, Texts::Critical, 0, AfterAnimation(&character, attackerAnimation)); });
}

void CharacterEffects::CreateEffectTrap(LevelCharacter& character) {
    Guarded([&] { ShowText(character, Texts::Trap, 0, 0); });
}

void CharacterEffects::SearchedItemFeedback(LevelCharacter&) {
    Guarded([&] { CharacterSounds::PlaySfx("sfx-game-search"); });
}

void CharacterEffects::SearchedAreaFeedback(LevelCharacter& character) {
    Guarded([&] {
        // The particle starts after kParticleDelay, whereas the sound is requested at once.
        CreateParticle(character, "EffectSearchChar");
        CharacterSounds::PlaySfx("sfx-game-search-area");
    });
}
