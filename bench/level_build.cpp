// Time to build a board from level data and to restore one from its saved state, scene objects included.
#include <benchmark/benchmark.h>

#include "BoardScene.h"
#include "board/Level.h"
#include "board/LevelHelper.h"
#include "characters/Hero.h"
#include "core/records/EditorLevelInfo.h"
#include "core/GVGameContext.h"
#include "core/storage/ObjectHelper.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/objects/World.h"

namespace {

// A game scene with its catalogues and a generated level of the default options, built once.
struct Scene {
    Scene() {
        eng::Log::SetLevel(eng::Log::Level::Error);
        CreateBoardScene();
        // Each benchmark makes its own Scene, and reseeding here starts this generator at the same
        // point for every one of them.
        GVGameContext::Rnd.Seed(42);
        LevelHelper::LoadRandomLevel(levelInfo);
        // These four heroes are made once and shared, so every board built from this scene gets
        // the same hero objects.
        for (int i = 0; i < 4; ++i) {
            auto hero = std::make_shared<Hero>();
            hero->Init();
            party.push_back(hero);
        }
    }

    Level* NewLevel() { return eng::GameObject::Create("Level")->AddComponent<Level>(); }

    // Destroying the owner takes the component with it, so the level pointer must not be used
    // afterwards. The step has zero length, so no game time passes; without it, the boards of
    // earlier iterations would pile up.
    void Drop(Level* level) {
        eng::Destroy(level->Owner());
        runtime.Step(0.0f);  // frees what was destroyed
    }

    // Declared first, so it is constructed before the constructor body creates any objects and is
    // destroyed after the level data and the party.
    eng::Runtime runtime;
    EditorLevelInfo levelInfo;
    std::vector<std::shared_ptr<LevelCharacter>> party;
};

void BuildFromLevelData(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) {
        Level* level = scene.NewLevel();
        // Copied while the clock runs, so the cost of the copy is part of the figure.
        EditorLevelInfo data = scene.levelInfo;
        level->InitNewGame(nullptr, data, scene.party);
        benchmark::DoNotOptimize(level->Squares.data());
        state.PauseTiming();
        scene.Drop(level);
        state.ResumeTiming();
    }
    // The rate divides by measured time, which leaves out the paused teardown: 200 boards in 4 s
    // of it give 50.
    state.counters["boards/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BuildFromLevelData)->Unit(benchmark::kMillisecond);

void RestoreFromSavedState(benchmark::State& state) {
    Scene scene;
    Level* original = scene.NewLevel();
    original->InitNewGame(nullptr, scene.levelInfo, scene.party);
    // The text is made once from a real board, which is dropped before the loop, so parsing is
    // timed but writing is not.
    const std::string saved = ObjectHelper<LevelState>::JSonSerialize(original->CreateSaveSnapshot());
    scene.Drop(original);
    for (auto _ : state) {
        Level* level = scene.NewLevel();
        const auto levelState = ObjectHelper<LevelState>::JSonDeserialize(saved);
        // The saved state goes in first, then the party is attached to finish the board.
        level->LoadFromSavedStatus(*levelState);
        level->InitSavedGame(scene.party);
        benchmark::DoNotOptimize(level->Squares.data());
        state.PauseTiming();
        scene.Drop(level);
        state.ResumeTiming();
    }
    state.counters["boards/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["saved KiB"] = static_cast<double>(saved.size()) / 1024.0;
}
BENCHMARK(RestoreFromSavedState)->Unit(benchmark::kMillisecond);

void SaveSnapshot(benchmark::State& state) {
    Scene scene;
    Level* level = scene.NewLevel();
    level->InitNewGame(nullptr, scene.levelInfo, scene.party);
    // Nothing steps the runtime or changes the board in this loop, so every pass writes the same
    // position.
    for (auto _ : state) {
        const std::string saved = ObjectHelper<LevelState>::JSonSerialize(level->CreateSaveSnapshot());
        benchmark::DoNotOptimize(saved.data());
    }
}
BENCHMARK(SaveSnapshot)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
