// Whole frames of the window at 1280 x 720, each drawn in full: the game's real levels in play (the first level of
// the Tutorial and the generated level of seed 1, with the figures, the torches and the action bar, on the board's
// textures), at the default anti-aliasing and at 4 samples; beside them the plain board of 48 x 40 textured boxes
// with 200 widgets that this bench drew before, so both are measured in one run. Prints the median frame time, the
// processor time a frame takes on all threads (the software renderer's included) and the draw calls per frame. Without a display it starts itself again under xvfb-run with Mesa's software OpenGL.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

#include "board/LevelHelper.h"
#include "context/GVContext.h"
#include "context/SceneContext.h"
#include "core/GVGameContext.h"
#include "core/records/EditorLevelInfo.h"
#include "engine/backend/sdl/SdlWindowBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/platform/QualitySettings.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/Light.h"
#include "engine/scene3d/Material.h"
#include "engine/scene3d/Mesh.h"
#include "engine/scene3d/MeshComponent.h"
#include "engine/scenes/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/HelpPanel.h"
#include "scenes/game/AutoPlayRun.h"
#include "scenes/game/GameSceneBuilder.h"

#include "FreeRunningWindow.h"
#include "TempDataFolder.h"
#include "WindowBench.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;
constexpr int kSettleSteps = 600;  // 10 s left alone: the start title and toasts gone, the camera settled

// --- the plain board -------------------------------------------------------------------------------------------

constexpr int kRows = 48, kColumns = 40;
constexpr float kSquare = 1.5f;

void BuildPlainBoard() {
    using namespace eng;
    const char* names[] = {"BenchStone", "BenchMoss", "BenchSand", "BenchSlate"};
    const glm::vec3 colors[] = {{0.9f, 0.9f, 0.9f}, {0.7f, 0.9f, 0.7f}, {1.0f, 0.9f, 0.7f}, {0.7f, 0.7f, 0.8f}};
    // The board's own textures, repeating once a square as the game's floors and walls do.
    const char* textures[] = {"Textures/floor-stone", "Textures/floor-room", "Textures/wood-planks", "Textures/wall-stone"};
    std::vector<std::shared_ptr<Material>> materials;
    for (int i = 0; i < 4; ++i) {
        Material m;
        m.Name = names[i];
        m.Color = glm::vec4(colors[i], 1.0f);
        m.TexturePath = textures[i];
        m.TextureTiling = kSquare;
        materials.push_back(MaterialLibrary::Instance().Define(m));
    }
    auto box = Mesh::Box(glm::vec3(kSquare * 0.9f, 0.6f, kSquare * 0.9f));
    GameObject* board = GameObject::Create("Board");
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            GameObject* piece = GameObject::Create("Box", board);
            piece->localPosition = {c * kSquare - kColumns * kSquare / 2, 0.0f, r * kSquare - kRows * kSquare / 2};
            piece->AddComponent<MeshComponent>(box, materials[(r * 7 + c * 3) % 4]);
        }
    }
    GameObject* camera = GameObject::Create("Camera");
    camera->localPosition = {0.0f, 55.0f, 45.0f};
    camera->localRotation = glm::quatLookAt(glm::normalize(glm::vec3(0.0f, -55.0f, -45.0f)), glm::vec3(0, 1, 0));
    camera->AddComponent<Camera>();
    GameObject* sun = GameObject::Create("Sun");
    sun->localRotation = glm::quatLookAt(glm::normalize(glm::vec3(-0.3f, -1.0f, -0.5f)), glm::vec3(0, 1, 0));
    sun->AddComponent<Light>()->Type = Light::Kind::Directional;
    for (int i = 0; i < 6; ++i) {
        GameObject* torch = GameObject::Create("Torch");
        torch->localPosition = {-25.0f + 10.0f * i, 2.0f, 0.0f};
        torch->AddComponent<Light>()->Range = 8.0f;
    }
    // 200 widgets: a panel of 150 buttons and 50 labels, as a busy in-game screen might hold.
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<CanvasScaler>()->ReferenceResolution = {1280.0f, 720.0f};
    for (int i = 0; i < 200; ++i) {
        GameObject* widget = GameObject::Create("Widget", canvas);
        const glm::vec2 at(880.0f + (i % 10) * 38.0f, 20.0f + (i / 10) * 34.0f);
        widget->AddComponent<RectTransform>()->SetAnchoredBox({0.0f, 0.0f}, {34.0f, 30.0f}, at);
        if (i % 4 == 3) {
            Text* label = widget->AddComponent<Text>();
            label->Value = std::to_string(i);
            label->FontSize = 16.0f;
            label->Alignment = TextAlignment::Center;
        } else {
            widget->AddComponent<Image>()->Color = {0.2f, 0.3f, 0.5f + 0.002f * i, 0.9f};
            widget->AddComponent<Button>();
        }
    }
}

// --- the real levels -------------------------------------------------------------------------------------------

// The game scene of the Tutorial's first level, from a fresh save slot as the game starts it, for a player who has
// read the first-time help: the board is timed, not a help page over it.
bool BuildTutorialLevel() {
    if (!GameSceneBuilder::CreateFreshSlot("Tutorial", 1)) return false;
    for (const auto& page : HelpPanel::PAGES) SceneContext::HelpMsgs().DisplayedMessagesCodes.push_back(page.Code);
    GameSceneBuilder::Register();
    return eng::SceneManager::Current().LoadScene(GameSceneBuilder::SCENE_NAME);
}

// The game scene of the generated level of seed 1 with the default party, as --generated --seed 1 starts it, for
// a player who has read the first-time help, as above.
bool BuildGeneratedLevel() {
    for (const auto& page : HelpPanel::PAGES) SceneContext::HelpMsgs().DisplayedMessagesCodes.push_back(page.Code);
    GVGameContext::Rnd.Seed(1);
    eng::Random::SeedLooks(1);
    EditorLevelInfo levelInfo;
    LevelHelper::LoadRandomLevel(levelInfo);
    if (levelInfo.MapItems.empty()) return false;
    GameSceneBuilder::Register();
    GameSceneBuilder::SetLevel(nullptr, std::move(levelInfo), AutoPlayRun::CreateDefaultParty(), false);
    return eng::SceneManager::Current().LoadScene(GameSceneBuilder::SCENE_NAME);
}

// --- timing ------------------------------------------------------------------------------------------------------

// Processor time of the whole process, the software renderer's threads included: less moved by other work on the
// machine than the wall time of a frame.
double ProcessCpuMilliseconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto ms = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
    };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// Builds a scene with the window open, lets it run `settle` steps headless, then times frames that are drawn in
// full whether or not anything changed, at the anti-aliasing given as the benchmark's argument (the game's
// default quality has none).
void TimeFrames(benchmark::State& state, bool (*build)(), int settle, const char* name) {
    TempDataFolder folder("deepward-render-");
    eng::Log::SetLevel(eng::Log::Level::Error);
    eng::Runtime runtime;
    eng::SdlWindowBackend window(FreeRunningWindow());
    if (!window.Start(runtime)) {
        state.SkipWithError("no window");
        return;
    }
    if (!build()) {
        state.SkipWithError("the scene cannot be built");
        return;
    }
    for (int i = 0; i < settle; ++i) runtime.Step(kStep);
    eng::QualitySettings::SetAntiAliasing(static_cast<int>(state.range(0)));
    runtime.SetBackend(&window);
    window.DrawNextFrame();
    runtime.Step(kStep);  // meshes and textures to the GPU, font atlas built
    std::vector<double> frames;
    const double cpuBefore = ProcessCpuMilliseconds();
    for (auto _ : state) {
        window.DrawNextFrame();
        const auto start = std::chrono::steady_clock::now();
        runtime.Step(kStep);
        glFinish();  // the frame is done when the GPU is
        frames.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    const double cpu =
        frames.empty() ? 0.0 : (ProcessCpuMilliseconds() - cpuBefore) / static_cast<double>(frames.size());
    std::sort(frames.begin(), frames.end());
    const double median = frames.empty() ? 0.0 : frames[frames.size() / 2];
    state.counters["median_ms"] = median;
    state.counters["cpu_ms"] = cpu;
    state.counters["draw_calls"] = window.DrawCalls();
    std::printf("render_board %s, anti-aliasing %d: median frame %.2f ms, %.2f ms of processor time (all threads) "
                "per frame, %d draw calls per frame\n",
                name, eng::QualitySettings::AntiAliasing(), median, cpu, window.DrawCalls());
    runtime.SetBackend(nullptr);
    window.Shutdown();
}

bool BuildPlain() {
    BuildPlainBoard();
    return true;
}

void BM_PlainBoard(benchmark::State& state) { TimeFrames(state, &BuildPlain, 0, "plain board 48x40"); }
void BM_TutorialLevel1(benchmark::State& state) { TimeFrames(state, &BuildTutorialLevel, kSettleSteps, "Tutorial 1"); }
void BM_GeneratedSeed1(benchmark::State& state) {
    TimeFrames(state, &BuildGeneratedLevel, kSettleSteps, "generated seed 1");
}
BENCHMARK(BM_PlainBoard)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(60);
BENCHMARK(BM_TutorialLevel1)->Arg(0)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond)->Iterations(60);
BENCHMARK(BM_GeneratedSeed1)->Arg(0)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond)->Iterations(60);

} // namespace

int main(int argc, char** argv) {
    bench::EnsureDisplay(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
