/*
 * Runs turn tests on a real board without a window: a text map becomes a Level with a LevelTurns
 * beside it, while the game scene is a fake that logs requests as strings. Build must come before
 * HeroAt, EnemyAt or any use of level and turns, since it fills the party and creates both
 * components. Control then goes in a circle: the turn engine calls the fake through
 * IGameSceneCallbacks, and the fake logs the request and, for enemy attacks and spells, calls
 * straight back into LevelTurns. The installed hooks are static, so SetUp and TearDown bracket
 * them around each test.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/IGameSceneCallbacks.h"
#include "board/Level.h"
#include "board/LevelActions.h"
#include "board/LevelHelper.h"
#include "board/LevelTurns.h"
#include "characters/AIEngine.h"
#include "characters/CharacterTurns.h"
#include "characters/CharacterWalk.h"
#include "characters/Enemy.h"
#include "characters/Hero.h"
#include "core/records/EditorItem.h"
#include "core/cards/GameCardEquipment.h"
#include "core/records/EditorLevelInfo.h"
#include "core/GVGameContext.h"
#include "core/records/MapItem.h"
#include "engine/core/Runtime.h"
#include "engine/objects/GameObject.h"
#include "board/TextLevel.h"
#include "characters/CardsHelper.h"
#include "characters/CharacterServices.h"
#include "context/CharacterSetup.h"
#include "core/cards/CardRules.h"

// A game scene that records what the board asks of it, in order, and answers the enemy actions the way the real
// scene does: attacks and spells resolve at once (the board is called back), moves walk the AI's path.
class FakeGameScene : public IGameSceneCallbacks {
public:
    std::vector<std::string> calls;
    bool cpuHandled = true;
    // When false, an enemy's attack or spell is logged but the board is not called back, so the
    // CPU turn waits there until the test continues it. Moves do not look at this flag.
    bool resolveEnemyActions = true;
    // AttackEnemy throws after writing its log entry, so a test can still see that the attack was
    // requested.
    bool throwOnAttack = false;
    // Sum of the amounts passed to AddPlayerGold. Gold leaves no entry in calls.
    int gold = 0;

    void Record(const std::string& what) { calls.push_back(what); }
    // Matches whole entries, arguments included: Count("MoveEnemy enemy1") finds that enemy's
    // moves, while Count("MoveEnemy") finds none.
    int Count(const std::string& what) const {
        return static_cast<int>(std::count(calls.begin(), calls.end(), what));
    }

    bool IsCpuHandled() override { return cpuHandled; }
    void SelectCharacter(LevelCharacter& c, bool) override { Record("SelectCharacter " + c.Name); }
    void UnselectCharacter(LevelCharacter& c) override { Record("UnselectCharacter " + c.Name); }
    void AllEnemiesKilled() override { Record("AllEnemiesKilled"); }
    void LevelCompleted() override { Record("LevelCompleted"); }
    void LevelFailed() override { Record("LevelFailed"); }
    void EndCpuTurn() override { Record("EndCpuTurn"); }
    void BossKilled(Enemy&) override { Record("BossKilled"); }
    void SpecialItemFound() override { Record("SpecialItemFound"); }
    void AddPlayerGold(int amount) override { gold += amount; }
    void RecordDamage(bool, int) override {}
    void RecordGoldFound(int) override {}
    void RecordTrapDisarmed() override {}
    void RecordTurnPlayed() override {}
    void RecordItemSearched(bool) override {}
    void DropRewardForKill(LevelCharacter*, Enemy& e) override { Record("DropRewardForKill " + e.Name); }
    void RecordEnemyKilled(Enemy& e) override { Record("RecordEnemyKilled " + e.Name); }
    void ShowToast(const std::string& key, float) override { Record("Toast " + key); }
    void OpenItemDialog(const std::shared_ptr<GameCardItem>&) override { Record("OpenItemDialog"); }

    void TriggerTrap(LevelCharacter& c, LevelItem& trap) override {
        Record("TriggerTrap " + c.Name);
        // The trap goes before the life is taken, so whatever a death sets off already finds the
        // board without it.
        LevelActions::RemoveTrap(LevelTurns::Instance()->GetLevel(), trap, true);
        LevelTurns::Instance()->RemoveCharacterLife(c, nullptr, LevelHelper::GetTrapDamage(false), {});
    }
    void AttackEnemy(LevelCharacter& attacker, LevelCharacter& target, const std::string& animation,
                     GVConsts::AttackTypes) override {
        Record("AttackEnemy " + attacker.Name + " " + target.Name + " " + animation);
        if (throwOnAttack) throw std::runtime_error("attack failed");
        // The engine continues inside this call, so its next steps are logged before AttackEnemy
        // returns.
        if (resolveEnemyActions) LevelTurns::Instance()->ContinueCpuTurnAction();
    }
    void CastEnemySpell(LevelCharacter& caster, LevelCharacter& target,
                        const std::shared_ptr<GameCardSpell>&) override {
        Record("CastEnemySpell " + caster.Name + " " + target.Name);
        if (resolveEnemyActions) LevelTurns::Instance()->ContinueCpuTurnAction();
    }
    void MoveEnemy(Enemy& enemy) override {
        Record("MoveEnemy " + enemy.Name);
        // No ContinueCpuTurnAction here, unlike attacks and spells: the walk takes frames, which
        // the test has to step.
        LevelTurns::Instance()->Walker(enemy).MoveCharacter(enemy.AI->GetMovePath());
    }
    std::string EvokeCreature(LevelCharacter& caster, GVConsts::EnemiesTypes type, int turns,
                              const std::vector<std::string>&, const std::string&) override {
        return LevelActions::EvokeCreature(LevelTurns::Instance()->GetLevel(), {}, caster, type, turns);
    }
};

// A board with its turn engine in a headless runtime: the game's own character set-up (enemies with their kind's
// statistics, heroes prepared for a new level), the fake scene installed and a seeded random source.
class TurnsTest : public ::testing::Test {
protected:
    void SetUp() override {
        GVGameContext::Rnd.Seed(7);
        CharacterSetup::Install();
        scene = std::make_shared<FakeGameScene>();
        IGameSceneCallbacks::Install(scene);
    }
    void TearDown() override {
        // These hooks would outlive the fixture and change the results of later tests that expect
        // them to be empty.
        IGameSceneCallbacks::Install(nullptr);
        LevelCharacterSetup::Install(nullptr);
        CardRules::RandomSpawnEnemyType = nullptr;
        CardRules::NewEnemyStats = nullptr;
        CardsHelper::HeroesOfMode = nullptr;
        CharacterServices::IsHardcoreMode = nullptr;
    }

    // Map cell (r, c) is board square (r + 4, c + 4).
    static BoardCell Sq(int mapRow, int mapCol) { return {mapRow + 4, mapCol + 4}; }

    // Call it once per test, since a second call would add its heroes to the party that is already
    // there.
    Level& Build(const std::vector<std::string>& map, int partySize = 1) {
        levelInfo = LevelFromText(map);
        for (int i = 0; i < partySize; ++i) {
            auto hero = std::make_shared<Hero>(GVConsts::HeroesTypes::barbarian);
            hero->Name = "hero" + std::to_string(i + 1);
            party.push_back(hero);
        }
        auto* object = eng::GameObject::Create("Level");
        level = object->AddComponent<Level>();
        turns = object->AddComponent<LevelTurns>();
        level->InitNewGame(nullptr, levelInfo, party);
        int n = 0;
        // Names follow the order of Enemies, so EnemyAt(0) is "enemy1" in the log, just as
        // HeroAt(0) is "hero1".
        for (const auto& enemy : level->Enemies) enemy->Name = "enemy" + std::to_string(++n);
        // Puts each enemy of the map into play from the start. The search keeps one that
        // InitNewGame has already listed from being entered twice.
        for (const auto& enemy : level->Enemies)
            if (std::find(level->PlayingEnemies.begin(), level->PlayingEnemies.end(), enemy) ==
                level->PlayingEnemies.end())
                level->PlayingEnemies.push_back(enemy);
        for (const auto& enemy : level->Enemies) enemy->IsInPlay = true;
        // Comes last, when the party is set and the enemies are named and marked as in play.
        turns->AttachCharacters();
        return *level;
    }

    // The unchecked cast holds because Build puts nothing but Hero objects into party.
    Hero& HeroAt(int index) { return static_cast<Hero&>(*party[static_cast<std::size_t>(index)]); }
    Enemy& EnemyAt(int index) { return *level->Enemies[static_cast<std::size_t>(index)]; }
    // Arms the character with a bow reaching four squares, and starts its turn so the weapon counts.
    static void GiveBow(LevelCharacter& character) {
        auto bow = std::make_shared<GameCardEquipment>();
        bow->Effect.IsAllowRangedAttack = true;
        bow->Effect.RangeSize = 4;
        character.Equipments.push_back(bow);
        CharacterTurns::BeginTurn(character, false);
    }

    // Steps frames until nothing walks, at most `frames`.
    void Frames(int frames, float dt = 0.05f) {
        // With the default dt, Frames(20) advances the game by one second.
        for (int i = 0; i < frames; ++i) runtime.Step(dt);
    }

    // Declared first and so destroyed last, after the scene and the party.
    eng::Runtime runtime;
    std::shared_ptr<FakeGameScene> scene;
    EditorLevelInfo levelInfo;
    std::vector<std::shared_ptr<LevelCharacter>> party;
    // Not owned here: both components belong to the GameObject made in Build, and both pointers
    // are null until then.
    Level* level = nullptr;
    LevelTurns* turns = nullptr;
};
