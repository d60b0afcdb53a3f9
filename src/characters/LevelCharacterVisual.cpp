/*
 * Drives the board figure of one character: animations, sounds, particles, projectiles, floating
 * numbers and the figure's removal. Combat and spell calls start effects at once or queue them as
 * routines and invokes, which read Character and Visual only when they wake. Independently,
 * LateUpdate copies the position and facing held by LevelTurns for the character onto the owner
 * object, then returns a finished animation to the default one. The two paths meet in isLeaving,
 * which keeps the per-frame check from removing a figure that already has its own scheduled end,
 * and in sinkDepth, which holds a spawning figure below its square.
 */
#include "characters/LevelCharacterVisual.h"

#include <exception>

#include "board/LevelHelper.h"
#include "board/LevelTurns.h"
#include "board/ParticlesPrefabs.h"
#include "characters/CharacterSounds.h"
#include "characters/CharacterWalk.h"
#include "characters/LevelCharacter.h"
#include "engine/core/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"
#include "engine/scene3d/Animator.h"

namespace {
using Anim = GVConsts::CharAnimations;

// A transformed character uses these two in place of its own SfxHurtName and SfxDeathName.
constexpr const char* kHurtSfxTransformed = "sfx-char-monster-hurt1";
constexpr const char* kDeathSfxTransformed = "sfx-char-monster-die7";
constexpr const char* kExitSfx = "sfx-game-hero-exit";

// Keeps the wait above zero: a delay of 0 or -1 becomes 0.01 s, while 0.5 stays 0.5.
float TextDelay(float delay) { return delay <= 0 ? 0.01f : delay; }
} // namespace

void LevelCharacterVisual::Init() {
    eng::GameObject* model = Visual.Get();
    if (model && model->Parent() != Owner()) model->SetParent(Owner(), true);
}

// An animator on the model itself wins over one on its children. The search runs on every call and
// nothing is cached, so a replaced Visual needs no extra step. Null without a model, so callers
// must check.
eng::Animator* LevelCharacterVisual::GetAnimator() const {
    eng::GameObject* model = Visual.Get();
    if (!model) return nullptr;
    if (auto* own = model->GetComponent<eng::Animator>()) return own;
    return model->GetComponentInChildren<eng::Animator>();
}

// An empty name asks for the default: walking while the status is Moving, idle otherwise, also
// when there is no Character.
void LevelCharacterVisual::PlayAnimation(const std::string& animationName) {
    eng::Animator* animator = GetAnimator();
    if (!animator) return;
    const bool isDefault = animationName.empty();
    std::string name = animationName;
    if (isDefault) name = Character && Character->Status == GVConsts::CharStatuses::Moving ? Anim::Walk : Anim::Idle;
    // The speed depends on the animation as well as the character, so it is set again for each
    // start, after the default name has been resolved.
    if (Character) animator->Speed = LevelHelper::GetCharacterAnimationSpeed(*Character, name);
    // Only the fall back to idle is blended. Walking, and idle when asked for by name, start
    // directly.
    if (isDefault && name == Anim::Idle)
        animator->CrossFade(name, ANIMATION_CROSS_FADE_TIME);
    else
        animator->Play(name);
}

// --- sounds

void LevelCharacterVisual::PlaySfxOneShot(const std::string& sfxName, float volume) {
    CharacterSounds::PlaySpellSfx(sfxName, volume);
}

void LevelCharacterVisual::PlaySpellSfxDelayed(const std::string& sfxName, float delayTime) {
    if (delayTime > 0)
        StartRoutine(PlaySfxAfter(sfxName, delayTime, CharacterSounds::SFX_VOLUME));
    else
        PlaySfxOneShot(sfxName, CharacterSounds::SFX_VOLUME);
}

// Takes the name by value: the routine resumes after the caller has returned, when a reference
// could dangle. The other delayed routines follow the same rule.
eng::Routine LevelCharacterVisual::PlaySfxAfter(std::string sfxName, float delayTime, float volume) {
    co_await eng::WaitForSeconds(delayTime);
    PlaySfxOneShot(sfxName, volume);
}

void LevelCharacterVisual::PlayStepsSfx(const std::string& sfxName) {
    if (Character) CharacterSounds::PlaySteps(*Character, sfxName, LevelHelper::GetCharStepsSfxPitch(sfxName));
}

void LevelCharacterVisual::StopStepsSfx() {
    if (Character) CharacterSounds::StopSteps(*Character);
}

// --- particles and projectiles

void LevelCharacterVisual::CreateParticle(const std::string& particleName, float delayTime) {
    StartRoutine(CreateParticleAfter(particleName, delayTime, "Error creating particle effect: "));
}

eng::Routine LevelCharacterVisual::CreateParticleAfter(std::string particleName, float delayTime,
                                                       std::string errorPrefix) {
    co_await eng::WaitForSeconds(delayTime);
    try {
        // A scene without the particle catalogue (automatic play) shows no particles.
        ParticlesPrefabs* particles = ParticlesPrefabs::Instance();
        if (!particles) co_return;
        // A failed creation is thrown to reach the handler below, so it is logged with the
        // caller's prefix like an error raised by the catalogue itself.
        if (!particles->CreateParticles(particleName, Visual.Get()))
            throw std::runtime_error("particle not created: " + particleName);
    } catch (const std::exception& e) {
        eng::Log::Error(errorPrefix + e.what());
    }
}

void LevelCharacterVisual::Attack(LevelCharacter& attacker, LevelCharacter* target,
                                  const std::string& attackerAnimation) {
    PlayAnimation(attackerAnimation);
    const bool hasProjectile = LevelHelper::HasProjectile(attackerAnimation);
    PlayAttackSfx(attacker, attackerAnimation, hasProjectile);
    // Without a target, or with an animation that has no projectile, the attack ends with the
    // animation and its sound.
    if (!target || !hasProjectile) return;
    glm::vec3 targetPosition{0.0f};
    // The aim is fixed here, at the start of the attack; a target that moves before the launch is
    // not followed.
    if (LevelTurns* turns = LevelTurns::Instance())
        targetPosition = turns->Walker(*target).Position + glm::vec3(0, HIT_HEIGHT, 0);
    CreateProjectile(attacker, attackerAnimation, attacker.GetCurrentProjectile(), targetPosition);
}

void LevelCharacterVisual::PlayAttackSfx(LevelCharacter& attacker, const std::string& attackerAnimation,
                                         bool hasProjectile) {
    const std::string sfx = attacker.GetWeaponSfx(hasProjectile);
    if (sfx.empty()) return;
    const float length = LevelHelper::GetCharacterAnimationLength(&attacker, attackerAnimation);
    // The sound falls at 80% of the animation: for a length of 1.5 s it plays after 1.2 s.
    StartRoutine(PlaySfxAfter(sfx, 0.8f * length, CharacterSounds::SFX_VOLUME));
}

void LevelCharacterVisual::CreateProjectile(LevelCharacter& caster, const std::string& casterAnimation,
                                            const std::string& particleName, const glm::vec3& targetPosition) {
    // The launch reads these members when the caster's animation has run its length, so they hold
    // the latest request. The starting point is not stored but taken from HitPoint at launch.
    projectileParticle = particleName;
    projectileTarget = targetPosition;
    Invoke("CreateProjectile", LevelHelper::GetCharacterAnimationLength(&caster, casterAnimation),
           [this] { LaunchProjectile(); });
}

void LevelCharacterVisual::LaunchProjectile() {
    ParticlesPrefabs* particles = ParticlesPrefabs::Instance();
    if (!particles || projectileParticle.empty()) return;
    particles->CreateProjectileParticles(projectileParticle, HitPoint(), projectileTarget);
}

glm::vec3 LevelCharacterVisual::HitPoint() const {
    eng::GameObject* model = Visual.Get();
    return (model ? model->Position() : Owner()->Position()) + glm::vec3(0, HIT_HEIGHT, 0);
}

// --- hurt, death and leaving

void LevelCharacterVisual::Hurt(LevelCharacter* /*attacker*/, int damageAmount, float delayTime) {
    StartRoutine(HurtAfter(damageAmount, delayTime));
}

eng::Routine LevelCharacterVisual::HurtAfter(int damageAmount, float delayTime) {
    co_await eng::WaitForSeconds(delayTime);
    try {
        PlayAnimation(Anim::Hit);
        // Damage is passed negated, so 3 points arrive as -3. CreateHudTextEffect, by contrast,
        // hands its amount on unchanged.
        GameUIHelper::CreateHudTextEffect(HudEffectTextTypes::Damage, Visual.Get(), -damageAmount);
        const bool transformed = Character && Character->IsTransformed;
        PlaySfxOneShot(transformed ? kHurtSfxTransformed : Character ? Character->SfxHurtName : std::string(),
                       CharacterSounds::SFX_VOLUME);
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("Error: ") + e.what());
    }
}

void LevelCharacterVisual::KillAndDestroy(LevelCharacter& killedChar, int damageAmount, float delayAttackTime) {
    // Must be set before the next LateUpdate: a character no longer playing would otherwise lose
    // its figure at once, before the death animation is seen.
    isLeaving = true;
    const float deathLength = LevelHelper::GetCharacterDeathAnimationLength(&killedChar);
    StartRoutine(DeathAfter(damageAmount, delayAttackTime));
    StartRoutine(CreateParticleAfter(Anim::Death, deathLength + delayAttackTime,
                                     "Error creating death particle effect: "));
    // All three steps count from now. With an attack delay of 0.5 s and a death length of 2 s, the
    // animation starts at 0.5, the particles at 2.5, and removal follows DEATH_DESTROY_EXTRA_TIME
    // later.
    ScheduleDestroy(deathLength + delayAttackTime + DEATH_DESTROY_EXTRA_TIME);
}

eng::Routine LevelCharacterVisual::DeathAfter(int damageAmount, float delayTime) {
    co_await eng::WaitForSeconds(delayTime);
    try {
        PlayAnimation(Anim::Death);
        GameUIHelper::CreateHudTextEffect(HudEffectTextTypes::Damage, Visual.Get(), -damageAmount);
        const bool transformed = Character && Character->IsTransformed;
        PlaySfxOneShot(transformed ? kDeathSfxTransformed : Character ? Character->SfxDeathName : std::string(),
                       CharacterSounds::SFX_VOLUME);
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("Error: ") + e.what());
    }
}

eng::Routine LevelCharacterVisual::DestroySelf(float delayTime) {
    co_await eng::WaitForSeconds(delayTime);
    EquipLeftVisual.Reset();
    EquipRightVisual.Reset();
    EquipLeftPrefabName.clear();
    EquipRightPrefabName.clear();
    eng::Destroy(Owner());
}

void LevelCharacterVisual::ScheduleDestroy(float delayTime) {
    // A hidden figure runs no routines, so the scene destroys it.
    if (!Owner()->ActiveInHierarchy())
        eng::Destroy(Owner(), delayTime);
    else
        StartRoutine(DestroySelf(delayTime));
}

void LevelCharacterVisual::DestroyVisual(float delayTime) {
    isLeaving = true;
    // Pending effects are dropped first. The order matters, as stopping the routines after
    // ScheduleDestroy would also stop the one that destroys the figure.
    StopAllRoutines();
    CancelInvoke();
    ScheduleDestroy(delayTime);
}

void LevelCharacterVisual::ExitAndDestroy() {
    isLeaving = true;
    ScheduleDestroy(EXIT_DESTROY_TIME);
    PlaySfxOneShot(kExitSfx, CharacterSounds::SFX_VOLUME);
}

void LevelCharacterVisual::Block(LevelCharacter* /*attacker*/, float delayTime) {
    Invoke("PlayBlockAnimation", delayTime, [this] { PlayBlockAnimation(); });
}

void LevelCharacterVisual::PlayBlockAnimation() { PlayAnimation(Anim::Block); }

void LevelCharacterVisual::CreateHudTextEffect(HudEffectTextTypes textType, int amount, float displayDelay) {
    StartRoutine(HudTextAfter(textType, amount, TextDelay(displayDelay)));
}

eng::Routine LevelCharacterVisual::HudTextAfter(HudEffectTextTypes textType, int amount, float delayTime) {
    co_await eng::WaitForSeconds(delayTime);
    GameUIHelper::CreateHudTextEffect(textType, Visual.Get(), amount);
}

void LevelCharacterVisual::SpawnDelayed(float delayTime) {
    // LateUpdate rewrites the position each frame, so lowering the owner alone would not last;
    // sinkDepth carries the offset until RiseAfter clears it.
    sinkDepth = SPAWN_DEPTH;
    Owner()->localPosition.y -= SPAWN_DEPTH;
    StartRoutine(RiseAfter(delayTime));
}

eng::Routine LevelCharacterVisual::RiseAfter(float delayTime) {
    co_await eng::WaitForSeconds(delayTime);
    Owner()->localPosition.y += sinkDepth;
    sinkDepth = 0;
}

// --- following the character

void LevelCharacterVisual::LateUpdate() {
    FollowCharacter();
    ReturnToDefaultAnimation();
}

void LevelCharacterVisual::FollowCharacter() {
    LevelTurns* turns = LevelTurns::Instance();
    if (!Character || !turns) return;
    // A character taken off the board without a death or an exit (pruned, removed) takes its figure along.
    if (!Character->IsPlaying() && !isLeaving) {
        // DestroyVisual sets isLeaving, so this branch is not entered again in later frames.
        DestroyVisual(0);
        return;
    }
    const CharacterWalk& walk = turns->Walker(*Character);
    Owner()->localPosition = walk.Position - glm::vec3(0, sinkDepth, 0);
    Owner()->localRotation = walk.Facing;
}

void LevelCharacterVisual::ReturnToDefaultAnimation() {
    eng::Animator* animator = GetAnimator();
    // Death is excluded so that the figure does not stand up again while it waits to be removed.
    if (!animator || animator->CurrentState() == Anim::Death || !animator->IsCurrentFinished()) return;
    PlayAnimation();
}
