/*
 * Plays short stretches of a real game scene without a window and checks what a player would see
 * and hear: animation states, particles, floating texts, sounds and held models. A test calls
 * Start to build the level, triggers one action, steps the runtime for a given time and then looks
 * at the world or at what Run gathered. Time moves only through those steps, so delays can be
 * checked closely from both sides. The world, the audio output and the random source are shared,
 * which is why Stop has to clear the scene before another Start.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "board/turns/TurnsFixture.h"
#include "board/LevelPrefabs.h"
#include "board/ParticlesPrefabs.h"
#include "characters/CharacterEffects.h"
#include "characters/CharacterHealth.h"
#include "characters/CharacterMountPoints.h"
#include "characters/CharacterSounds.h"
#include "characters/CharacterTurns.h"
#include "characters/CharacterVisual.h"
#include "characters/LevelCharacterVisual.h"
#include "characters/ParticleProjectile.h"
#include "engine/scene3d/ParticleEmitter.h"
#include "characters/SpellHandler.h"
#include "characters/ItemSearchHandler.h"
#include "board/LevelActions.h"
#include "board/LevelItemVisual.h"
#include "board/LevelMoves.h"
#include "board/LevelSquareVisual.h"
#include "core/lang/GRes.h"
#include "core/cards/GameCardSpell.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioOutput.h"
#include "engine/core/Log.h"
#include "engine/objects/World.h"
#include "engine/scene3d/Animator.h"
#include "engine/scene3d/CameraRig.h"
#include "engine/scene3d/MountPoint.h"
#include "engine/ui/FloatingTextEmitter.h"
#include "scenes/game/GameScene.h"

namespace {

using H = GVConsts::HeroesTypes;
// Time checks below leave a margin of 0.1 s, about three of these frames, so rounding to whole
// frames does not matter.
constexpr float kFrame = 1.0f / 30.0f;

// What a stretch of play showed: the states the two figures played, the objects that appeared at the top of the
// scene (particles, projectiles), the floating texts and the sounds asked for.
struct Seen {
    // Sets, so neither the order nor the number of repeats is kept; tests that need a count look
    // at the world or the audio output directly.
    std::set<std::string> heroStates, goblinStates, roots, texts, sounds;
};

// A headless game scene with its catalogues on a small level: a hero at board square (4, 4) and a goblin one
// step east of it, seen by the hero.
class CharacterVisualsTest : public ::testing::Test {
public:
    // Resets the audio system so that no sound from an earlier test is counted, and keeps the log
    // to errors.
    void SetUp() override {
        eng::Log::SetLevel(eng::Log::Level::Error);
        eng::AudioSystem::Instance().Reset();
    }
    // A failed ASSERT leaves a test before its own Stop, so the scene is also cleared here.
    void TearDown() override { Stop(); }

    // In the map text 1 is the hero, g a goblin, T a trap and X the exit. Board squares lie two
    // units apart: the first is (4, 4), the next to the east (4, 6), then (4, 8). The fixed seed
    // makes every start draw the same random numbers.
    void Start(H heroType = H::barbarian, const std::vector<std::string>& map = {"1 g .", "     ", ". . ."}) {
        GVGameContext::Rnd.Seed(5);
        object = eng::GameObject::Create("GameScene");
        object->AddComponent<LevelPrefabs>();
        object->AddComponent<ParticlesPrefabs>();
        scene = object->AddComponent<GameScene>();
        party = {std::make_shared<Hero>(heroType)};
        scene->SetLevel(nullptr, LevelFromText(map), party);
        // The level is looked at only after one frame has run, so the scene has had its first
        // update.
        runtime.Step(kFrame);
        ASSERT_NE(scene->level, nullptr);
        // With 20 health a blow of 3 hurts and one of 99 kills, whatever the kind's own value. The
        // goblin is made visible because a hidden one has an inactive figure.
        for (const auto& enemy : scene->level->Enemies) {
            enemy->BaseHealthPoints = 20;
            enemy->SetCurrentHealthPoints(20);
            enemy->SetIsVisibleToHeroes(true);
        }
    }
    // Does nothing when no scene is up, so TearDown may follow a test that has already stopped.
    // The step of zero time lets the pending destruction happen without moving any timer on.
    void Stop() {
        if (!object) return;
        eng::Destroy(object);
        object = nullptr;
        runtime.Step(0.0f);
    }

    // The cast holds because Start fills the party with a single Hero.
    Hero& TheHero() { return static_cast<Hero&>(*party.front()); }
    Enemy& Goblin() { return *scene->level->Enemies.front(); }
    static LevelCharacterVisual* VisualOf(const LevelCharacter& c) { return CharacterVisual::VisualOf(c); }
    // The cast relies on the audio system using the silent output, which records the sounds asked
    // for.
    static eng::SilentAudioOutput& Audio() {
        return static_cast<eng::SilentAudioOutput&>(eng::AudioSystem::Instance().Output());
    }

    // Steps the scene and gathers what appears in any of its frames, so that short-lived particles
    // and texts are caught too. Sounds recorded before the call are dropped; only those started
    // while it runs count.
    Seen Run(float seconds) {
        Seen seen;
        Audio().ClearOneShots();
        // Gives an empty state when the figure is gone or has no animator, so a run can go on past
        // a figure's removal.
        const auto stateOf = [](const LevelCharacter& c) -> std::string {
            LevelCharacterVisual* v = VisualOf(c);
            eng::Animator* animator = v ? v->GetAnimator() : nullptr;
            return animator ? animator->CurrentState() : std::string();
        };
        for (float t = 0; t < seconds; t += kFrame) {
            runtime.Step(kFrame);
            seen.heroStates.insert(stateOf(TheHero()));
            seen.goblinStates.insert(stateOf(Goblin()));
            for (eng::GameObject* root : eng::World::Current().Roots()) seen.roots.insert(root->Name());
            for (const auto& text : scene->HudText->Texts()) seen.texts.insert(text.Value);
        }
        // The recorded sounds are read once at the end, as the output keeps them until they are
        // cleared.
        for (const auto& shot : Audio().OneShots()) seen.sounds.insert(shot.Clip);
        return seen;
    }
    // Runs whole frames until the time is reached, so it can overshoot by up to about one frame.
    void Frames(float seconds) {
        for (float t = 0; t < seconds; t += kFrame) runtime.Step(kFrame);
    }

    eng::Runtime runtime;
    eng::GameObject* object = nullptr;
    // Belongs to object and is usable only between Start and Stop.
    GameScene* scene = nullptr;
    // Shared with the scene, so changes made through TheHero act on the character in play.
    std::vector<std::shared_ptr<LevelCharacter>> party;
};

TEST_F(CharacterVisualsTest, EffectCallsLeaveTheirMarks) {
    using Call = std::function<void(CharacterVisualsTest&)>;
    // One action and the marks it must leave. An empty string means that mark is not checked, not
    // that it must be absent.
    struct Case {
        const char* name;
        Call call;
        std::string heroState, goblinState, text, particle, sound;
    };
    const std::string sfx = "Sounds/Sfx/";
    // Built apart from the scene just to read the weapon sound's name; Start uses the same class
    // by default.
    const Hero barbarian(H::barbarian);
    // The floating text shows the size of the blow, not the health really lost: 99 against 20
    // health still gives -99.
    const std::vector<Case> cases = {
        {"melee attack", [](auto& t) { CharacterEffects::Attack(t.TheHero(), &t.Goblin(), "Attack"); },
         "Attack", "", "", "", sfx + barbarian.GetWeaponSfx(false)},
        {"hurt", [](auto& t) { t.scene->turns->RemoveCharacterLife(t.Goblin(), &t.TheHero(), 3, "Attack"); },
         "", "Hit", "-3", "", ""},
        {"kill", [](auto& t) { t.scene->turns->RemoveCharacterLife(t.Goblin(), &t.TheHero(), 99, "Attack"); },
         "", "Death", "-99", "Death", ""},
        {"miss", [](auto& t) { CharacterEffects::CreateEffectMiss(t.TheHero(), "Attack"); },
         "", "", GRes::GetString("gameEffectMiss"), "", ""},
        {"dodge", [](auto& t) { CharacterEffects::CreateEffectDodge(t.Goblin(), "Attack"); },
         "", "", GRes::GetString("gameEffectDodge"), "", ""},
        {"critical", [](auto& t) { CharacterEffects::CreateEffectCritical(t.TheHero(), "Attack"); },
         "", "", GRes::GetString("gameEffectCritical"), "", ""},
        {"stun", [](auto& t) { CharacterHealth::Stun(t.Goblin(), "Attack"); },
         "", "", GRes::GetString("gameEffectStunned"), "", ""},
        {"guard", [](auto& t) { CharacterEffects::CreateDefenseEffect(t.Goblin(), &t.TheHero(), "Attack"); },
         "", "Block", "", "", ""},
        {"heal",
         [](auto& t) {
             // Lowered first to make room for the healing: 1 + 5 = 6 stays below the barbarian's
             // 8.
             t.TheHero().SetCurrentHealthPoints(1);
             CharacterHealth::IncreaseCurrentHealthPoints(t.TheHero(), 5, true);
         },
         "", "", "+5", "EffectRitualHeal", ""},
        {"trap", [](auto& t) { CharacterEffects::CreateEffectTrap(t.TheHero()); },
         "", "", GRes::GetString("gameEffectTrap"), "", ""},
        {"disarm", [](auto& t) { CharacterEffects::CreateEffectDisarmTrap(t.TheHero()); },
         "", "", "", "EffectRitualDisarm", sfx + "sfx-game-trap-disarm"},
        {"search area", [](auto& t) { CharacterTurns::SetHasSearchedArea(t.TheHero()); },
         "", "", "", "EffectSearchChar", sfx + "sfx-game-search-area"},
        {"search item", [](auto& t) { CharacterTurns::SetHasSearchedItem(t.TheHero()); },
         "", "", "", "", sfx + "sfx-game-search"},
        {"spell particle", [](auto& t) { CharacterEffects::CreateParticle(t.TheHero(), "EffectRitualFire"); },
         "", "", "", "EffectRitualFire", ""},
        {"exit", [](auto& t) { CharacterHealth::ExitDungeon(t.TheHero()); },
         "", "", "", "", sfx + "sfx-game-hero-exit"},
    };
    // Each case gets a new scene, so marks left by one cannot satisfy the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Start();
        c.call(*this);
        // Three seconds are enough for the slowest mark here, the Death particles about 2.5 s
        // after the blow.
        const Seen seen = Run(3.0f);
        EXPECT_TRUE(c.heroState.empty() || seen.heroStates.contains(c.heroState));
        EXPECT_TRUE(c.goblinState.empty() || seen.goblinStates.contains(c.goblinState));
        EXPECT_TRUE(c.text.empty() || seen.texts.contains(c.text));
        EXPECT_TRUE(c.particle.empty() || seen.roots.contains(c.particle));
        EXPECT_TRUE(c.sound.empty() || seen.sounds.contains(c.sound));
        Stop();
    }
}

// What the board and the game scene show for a search, a hero leaving, a trap-disarm spell and a dropped bag.
TEST_F(CharacterVisualsTest, BoardActionsShowTheirFeedbackOnceAndWhereItBelongs) {
    // Counts repeats, which the sets in Seen cannot show; each comparison adds 1 when the clip
    // matches.
    const auto count = [](const std::string& clip) {
        int n = 0;
        for (const auto& shot : Audio().OneShots()) n += shot.Clip == "Sounds/Sfx/" + clip;
        return n;
    };
    const auto roots = [](const std::string& name) {
        int n = 0;
        for (eng::GameObject* root : eng::World::Current().Roots()) n += root->Name() == name;
        return n;
    };

    // One area search: one sound, one particle (the action's own feedback, not a second one from the scene).
    Start();
    // Drops whatever the start of the scene played, so the count below belongs to the search
    // alone.
    Audio().ClearOneShots();
    scene->SearchRoom(std::nullopt, false);
    Frames(0.5f);
    EXPECT_EQ(count("sfx-game-search-area"), 1);
    EXPECT_EQ(roots("EffectSearchChar"), 1);
    Stop();

    // A hero walking out by the exit: the exit's particle plays.
    Start(H::barbarian, {"1 X"});
    // The reachable squares are marked afresh for this hero with 2 movement points before the move
    // to the exit one step east.
    LevelMoves::ClearTileHighlights(*scene->level);
    LevelMoves::HighlightCharacterMovements(*scene->level, TheHero(), 2);
    LevelActions::MoveCharacter(*scene->level, TheHero(), *scene->level->GetSquare(4, 6));
    bool exitParticle = false;
    // Looks after every frame and stops at the first sight, since the particle may be gone again
    // by the end of the time allowed.
    for (float t = 0; t < 1.5f && !exitParticle; t += kFrame) {
        runtime.Step(kFrame);
        exitParticle = roots("ExitLevel") > 0;
    }
    EXPECT_TRUE(exitParticle);
    Stop();

    // A trap-disarm spell: its target effect plays on the trap's square once the cast's animation has run.
    Start(H::barbarian, {"1 T ."});
    // Put together by hand, so the test depends on no entry of the spell catalogue: it reaches 2
    // squares, reveals and disarms traps, and has one target effect.
    auto disarm = std::make_shared<GameCardSpell>();
    disarm->Target = GameCardSpell::SpellTargets::Traps;
    disarm->Area = GameCardSpell::SpellAreas::Range;
    disarm->AreaSize = 2;
    disarm->CharAnimation = "SpellCast1";
    disarm->Effect.IsRevealAndDisarmTraps = true;
    disarm->TargetEffects = {"EffectRitualDisarm"};
    // Marks each square as seen by the heroes; places in the grid without a square are null and
    // skipped.
    for (const auto& row : scene->level->Squares)
        for (const auto& square : row)
            if (square) square->IsVisibleToHeroes = true;
    SpellHandler().HandleSpellEffects(*scene->level, TheHero(), &TheHero(), disarm, std::nullopt);
    // The rules act at once while the picture waits: the trap has left the level before a single
    // frame has run.
    EXPECT_FALSE(scene->level->GetItemAtSquare(4, 6)) << "the trap is gone";
    // The two checks close in on the moment from both sides: no effect 0.1 s before the animation
    // ends, exactly one 0.1 s after it.
    const float delay = LevelHelper::GetCharacterAnimationLength(&TheHero(), "SpellCast1");
    Frames(delay - 0.1f);
    EXPECT_EQ(roots("EffectRitualDisarm"), 0) << "before the cast's animation has run";
    Frames(0.2f);
    ASSERT_EQ(roots("EffectRitualDisarm"), 1);
    const glm::vec3 at = eng::World::Current().Find("EffectRitualDisarm")->Position();
    const glm::vec3 trapSquare = scene->level->GetSquare(4, 6)->Visual->Owner()->Position();
    // Only the place on the floor is compared; the height of the effect is left open.
    EXPECT_NEAR(at.x, trapSquare.x, 1e-3f);
    EXPECT_NEAR(at.z, trapSquare.z, 1e-3f);
    Stop();

    // A bag dropped in play lies under the board's object, as every other piece of the board.
    Start();
    ItemSearchHandlerResult potion;
    potion.FoundCardType = GVConsts::ItemCardTypes::AddLifePointsA;
    // Column 8 is two steps east of the hero, on a free square, as the goblin stands at column 6.
    ASSERT_TRUE(LevelActions::DropRewardItem(*scene->level, 4, 8, potion));
    LevelItem* bag = scene->level->GetItemAtSquare(4, 8);
    ASSERT_TRUE(bag && bag->Visual);
    // A bag under another parent would not move or vanish together with the board.
    EXPECT_EQ(bag->Visual->Owner()->Parent(), scene->level->Owner());
    Stop();
}

// A level event's particles play at the object given; with no object the event is logged and nothing plays.
// When the heroes management shown over the game closes, the dice panels go and the dead leave the board.
TEST_F(CharacterVisualsTest, LevelEventsAndTheHeroesManagementClosing) {
    Start();
    eng::GameObject* altar = eng::GameObject::Create("Altar");
    altar->SetPosition({6.0f, 0.0f, 2.0f});
    std::vector<std::string> errors;
    // The listener holds a reference to the local vector, so it is taken out again below before
    // the vector goes away.
    eng::Log::SetListener([&](eng::Log::Level level, const std::string& text) {
        if (level == eng::Log::Level::Error) errors.push_back(text);
    });
    // Three events: a complete one, one without an object and one without particles. Just the
    // second may log an error.
    scene->CheckLevelEventAndParticles(altar, "evt01", "FireBigBang", 0.0f);
    scene->CheckLevelEventAndParticles(nullptr, "evt02", "HolyBlast", 0.0f);
    scene->CheckLevelEventAndParticles(altar, "evt03", "", 0.0f);
    eng::Log::SetListener(nullptr);
    eng::GameObject* particles = eng::World::Current().Find("FireBigBang");
    ASSERT_TRUE(particles);
    EXPECT_NEAR(particles->Position().x, 6.0f, 1e-4f);
    EXPECT_EQ(eng::World::Current().Find("HolyBlast"), nullptr);
    // Comparing the whole list also proves that the event with an empty particle name logs
    // nothing.
    EXPECT_EQ(errors, std::vector<std::string>{"TRANSFORM NULL FOR EVENT PARTICLES: HolyBlast"});

    // Setting the status directly skips the usual death sequence, so the figure is still on the
    // board until the management closes.
    Goblin().Status = GVConsts::CharStatuses::Dead;
    ASSERT_NE(CharacterVisual::FigureOf(Goblin()), nullptr);
    scene->HandleHeroesManagementClosed();
    EXPECT_EQ(CharacterVisual::FigureOf(Goblin()), nullptr);
    // The clean-up takes away the dead alone; the living hero keeps its figure.
    EXPECT_NE(CharacterVisual::FigureOf(TheHero()), nullptr);
}

TEST_F(CharacterVisualsTest, HurtAndDeathPlayTheCharactersOwnSounds) {
    Start();
    // Both names differ from the goblin_warrior defaults, so the test passes only if the
    // character's own fields are read.
    Goblin().SfxHurtName = "sfx-char-monster-hurt4";
    Goblin().SfxDeathName = "sfx-char-monster-die3";
    scene->turns->RemoveCharacterLife(Goblin(), &TheHero(), 3, "Attack");
    EXPECT_TRUE(Run(1.0f).sounds.contains("Sounds/Sfx/sfx-char-monster-hurt4"));
    scene->turns->RemoveCharacterLife(Goblin(), &TheHero(), 99, "Attack");
    EXPECT_TRUE(Run(1.0f).sounds.contains("Sounds/Sfx/sfx-char-monster-die3"));
    // A hero in another form cries like a monster.
    TheHero().IsTransformed = true;
    // The hero's own cry is set on purpose to a human one; the monster cry expected below shows
    // that the transformed state overrides the field.
    TheHero().SfxHurtName = "sfx-char-male-hurt1";
    CharacterHealth::Hurt(TheHero(), nullptr, 1, {});
    EXPECT_TRUE(Run(0.5f).sounds.contains("Sounds/Sfx/sfx-char-monster-hurt1"));
}

TEST_F(CharacterVisualsTest, AKilledFigureDiesShowsItsParticlesAndGoes) {
    // Melee: the blow lands after 0.01 s; a ranged blow after 0.8 s of animation and 0.5 s of flight.
    struct Case {
        const char* animation;
        float hit;
    };
    // The death sequence is timed from the moment of the hit, so the same checks serve both cases
    // once the hit time is added. For the melee case they fall at about 2.41, 2.61, 3.81 and 4.01
    // s.
    for (const Case& c : {Case{"", 0.01f}, Case{"AttackRanged", 1.3f}}) {
        SCOPED_TRACE(c.animation);
        Start();
        // A Ref turns false once its object is destroyed, which lets the test watch the figure go
        // without a dangling pointer.
        eng::Ref<LevelCharacterVisual> visual = VisualOf(Goblin());
        ASSERT_TRUE(visual);
        scene->turns->RemoveCharacterLife(Goblin(), &TheHero(), 99, c.animation);
        const auto hasDeathParticles = [] { return eng::World::Current().Find("Death") != nullptr; };
        // 0.1 s before the particles are due, the figure is in its death pose and nothing else has
        // appeared.
        Frames(c.hit + 2.5f - 0.1f);
        EXPECT_EQ(visual->GetAnimator()->CurrentState(), "Death");
        EXPECT_FALSE(hasDeathParticles());
        Frames(0.2f);
        EXPECT_TRUE(hasDeathParticles());
        // Leads to 1.3 s after the particles were due, with the figure still there; 0.2 s more and
        // it must be gone. The removal is thus due about 1.4 s after the particles.
        Frames(1.4f - 0.2f);
        EXPECT_TRUE(visual);
        Frames(0.2f);
        EXPECT_FALSE(visual);
        Stop();
    }
}

TEST_F(CharacterVisualsTest, AHiddenFigureKilledGoesToo) {
    Start();
    Goblin().SetIsVisibleToHeroes(false);
    eng::Ref<LevelCharacterVisual> visual = VisualOf(Goblin());
    // Makes sure the case is the intended one: the figure exists but is inactive.
    ASSERT_TRUE(visual && !visual->Owner()->ActiveInHierarchy());
    scene->turns->RemoveCharacterLife(Goblin(), &TheHero(), 99, "");
    // A death no hero sees still has to clear the figure away, or an inactive object would stay in
    // the scene.
    Frames(4.0f);
    EXPECT_FALSE(visual);
}

TEST_F(CharacterVisualsTest, AProjectileFliesToItsTargetAndArrivesOnce) {
    Start();
    eng::GameObject* flying =
        ParticlesPrefabs::Instance()->CreateProjectileParticles("ProjectileFire", {0, 1, 0}, {3, 1, 0});
    ASSERT_TRUE(flying);
    auto* projectile = flying->GetComponent<ParticleProjectile>();
    ASSERT_TRUE(projectile);
    EXPECT_EQ(projectile->Speed(), ParticleProjectile::SPEED_FAST);
    int arrivals = 0;
    // Counts the calls, since handling an arrival twice would land the same shot twice.
    projectile->Arrived.Add([&] { ++arrivals; });
    eng::Ref<eng::GameObject> ref = flying;
    // 12 units a second at 1/15 s a frame: 0.8 a frame, so the fourth frame reaches the point 3 units away.
    for (int frame = 1; frame <= 3; ++frame) runtime.Step(1.0f / 15);
    EXPECT_EQ(arrivals, 0);
    // Three frames of 0.8 give 2.4, still short of 3.
    EXPECT_NEAR(ref->Position().x, 2.4f, 1e-4f);
    runtime.Step(1.0f / 15);
    // A full fourth step would lead to 3.2, past the target, yet it counts as one arrival.
    EXPECT_EQ(arrivals, 1);
    // The object goes with the next frame and must not report a second arrival on its way out.
    runtime.Step(1.0f / 15);
    EXPECT_FALSE(ref);
    EXPECT_EQ(arrivals, 1);
}

TEST_F(CharacterVisualsTest, AnArrivingProjectileLeavesABurstThatGoesWithItsParticles) {
    Start();
    for (const char* name : {"ProjectileFire", "ProjectileArrow"}) {
        SCOPED_TRACE(name);
        eng::GameObject* flying = ParticlesPrefabs::Instance()->CreateProjectileParticles(name, {0, 1, 0}, {1, 1, 0});
        ASSERT_TRUE(flying);
        const std::string burstName = std::string(name) + "Explosion";
        // Looks for the emitter itself rather than a top-level object, because its timing values
        // are needed below.
        const auto findBurst = [&] {
            for (auto* emitter : eng::World::Current().FindObjectsOfType<eng::ParticleEmitter>())
                if (emitter->Owner()->Name() == burstName) return emitter;
            // The cast gives both returns the same type, which a lambda without a stated return
            // type requires.
            return static_cast<eng::ParticleEmitter*>(nullptr);
        };
        // Three frames are 0.2 s. At 0.8 a frame, ProjectileFire passes the point 1 unit away on
        // the second one.
        for (int frame = 0; frame < 3; ++frame) runtime.Step(1.0f / 15);
        eng::ParticleEmitter* emitter = findBurst();
        ASSERT_TRUE(emitter) << "no burst where the projectile landed";
        EXPECT_NEAR(emitter->Owner()->Position().x, 1.0f, 1e-4f);
        EXPECT_GT(emitter->LiveParticles(), 0);
        eng::Ref<eng::GameObject> burst = emitter->Owner();
        // A particle sent out at the very end of Duration still lives for Lifetime, so the object
        // may go only after the sum of both; 0.2 s is the margin.
        Frames(emitter->Duration + emitter->Lifetime + 0.2f);
        EXPECT_FALSE(burst);
    }
}

TEST_F(CharacterVisualsTest, ARangedAttackSendsTheWeaponsProjectileAtTheTarget) {
    Start(H::wizard);
    // Taken from the hero's equipment, so the test follows the weapon instead of naming a
    // projectile itself.
    const std::string particle = TheHero().GetCurrentProjectile();
    CharacterEffects::Attack(TheHero(), &Goblin(), "AttackRanged");
    // The shot leaves after 0.8 s of animation and flies for 0.5 s, so one frame later it is still
    // in the air and can be found.
    Frames(0.8f + kFrame);
    auto* projectiles = eng::World::Current().FindObjectOfType<ParticleProjectile>();
    ASSERT_TRUE(projectiles);
    EXPECT_EQ(projectiles->Owner()->Name(), particle);
    // It aims at the hit point of the target's figure, not at the origin of its square.
    EXPECT_EQ(projectiles->PositionTo(), VisualOf(Goblin())->HitPoint());
}

TEST_F(CharacterVisualsTest, ASpellCastShowsItsAnimationSoundProjectileAndParticles) {
    using S = GVConsts::SpellCardTypes;
    struct Case {
        H caster;
        S spell;
    };
    // The two cases differ in both caster and card, so the sequence is not tied to one class.
    for (const Case& c : {Case{H::wizard, S::Fire1}, Case{H::evoker, S::Evoker1}}) {
        Start(c.caster);
        // The expected names are read from this card, so a change to its effects needs no change
        // here.
        auto spell = std::make_shared<GameCardSpell>(c.spell);
        SCOPED_TRACE(spell->CharAnimation);
        SpellHandler handler;
        handler.HandleSpellEffects(*scene->level, TheHero(), &Goblin(), spell, std::nullopt);
        const Seen seen = Run(3.0f);
        EXPECT_TRUE(seen.heroStates.contains(spell->CharAnimation));
        EXPECT_TRUE(seen.sounds.contains("Sounds/Sfx/" + spell->SfxPostName));
        // Not every spell has to send a projectile; its target effects are checked either way.
        if (!spell->ProjectileParticle.empty()) {
            EXPECT_TRUE(seen.roots.contains(spell->ProjectileParticle));
        }
        for (const auto& particle : spell->TargetEffects) EXPECT_TRUE(seen.roots.contains(particle)) << particle;
        Stop();
    }
}

TEST_F(CharacterVisualsTest, AnEvokedCreatureRisesAfterItsEvokersAnimation) {
    Start(H::evoker);
    // Returns the new creature's id, which is how the turns find it.
    const std::string id = scene->EvokeCreature(TheHero(), GVConsts::EnemiesTypes::evo_troll, 3, {}, "SpellCast3");
    LevelCharacter* creature = scene->turns->GetCharacterById(id);
    ASSERT_TRUE(creature);
    eng::GameObject* figure = CharacterVisual::FigureOf(*creature);
    ASSERT_TRUE(figure);
    // As a child of the level's object, its localPosition is measured from the board; a height of
    // 0 is the floor.
    EXPECT_EQ(figure->Parent(), scene->level->Owner());
    runtime.Step(kFrame);
    // After one frame it still lies more than one unit below the floor, waiting for its evoker.
    EXPECT_LT(figure->localPosition.y, -1.0f);
    // The rise must be over by the end of the evoker's cast; 0.1 s is the margin.
    Frames(LevelHelper::GetCharacterAnimationLength(&TheHero(), "SpellCast3") + 0.1f);
    EXPECT_NEAR(figure->localPosition.y, 0.0f, 1e-4f);
}

// The template names the hands of a figure show, right then left ("" for an empty hand), checked against the
// objects hanging from the hand points.
std::pair<std::string, std::string> Hands(LevelCharacterVisual& visual) {
    const auto* points = visual.Visual->GetComponentInChildren<CharacterMountPoints>();
    // Checks one hand and returns the model's name. An empty name skips the object check; a name
    // without an object gives "?", so that the comparison in the caller fails as well.
    const auto held = [&](const eng::Ref<eng::GameObject>& item, std::size_t hand, const std::string& name) {
        if (name.empty()) return name;
        EXPECT_TRUE(item);
        if (!item) return std::string("?");
        // The model has to hang from this figure's own hand point, not just from a point of the
        // same kind.
        EXPECT_EQ(item->GetComponent<eng::MountPoint>()->Holder.Get(), points->GetPoint(hand));
        return name;
    };
    // Point 0 is the right hand and point 1 the left.
    return {held(visual.EquipRightVisual, 0, visual.EquipRightPrefabName),
            held(visual.EquipLeftVisual, 1, visual.EquipLeftPrefabName)};
}

TEST_F(CharacterVisualsTest, EquipmentChangesMoveTheHeldModels) {
    using T = GVConsts::EquipCardTypes;
    Start(H::paladin);
    LevelCharacterVisual& visual = *VisualOf(TheHero());
    EXPECT_EQ(Hands(visual), std::make_pair(std::string("WeaponDefPaladin"), std::string()));

    TheHero().EquipItem(std::make_shared<GameCardEquipment>(T::Shield1), true);
    TheHero().EquipItem(std::make_shared<GameCardEquipment>(T::Sword1), true);
    // Keeps an eye on the starting weapon, which must be destroyed and not just taken out of the
    // hand.
    eng::Ref<eng::GameObject> oldWeapon = visual.EquipRightVisual;
    // Putting an item on changes the equipment only; this call brings the held models in line with
    // it.
    TheHero().InitEquipmentVisual();
    EXPECT_EQ(Hands(visual), std::make_pair(std::string("Sword1"), std::string("Shield1")));
    // Destruction takes effect during a step, so the old model is checked only after one.
    runtime.Step(kFrame);
    EXPECT_FALSE(oldWeapon);

    // The same equipment again keeps the very objects.
    eng::Ref<eng::GameObject> shield = visual.EquipLeftVisual;
    TheHero().InitEquipmentVisual();
    // Compares the objects, not the names: rebuilding an equal model would pass a check by name.
    EXPECT_EQ(visual.EquipLeftVisual.Get(), shield.Get());

    // Taking the shield off must clear the left hand and leave the sword where it is.
    TheHero().UnequipItem(*TheHero().GetCurrentEquipmentByCategory(GVConsts::EquipCategories::Shield));
    TheHero().InitEquipmentVisual();
    EXPECT_EQ(Hands(visual), std::make_pair(std::string("Sword1"), std::string()));
}

TEST_F(CharacterVisualsTest, AnAssassinHoldsItsWeaponInBothHandsAndNoShield) {
    Start(H::assassin);
    // The shield is put on, yet the figure must still show the weapon in both hands.
    TheHero().EquipItem(std::make_shared<GameCardEquipment>(GVConsts::EquipCardTypes::Shield1), true);
    TheHero().InitEquipmentVisual();
    EXPECT_EQ(Hands(*VisualOf(TheHero())), std::make_pair(std::string("WeaponDefAssassin"),
                                                          std::string("WeaponDefAssassin")));
}

TEST_F(CharacterVisualsTest, ATransformationRebuildsTheFigureInPlace) {
    Start(H::druid);
    Hero& druid = TheHero();
    // Selected beforehand, so that the marker and the selected state can be followed through both
    // changes.
    druid.SetIsSelected(true);
    eng::Ref<LevelCharacterVisual> old = VisualOf(druid);
    ASSERT_TRUE(old && old->SelectionMarker);
    const glm::vec3 place = old->Owner()->Position();
    // Created under the scene's object, so Stop removes it along with the rest.
    auto* rig = eng::GameObject::Create("Camera", object)->AddComponent<eng::CameraRig>();
    // The camera follows the figure that is about to be replaced; unless the target is handed
    // over, it would point at a destroyed object.
    rig->Target = old->Owner();

    // For a while two figures exist: VisualOf already gives the creature, while the old one stays
    // until the change is complete.
    CharacterTurns::TransformToCreature(druid, GameCardSpell(GVConsts::SpellCardTypes::Druid1));
    eng::Ref<LevelCharacterVisual> creature = VisualOf(druid);
    ASSERT_TRUE(creature);
    EXPECT_NE(creature.Get(), old.Get());
    EXPECT_EQ(creature->Visual->Name(), "char-enemy-transf_wolf");
    EXPECT_TRUE(creature->SelectionMarker);
    EXPECT_EQ(rig->Target.Get(), creature->Owner());
    EXPECT_FALSE(creature->EquipRightVisual);  // no weapon in another form
    runtime.Step(kFrame);
    EXPECT_LT(creature->Owner()->Position().y, place.y - 1.0f);  // it rises from below the floor
    // The old figure is still there one frame later, while the new one is below the floor.
    EXPECT_TRUE(old);
    // Within 2.1 s the creature has to stand exactly where the druid stood, and the old figure
    // must be gone.
    Frames(2.1f);
    EXPECT_FALSE(old);
    EXPECT_NEAR(glm::distance(creature->Owner()->Position(), place), 0.0f, 1e-4f);
    EXPECT_TRUE(druid.IsSelected());

    // The way back is checked after just 0.5 s, by which time the creature's figure has to be
    // gone.
    CharacterTurns::TransformToNormal(druid, true);
    Frames(0.5f);
    EXPECT_FALSE(creature);
    ASSERT_TRUE(VisualOf(druid));
    EXPECT_EQ(VisualOf(druid)->Visual->Name(), "Druid");
    // The weapon hidden by the other form is back in the hand.
    EXPECT_TRUE(VisualOf(druid)->EquipRightVisual);
}

TEST_F(CharacterVisualsTest, AWalkTurnsAndAnimatesTheFigureWithItsSteps) {
    Start();
    Hero& hero = TheHero();
    CharacterWalk& walk = scene->turns->Walker(hero);
    const float facing = static_cast<float>(LevelHelper::GetCharacterRotation(4, 4, 6, 4));
    // Asserts that the walk needs a large turn; with a small one, the check for a gradual turn
    // would prove nothing.
    ASSERT_GT(std::abs(facing), 45.0f);
    // A path of one step, from (4, 4) to (6, 4).
    walk.MoveCharacter({{6, 4}});
    runtime.Step(kFrame);
    LevelCharacterVisual& visual = *VisualOf(hero);
    EXPECT_EQ(visual.GetAnimator()->CurrentState(), "Walk");
    // The steps have an audio source of their own that plays for as long as the walk lasts, so
    // they are not among the one-shot sounds.
    EXPECT_TRUE(CharacterSounds::StepsAudio()->IsPlaying());
    EXPECT_EQ(CharacterSounds::StepsAudio()->Clip, "Sounds/Sfx/" + LevelHelper::GetCharStepsSfx(hero));
    // The figure turns by at most 360 degrees a second while it walks, never at once.
    const float turned = CharacterWalk::AngleBetween(visual.Owner()->localRotation, CharacterWalk::FacingOf(0));
    // Turning has begun after one frame, measured from the starting direction of 0.
    EXPECT_GT(turned, 1.0f);
    // Allows the turn of two frames, 360 * 2 / 30 = 24 degrees, plus 0.1 for rounding; a jump
    // straight to the new direction of more than 45 degrees would fail.
    EXPECT_LE(turned, 360.0f * 2 * kFrame + 0.1f);
    Frames(2.0f);
    EXPECT_FALSE(walk.IsMoving());
    EXPECT_EQ(visual.GetAnimator()->CurrentState(), "Idle");
    EXPECT_FALSE(CharacterSounds::StepsAudio()->IsPlaying());
    EXPECT_LT(CharacterWalk::AngleBetween(visual.Owner()->localRotation, CharacterWalk::FacingOf(facing)), 0.01f);
    // Compared without a tolerance: the walk must end exactly on the square's point, or small
    // errors would add up over many moves.
    EXPECT_EQ(visual.Owner()->localPosition, LevelHelper::GetCharacterLocation(6, 4).WorldPoint());
}

TEST_F(CharacterVisualsTest, ATurnOnTheSpotEasesAtItsOwnSpeed) {
    Start();
    CharacterWalk& walk = scene->turns->Walker(TheHero());
    walk.RotateCharacter(180);
    // The rules see the new direction at once; only the figure takes time to follow.
    EXPECT_EQ(TheHero().SpriteRotation, 180);
    // 540 degrees a second: about a third of a second for a half turn.
    Frames(0.2f);
    // 180 / 540 is 0.33 s, so the turn is still going at 0.2 s and over at 0.4 s.
    EXPECT_TRUE(walk.IsRotating());
    Frames(0.2f);
    EXPECT_FALSE(walk.IsRotating());
    // The easing may stop slightly short of the target, hence the tolerance of 3 degrees.
    EXPECT_LT(CharacterWalk::AngleBetween(walk.Facing, CharacterWalk::FacingOf(180)), 3.0f);
}

} // namespace
