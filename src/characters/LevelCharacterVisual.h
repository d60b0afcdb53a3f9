#pragma once
#include <glm/vec3.hpp>

#include <string>

#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"
#include "characters/GameUIHelper.h"

namespace eng {
class Animator;
class GameObject;
}
class LevelCharacter;

// The scene component of a character's figure: it stands on the standard character object, holds the
// character's own model as a child, follows the character's walk, and plays the figure's animations, sounds,
// particles and floating texts. The hurt, death, exit and spawn routines and the projectiles start here.
class LevelCharacterVisual : public eng::Component {
public:
    static constexpr float ANIMATION_CROSS_FADE_TIME = 0.25f;
    static constexpr float SPAWN_DEPTH = 2.0f;          // a spawned figure rises from this far below the floor
    static constexpr float EXIT_DESTROY_TIME = 2.0f;
    static constexpr float DEATH_DESTROY_EXTRA_TIME = 1.4f;  // after the death particles
    static constexpr float HIT_HEIGHT = 1.0f;           // projectiles fly from and to this height over the feet

    // The character shown. The board owns it and the figure is a child of the board, so it outlives the figure.
    LevelCharacter* Character = nullptr;
    eng::Ref<eng::GameObject> Visual;  // the model object
    eng::Ref<eng::GameObject> EquipLeftVisual, EquipRightVisual;
    std::string EquipLeftPrefabName, EquipRightPrefabName;
    eng::Ref<eng::GameObject> SelectionMarker;

    // Parents the model to this object and finds its animator (the model's own, else one of its children's).
    void Init();
    eng::Animator* GetAnimator() const;

    // An empty name plays the default: "Walk" while the character moves, else "Idle" (cross-faded).
    void PlayAnimation(const std::string& animationName);
    void PlayAnimation() { PlayAnimation({}); }

    // --- sounds (nothing while sounds are off)
    void PlaySfxOneShot(const std::string& sfxName, float volume);
    void PlaySpellSfxDelayed(const std::string& sfxName, float delayTime);
    void PlayStepsSfx(const std::string& sfxName);
    void StopStepsSfx();

    // --- particles and projectiles
    void CreateParticle(const std::string& particleName, float delayTime);
    // Plays the attack (turning is the character's), its weapon sound, and sends its projectile at the target.
    void Attack(LevelCharacter& attacker, LevelCharacter* target, const std::string& attackerAnimation);
    void PlayAttackSfx(LevelCharacter& attacker, const std::string& attackerAnimation, bool hasProjectile);
    // Sends the particle from the model to the target once the caster's animation has played.
    void CreateProjectile(LevelCharacter& caster, const std::string& casterAnimation, const std::string& particleName,
                          const glm::vec3& targetPosition);

    // --- hurt, death and leaving
    void Hurt(LevelCharacter* attacker, int damageAmount, float delayTime);
    // Death animation, text and sound after the delay, the death particles after the death animation, then the
    // figure goes.
    void KillAndDestroy(LevelCharacter& killedChar, int damageAmount, float delayAttackTime);
    // Stops every routine of the figure and destroys it after the delay.
    void DestroyVisual(float delayTime);
    void ExitAndDestroy();
    void Block(LevelCharacter* attacker, float delayTime);
    void PlayBlockAnimation();
    // The floating text after the delay (0.01 s when it is 0 or less).
    void CreateHudTextEffect(HudEffectTextTypes textType, int amount, float displayDelay);
    // The figure sinks below the floor at once and rises back after the delay.
    void SpawnDelayed(float delayTime);

    // A death, exit or rebuild is taking the figure away (it is no longer the character's figure).
    bool IsLeaving() const { return isLeaving; }
    // Where projectiles aimed at this figure arrive.
    glm::vec3 HitPoint() const;

protected:
    void LateUpdate() override;

private:
    eng::Routine PlaySfxAfter(std::string sfxName, float delayTime, float volume);
    eng::Routine CreateParticleAfter(std::string particleName, float delayTime, std::string errorPrefix);
    eng::Routine HurtAfter(int damageAmount, float delayTime);
    eng::Routine DeathAfter(int damageAmount, float delayTime);
    eng::Routine DestroySelf(float delayTime);
    void ScheduleDestroy(float delayTime);
    eng::Routine HudTextAfter(HudEffectTextTypes textType, int amount, float delayTime);
    eng::Routine RiseAfter(float delayTime);
    void LaunchProjectile();
    void FollowCharacter();
    // Back to the default animation once a one-time animation (an attack, a hit) has played.
    void ReturnToDefaultAnimation();

    std::string projectileParticle;
    glm::vec3 projectileTarget{0.0f};
    float sinkDepth = 0;
    bool isLeaving = false;
};
