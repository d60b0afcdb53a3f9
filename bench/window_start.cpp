// Window start to first frame, as the game starts: the start scene loaded (the main menu, or the first Tutorial
// level when started directly), the window opened on the running X server, the first frame drawn and finished.
// The first start of a run also loads the game's settings, texts and catalogues; later ones find them loaded, so
// both are printed. Without a display it starts itself again under xvfb-run with Mesa's software OpenGL.
// Software OpenGL compiles each drawing program at its first draw and keeps it in Mesa's shader cache
// (~/.cache/mesa_shader_cache, or MESA_SHADER_CACHE_DIR): a player's first start ever pays for the compiling,
// later starts load them. The figures are of a warm cache once the bench has run; MESA_SHADER_CACHE_DIR set to
// an empty folder gives the first start ever.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/backend/Backend.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/scenes/SceneManager.h"
#include "menus/MenuScenes.h"
#include "scenes/game/GameSceneBuilder.h"

#include "TempDataFolder.h"
#include "WindowBench.h"

namespace {

bool LoadMainMenu() {
    MenuScenes::Register();
    return eng::SceneManager::Current().LoadScene(MenuScenes::START_SCENE);
}

bool LoadTutorialLevel() {
    if (!GameSceneBuilder::CreateFreshSlot("Tutorial", 1)) return false;
    GameSceneBuilder::Register();
    return eng::SceneManager::Current().LoadScene(GameSceneBuilder::SCENE_NAME);
}

// The median of `values` from `from` on.
double Median(std::vector<double> values, std::size_t from) {
    if (values.size() <= from) return values.empty() ? 0.0 : values.front();
    std::sort(values.begin() + static_cast<std::ptrdiff_t>(from), values.end());
    return values[from + (values.size() - from) / 2];
}

// Each start in three parts: the start scene loaded, the window opened, the first frame drawn.
void TimeStart(benchmark::State& state, bool (*load)(), const char* name) {
    TempDataFolder folder("deepward-start-");
    eng::Log::SetLevel(eng::Log::Level::Error);
    std::vector<double> starts, loads, opens, frames;
    using Clock = std::chrono::steady_clock;
    const auto ms = [](Clock::time_point a, Clock::time_point b) {
        return std::chrono::duration<double, std::milli>(b - a).count();
    };
    for (auto _ : state) {
        const auto start = Clock::now();
        eng::Runtime runtime;
        if (!load()) {
            state.SkipWithError("the start scene cannot be loaded");
            return;
        }
        const auto loaded = Clock::now();
        eng::SdlBackendOptions options;
        auto window = eng::CreateSdlBackend(options);
        if (!window || !window->Start(runtime)) {
            state.SkipWithError("no window");
            return;
        }
        const auto opened = Clock::now();
        runtime.SetBackend(window.get());
        runtime.Step(1.0f / 60.0f);
        glFinish();
        const auto drawn = Clock::now();
        starts.push_back(ms(start, drawn));
        loads.push_back(ms(start, loaded));
        opens.push_back(ms(loaded, opened));
        frames.push_back(ms(opened, drawn));
        state.PauseTiming();
        runtime.SetBackend(nullptr);
        window->Shutdown();
        window.reset();
        state.ResumeTiming();
    }
    if (starts.empty()) return;
    state.counters["first_ms"] = starts.front();
    state.counters["later_median_ms"] = Median(starts, 1);
    std::printf("window_start %s: first start %.1f ms (scene %.1f, window %.1f, first frame %.1f); later starts "
                "(median) %.1f ms (scene %.1f, window %.1f, first frame %.1f)\n",
                name, starts.front(), loads.front(), opens.front(), frames.front(), Median(starts, 1),
                Median(loads, 1), Median(opens, 1), Median(frames, 1));
}

void BM_MainMenu(benchmark::State& state) { TimeStart(state, &LoadMainMenu, "main menu"); }
void BM_TutorialLevel1(benchmark::State& state) { TimeStart(state, &LoadTutorialLevel, "Tutorial 1"); }
BENCHMARK(BM_MainMenu)->Unit(benchmark::kMillisecond)->Iterations(7);
BENCHMARK(BM_TutorialLevel1)->Unit(benchmark::kMillisecond)->Iterations(7);

} // namespace

int main(int argc, char** argv) {
    bench::EnsureDisplay(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
