#include <gtest/gtest.h>

#include <sys/resource.h>

#include <atomic>
#include <chrono>
#include <iostream>
#include <thread>

#include "engine/backend/HeadlessBackend.h"
#include "engine/backend/sdl/SdlWindowBackend.h"
#include "engine/backend/sdl/WindowTestScene.h"
#include "engine/core/MainThread.h"
#include "engine/core/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/Mesh.h"
#include "engine/scene3d/MeshComponent.h"
#include "engine/time/Time.h"
#include "window/Xvfb.h"

// Tests that need a display. They are DISABLED_ in the ordinary run; the Window.* tests below run each of them
// on a virtual display.
namespace {

struct ObjectState {
    std::string path;
    glm::mat4 world;
    bool operator==(const ObjectState&) const = default;
};

void Collect(eng::GameObject* object, const std::string& parent, std::vector<ObjectState>& out) {
    const std::string path = parent + "/" + object->Name();
    out.push_back({path, object->WorldMatrix()});
    for (eng::GameObject* child : object->Children()) Collect(child, path, out);
}

std::vector<ObjectState> RunTestScene(eng::Backend& backend, long frames) {
    eng::Runtime runtime;
    eng::WindowTestScene::Build();
    EXPECT_EQ(runtime.Run(backend, frames, 1.0f / 60.0f), frames);
    std::vector<ObjectState> state;
    for (eng::GameObject* root : runtime.GetWorld().Roots()) Collect(root, "", state);
    return state;
}

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

TEST(InsideXvfb, DISABLED_FixedStepsLeaveTheSameStateAsHeadless) {
    constexpr long frames = 40;
    eng::HeadlessBackend headless;
    const auto expected = RunTestScene(headless, frames);

    eng::SdlBackendOptions options;
    options.maxFramesPerSecond = 0;
    eng::SdlWindowBackend window(options);
    const auto actual = RunTestScene(window, frames);
    EXPECT_EQ(window.DrawnFrames(), frames);
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(actual, expected);
}

TEST(InsideXvfb, DISABLED_AnIdleWindowUsesNextToNoCpu) {
    eng::Runtime runtime;
    eng::WindowTestScene::Build();
    eng::SdlWindowBackend window(eng::SdlBackendOptions{});
    double used = -1.0;
    long framesWhileIdle = -1;
    // The loop runs on this thread; a watcher waits until the scene has come to rest (no frame drawn for a second,
    // however slow a loaded machine starts), measures 5 s, then ends the loop.
    std::thread watcher([&] {
        long drawn = -1;
        for (int i = 0; i < 30 && (drawn != window.DrawnFrames() || drawn < 1); ++i) {
            drawn = window.DrawnFrames();
            std::this_thread::sleep_for(std::chrono::seconds(1));
        }
        const double before = CpuSeconds();
        const long framesBefore = window.DrawnFrames();
        std::this_thread::sleep_for(std::chrono::seconds(5));
        used = CpuSeconds() - before;
        framesWhileIdle = window.DrawnFrames() - framesBefore;
        eng::MainThread::Post([&runtime] { runtime.Quit(); });
    });
    runtime.Run(window);
    watcher.join();
    std::cout << "CPU seconds in 5 s idle: " << used << ", frames: " << framesWhileIdle << "\n";
    EXPECT_LT(used / 5.0, 0.05);
    EXPECT_LT(framesWhileIdle, 10);
}

// Shows and hides its mesh every `period` seconds, counting time in its own Update and never asking to be kept
// awake: the window's idle ticks must still give it frames.
class Blink final : public eng::Component {
public:
    float period = 0.7f;  // toggles every third idle tick, as often as a window at rest draws
    std::atomic<int> toggles = 0;  // read by the watcher thread

protected:
    void Update() override {
        elapsed_ += eng::Time::DeltaTime();
        if (elapsed_ < period) return;
        elapsed_ = 0.0f;
        ++toggles;
        auto* mesh = Owner()->GetComponent<eng::MeshComponent>();
        mesh->IsVisible = !mesh->IsVisible;
    }

private:
    float elapsed_ = 0.0f;
};

TEST(InsideXvfb, DISABLED_IdleTicksServeUpdateTimersAndDrawOnlyWhatChanged) {
    eng::Runtime runtime;
    eng::GameObject* camera = eng::GameObject::Create("Camera");
    camera->localPosition = {0.0f, 0.0f, 5.0f};
    camera->AddComponent<eng::Camera>();
    eng::GameObject* lamp = eng::GameObject::Create("Lamp");
    lamp->AddComponent<eng::MeshComponent>(eng::Mesh::Box(), nullptr);
    Blink* blink = lamp->AddComponent<Blink>();
    eng::SdlWindowBackend window(eng::SdlBackendOptions{});
    long drawnBefore = -1, drawnAfter = -1;
    int togglesBefore = -1, togglesAfter = -1;
    std::thread watcher([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(1000));
        drawnBefore = window.DrawnFrames();
        togglesBefore = blink->toggles;
        std::this_thread::sleep_for(std::chrono::milliseconds(3000));
        drawnAfter = window.DrawnFrames();
        togglesAfter = blink->toggles;
        eng::MainThread::Post([&runtime] { runtime.Quit(); });
    });
    runtime.Run(window);
    watcher.join();
    const int toggles = togglesAfter - togglesBefore;
    const long drawn = drawnAfter - drawnBefore;
    EXPECT_GE(toggles, 3);
    // Each toggle is drawn (the frame after it is seen to be alike); ticks with nothing new draw nothing.
    EXPECT_GE(drawn, toggles - 1);
    EXPECT_LE(drawn, 2 * toggles + 1);
    EXPECT_GT(window.Frames(), window.DrawnFrames());
}

TEST(Window, FixedStepsLeaveTheSameStateAsHeadless) { xvfb::RunInsideTest("FixedStepsLeaveTheSameStateAsHeadless"); }
TEST(Window, AnIdleWindowUsesNextToNoCpu) { xvfb::RunInsideTest("AnIdleWindowUsesNextToNoCpu"); }
TEST(Window, IdleTicksServeUpdateTimersAndDrawOnlyWhatChanged) {
    xvfb::RunInsideTest("IdleTicksServeUpdateTimersAndDrawOnlyWhatChanged");
}

} // namespace


