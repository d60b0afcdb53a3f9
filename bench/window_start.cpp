// Window start to first frame, as the game starts: the start scene loaded (the main menu, or the first Tutorial
// level when started directly), the window opened on the running X server, the first frame drawn and finished.
// The first start of a run also loads the game's settings, texts and catalogues; later ones find them loaded, so
// both are printed. Without a display it starts itself again under xvfb-run with Mesa's software OpenGL.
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
#include "engine/core/DataFolder.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/scenes/SceneManager.h"
#include "menus/MenuScenes.h"
#include "scenes/game/GameSceneBuilder.h"

namespace {

// A fresh data folder for the bench's runs, removed with everything in it at the end.
class BenchDataFolder {
public:
    BenchDataFolder() : path_(std::filesystem::temp_directory_path() / ("deepward-start-" + std::to_string(getpid()))) {
        std::filesystem::create_directories(path_);
        eng::DataFolder::SetOverride(path_);
    }
    ~BenchDataFolder() {
        eng::DataFolder::ClearOverride();
        std::error_code error;
        std::filesystem::remove_all(path_, error);
    }
    BenchDataFolder(const BenchDataFolder&) = delete;
    BenchDataFolder& operator=(const BenchDataFolder&) = delete;

private:
    std::filesystem::path path_;
};

bool LoadMainMenu() {
    MenuScenes::Register();
    return eng::SceneManager::Current().LoadScene(MenuScenes::START_SCENE);
}

bool LoadTutorialLevel() {
    if (!GameSceneBuilder::CreateFreshSlot("Tutorial", 1)) return false;
    GameSceneBuilder::Register();
    return eng::SceneManager::Current().LoadScene(GameSceneBuilder::SCENE_NAME);
}

void TimeStart(benchmark::State& state, bool (*load)(), const char* name) {
    BenchDataFolder folder;
    eng::Log::SetLevel(eng::Log::Level::Error);
    std::vector<double> starts;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        eng::Runtime runtime;
        if (!load()) {
            state.SkipWithError("the start scene cannot be loaded");
            return;
        }
        eng::SdlBackendOptions options;
        auto window = eng::CreateSdlBackend(options);
        if (!window || !window->Start(runtime)) {
            state.SkipWithError("no window");
            return;
        }
        runtime.SetBackend(window.get());
        runtime.Step(1.0f / 60.0f);
        glFinish();
        starts.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        state.PauseTiming();
        runtime.SetBackend(nullptr);
        window->Shutdown();
        window.reset();
        state.ResumeTiming();
    }
    if (starts.empty()) return;
    const double first = starts.front();
    std::sort(starts.begin() + 1, starts.end());
    const double later = starts.size() > 1 ? starts[1 + (starts.size() - 1) / 2] : first;
    state.counters["first_ms"] = first;
    state.counters["later_median_ms"] = later;
    std::printf("window_start %s: first start %.1f ms, later starts (median) %.1f ms\n", name, first, later);
}

void BM_MainMenu(benchmark::State& state) { TimeStart(state, &LoadMainMenu, "main menu"); }
void BM_TutorialLevel1(benchmark::State& state) { TimeStart(state, &LoadTutorialLevel, "Tutorial 1"); }
BENCHMARK(BM_MainMenu)->Unit(benchmark::kMillisecond)->Iterations(7);
BENCHMARK(BM_TutorialLevel1)->Unit(benchmark::kMillisecond)->Iterations(7);

// Starts this program again on a virtual display when there is none.
void EnsureDisplay(int argc, char** argv) {
    const char* display = std::getenv("DISPLAY");
    if ((display && *display) || std::system("command -v xvfb-run >/dev/null 2>&1") != 0) return;
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    std::vector<char*> args = {const_cast<char*>("xvfb-run"), const_cast<char*>("-a"), const_cast<char*>("-s"),
                               const_cast<char*>("-screen 0 1280x720x24"), const_cast<char*>(self.c_str())};
    for (int i = 1; i < argc; ++i) args.push_back(argv[i]);
    args.push_back(nullptr);
    execvp("xvfb-run", args.data());
}

} // namespace

int main(int argc, char** argv) {
    EnsureDisplay(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
