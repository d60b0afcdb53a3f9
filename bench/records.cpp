/*
 * Times the conversion of a well-filled save slot to JSON text and back. One builder makes the
 * slot in code, and three benchmarks share it: write and read together, write alone, and read
 * alone. Each prepares its input before its loop, so building the slot is not counted. Comparing
 * the three shows which direction accounts for the cost of the round trip.
 */
#include <benchmark/benchmark.h>

#include "core/storage/ObjectHelper.h"
#include "context/SaveSlotStatus.h"

namespace {

// A slot in the middle of a quest: four heroes with full kits, a stock of cards, three completed dungeons and a
// dungeon being played with a saved board of enemies.
SaveSlotStatus FullSlot() {
    SaveSlotStatus slot;
    slot.QuestStatus = std::make_shared<QuestStatus>();
    // A reference into the object the slot owns, so everything filled in below lands in the
    // returned slot.
    auto& quest = *slot.QuestStatus;
    quest.QuestSystemFileName = "Aworldindanger";
    // Kept in step with the rest of the slot: dungeons 1 to 3 are completed below and number 4 is
    // the one being played.
    quest.LastCompletedDungeonNumber = 3;
    quest.PlayerGold = 4200;
    for (int i = 0; i < 3; ++i) {
        CompletedDungeonStatus done;
        done.LevelNumber = i + 1;
        done.LevelGold = 550;
        // Taken from the clock, so the slot's content differs from one run to the next.
        done.CompletedDate = DateTime::Now();
        quest.CompletedDungeonStatuses.push_back(done);
    }
    const GVConsts::HeroesTypes party[] = {GVConsts::HeroesTypes::barbarian, GVConsts::HeroesTypes::wizard,
                                           GVConsts::HeroesTypes::paladin, GVConsts::HeroesTypes::assassin};
    for (const auto type : party) {
        auto hero = std::make_shared<Hero>();
        hero->HeroType = type;
        hero->IsHero = true;
        hero->Name = "Hero";
        hero->GameStats = std::make_shared<GameHeroStats>();
        // Six entries for each of four heroes, enemy-0 to enemy-5, make 24 kill records in the
        // slot.
        for (int k = 0; k < 6; ++k) {
            GameHeroStatsEnemy enemy;
            enemy.CharId = "enemy-" + std::to_string(k);
            hero->GameStats->KilledEnemies.push_back(enemy);
        }
        // Four pieces of equipment, two items and two spells give each hero 8 cards, 32 for the
        // party.
        for (auto equip : {GVConsts::EquipCardTypes::Sword2, GVConsts::EquipCardTypes::Armor_m1,
                           GVConsts::EquipCardTypes::Shield1, GVConsts::EquipCardTypes::Helmet_h1})
            hero->Equipments.push_back(std::make_shared<GameCardEquipment>(equip));
        for (auto item : {GVConsts::ItemCardTypes::AddLifePointsA, GVConsts::ItemCardTypes::DoubleAttack})
            hero->Items.push_back(std::make_shared<GameCardItem>(item, 0));
        for (auto spell : {GVConsts::SpellCardTypes::Fire1, GVConsts::SpellCardTypes::Water2})
            hero->Spells.push_back(std::make_shared<GameCardSpell>(spell));
        quest.Heroes.push_back(hero);
    }
    for (int i = 0; i < 10; ++i)
        quest.Equipments.push_back(std::make_shared<GameCardEquipment>(GVConsts::EquipCardTypes::Axe1));
    auto dungeon = std::make_shared<DungeonStatus>();
    dungeon->LevelNumber = 4;
    // Copies the lists but not what they point to: the quest and the dungeon share the same four
    // heroes and ten axes, so a change made through one shows in the other.
    dungeon->Heroes = quest.Heroes;
    dungeon->Equipments = quest.Equipments;
    dungeon->Level = std::make_shared<LevelState>();
    // Row i and column 2i give each enemy its own cell, from (0, 0) to (19, 38). Enemies are all
    // that is added to this saved level.
    for (int i = 0; i < 20; ++i) {
        auto enemy = std::make_shared<Enemy>();
        enemy->EnemyType = GVConsts::EnemiesTypes::orc_warrior;
        enemy->Row = i;
        enemy->Col = i * 2;
        dungeon->Level->Enemies.push_back(enemy);
    }
    quest.PlayingDungeonStatus = dungeon;
    return slot;
}

void BM_SaveSlotRoundTrip(benchmark::State& state) {
    const SaveSlotStatus slot = FullSlot();
    size_t bytes = 0;
    for (auto _ : state) {
        // The text and the slot read back are both freed at the end of each pass, so their release
        // is timed too.
        const std::string text = ObjectHelper<SaveSlotStatus>::JSonSerialize(slot);
        auto back = ObjectHelper<SaveSlotStatus>::JSonDeserialize(text);
        benchmark::DoNotOptimize(back);
        // The slot never changes in the loop, so the size from the last pass stands for them all.
        bytes = text.size();
    }
    state.counters["slots_per_second"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                            benchmark::Counter::kIsRate);
    state.counters["slot_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SaveSlotRoundTrip)->Unit(benchmark::kMicrosecond);

void BM_SaveSlotWrite(benchmark::State& state) {
    const SaveSlotStatus slot = FullSlot();
    // The result is handed to DoNotOptimize so the compiler cannot drop the work as unused.
    for (auto _ : state) benchmark::DoNotOptimize(ObjectHelper<SaveSlotStatus>::JSonSerialize(slot));
}
BENCHMARK(BM_SaveSlotWrite)->Unit(benchmark::kMicrosecond);

void BM_SaveSlotRead(benchmark::State& state) {
    // The slot is a temporary that is gone after this statement; the loop needs only its text, and
    // parses that same text every time.
    const std::string text = ObjectHelper<SaveSlotStatus>::JSonSerialize(FullSlot());
    for (auto _ : state) benchmark::DoNotOptimize(ObjectHelper<SaveSlotStatus>::JSonDeserialize(text));
}
BENCHMARK(BM_SaveSlotRead)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
