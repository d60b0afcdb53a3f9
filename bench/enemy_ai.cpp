// One enemy's decision on a full board: a 32 x 32 map of floor with walls, four heroes and thirty enemies; the
// enemy farthest from the heroes floods four turns of movement and scores every hero it reaches.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "board/Level.h"
#include "board/LevelTurns.h"
#include "characters/AIEngine.h"
#include "characters/CharacterTurns.h"
#include "characters/Enemy.h"
#include "characters/Hero.h"
#include "core/records/EditorItem.h"
#include "core/records/EditorLevelInfo.h"
#include "core/GVGameContext.h"
#include "core/records/MapItem.h"
#include "engine/core/Runtime.h"
#include "engine/objects/GameObject.h"

namespace {

std::shared_ptr<EditorItem> Piece(const std::string& name, EditorItem::EditorItemTypes type) {
    auto item = std::make_shared<EditorItem>();
    item->Name = name;
    item->ItemType = type;
    item->HRows = item->WCols = 1;
    return item;
}

// Floor everywhere; a wall on every fifth vertical separator except every third row; heroes in the top-left
// corner and goblins spread over the rest.
EditorLevelInfo FullBoard(int cells) {
    using T = EditorItem::EditorItemTypes;
    EditorLevelInfo level;
    int goblins = 0;
    for (int i = 0; i < cells; ++i) {
        std::vector<MapItem> row;
        for (int j = 0; j < cells; ++j) {
            MapItem cell;
            cell.IsHSep = i % 2 != 0;
            cell.IsVSep = j % 2 != 0;
            const bool square = !cell.IsHSep && !cell.IsVSep;
            if (square) cell.Tile = Piece("tile001", T::Tile);
            if (square && i == 0 && j < 8) cell.Item = Piece("start0" + std::to_string(j / 2 + 1), T::Character);
            if (square && i >= 8 && (i + j) % 12 == 0 && goblins < 30) {
                cell.Item = Piece("goblin", T::Character);
                ++goblins;
            }
            if (cell.IsVSep && !cell.IsHSep && j % 10 == 5 && i % 6 != 0) cell.Item = Piece("awall_v_05", T::Item);
            row.push_back(cell);
        }
        level.MapItems.push_back(row);
    }
    return level;
}

void EnemyDecision(benchmark::State& state) {
    eng::Runtime runtime;
    GVGameContext::Rnd.Seed(3);
    auto levelInfo = FullBoard(static_cast<int>(state.range(0)));
    std::vector<std::shared_ptr<LevelCharacter>> party;
    for (int i = 0; i < 4; ++i) party.push_back(std::make_shared<Hero>(GVConsts::HeroesTypes::barbarian));
    auto* object = eng::GameObject::Create("Level");
    Level* level = object->AddComponent<Level>();
    object->AddComponent<LevelTurns>();
    level->InitNewGame(nullptr, levelInfo, party);
    Enemy& enemy = *level->Enemies.back();
    for (auto _ : state) {
        CharacterTurns::BeginTurn(enemy, false);
        AIEngine& ai = *enemy.AI;
        ai.BeginTurn();
        ai.CalculateNextAction(*level);
        benchmark::DoNotOptimize(ai.Status);
    }
    state.counters["decisions/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["enemies"] = static_cast<double>(level->Enemies.size());
}

} // namespace

BENCHMARK(EnemyDecision)->Arg(63)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
