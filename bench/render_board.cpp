// One frame of the window drawing a full board: 48 x 40 boxes in a few textured materials, lit, at 1280 x 720, with a
// panel of 200 widgets. Prints the median frame time and the draw calls per frame. Without a display it starts
// itself again under xvfb-run with Mesa's software OpenGL.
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

#include "engine/backend/sdl/SdlWindowBackend.h"
#include "engine/core/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/Light.h"
#include "engine/scene3d/Material.h"
#include "engine/scene3d/Mesh.h"
#include "engine/scene3d/MeshComponent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

constexpr int kRows = 48, kColumns = 40;
constexpr float kSquare = 1.5f;

void BuildBoard() {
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
}

// 200 widgets: a panel of 150 buttons and 50 labels, as a busy in-game screen might hold.
void BuildWidgets() {
    using namespace eng;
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

void BM_RenderBoard(benchmark::State& state) {
    eng::Runtime runtime;
    BuildBoard();
    BuildWidgets();
    eng::SdlBackendOptions options;
    options.vsync = false;
    options.maxFramesPerSecond = 0;
    eng::SdlWindowBackend window(options);
    if (!window.Start(runtime)) {
        state.SkipWithError("no window");
        return;
    }
    runtime.SetBackend(&window);
    runtime.Step(1.0f / 60.0f);  // meshes to the GPU, font atlas built
    // The camera drifts a little every frame, so every frame is drawn in full (a still one would be skipped).
    eng::GameObject* camera = runtime.GetWorld().Find("Camera");
    std::vector<double> frames;
    for (auto _ : state) {
        camera->localPosition.x += 0.01f;
        const auto start = std::chrono::steady_clock::now();
        runtime.Step(1.0f / 60.0f);
        glFinish();  // the frame is done when the GPU is
        frames.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(frames.begin(), frames.end());
    const double median = frames.empty() ? 0.0 : frames[frames.size() / 2];
    state.counters["median_ms"] = median;
    state.counters["draw_calls"] = window.DrawCalls();
    state.counters["frames_drawn"] = static_cast<double>(window.DrawnFrames());
    std::printf("render_board: median frame %.2f ms, %d draw calls per frame (%dx%d boxes, 200 widgets)\n", median,
                window.DrawCalls(), kRows, kColumns);
    runtime.SetBackend(nullptr);
    window.Shutdown();
}
BENCHMARK(BM_RenderBoard)->Unit(benchmark::kMillisecond)->Iterations(60);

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
