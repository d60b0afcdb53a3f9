/*
 * Checks the frame loop from outside: how queued input reaches a step, how window events turn into
 * pause and quit, and when the loop next has to wake. Most tests build a runtime, step or run it
 * with chosen frame lengths and then read the clock and the recorded events. The last one instead
 * starts the built program as a separate process and judges it by exit status and log file.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "TempDataFolder.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/core/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Clock.h"

namespace {

using Type = eng::InputEvent::Type;

// Keeps the order of the application callbacks. Other tests here use it just as a component that
// can own delayed calls.
class PauseWatcher : public eng::Component {
public:
    std::vector<std::string> seen;

protected:
    void OnApplicationPause(bool paused) override { seen.push_back(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { seen.push_back("quit"); }
};

TEST(HeadlessBackend, DeliversQueuedInputFrameByFrame) {
    eng::Runtime runtime;
    eng::HeadlessBackend backend({800, 600});
    runtime.SetBackend(&backend);
    std::vector<std::vector<Type>> frames;
    backend.Tap({10, 20});
    backend.Drag({0, 0}, {100, 0}, 2);
    backend.PressBack();
    // One step takes one queued frame. The tap gives 2 frames, the drag 4 (down, two moves, up)
    // and the back key 2, hence the 8 drawn frames.
    while (backend.PendingFrames() > 0) {
        runtime.Step(0.016f);
        std::vector<Type> types;
        for (const auto& e : runtime.FrameInput()) types.push_back(e.type);
        frames.push_back(types);
    }
    const std::vector<std::vector<Type>> expected = {
        {Type::PointerDown}, {Type::PointerUp}, {Type::PointerDown}, {Type::PointerMove},
        {Type::PointerMove}, {Type::PointerUp}, {Type::KeyDown},     {Type::KeyUp}};
    EXPECT_EQ(frames, expected);
    EXPECT_EQ(backend.DrawnFrames(), 8);
    EXPECT_EQ(runtime.ScreenSize(), glm::ivec2(800, 600));
}

TEST(Runtime, FocusAndMinimiseBecomePauseAndAQuitRequestQuits) {
    eng::Runtime runtime;
    eng::HeadlessBackend backend;
    auto* watcher = eng::GameObject::Create("W")->AddComponent<PauseWatcher>();
    // Both events arrive in the same frame and each could mean a pause, yet the watcher must hear
    // of a single one.
    backend.QueueFrame({eng::InputEvent::Of(Type::FocusLost), eng::InputEvent::Of(Type::Minimised)});
    backend.Inject(eng::InputEvent::Of(Type::Restored));
    backend.Inject(eng::InputEvent::Of(Type::QuitRequest));
    // The queue holds three frames: the pair, the restore and the quit request. The run ends on
    // the quit, well before its limit of 100, after 3 * 0.02 = 0.06 s.
    const long frames = runtime.Run(backend, 100, 0.02f);
    EXPECT_EQ(frames, 3);
    EXPECT_EQ(watcher->seen, (std::vector<std::string>{"pause", "resume", "quit"}));
    EXPECT_NEAR(eng::Time::UnscaledTime(), 0.06, 1e-6);
}

TEST(Runtime, NextWakeTimeFollowsTheEarliestDueCall) {
    // With the clock held still, the wake time and the reading it is compared with refer to the
    // same instant, so the difference is exact.
    eng::Clock::SetFixed(eng::Clock::UnixEpochTicks, 0);
    {
        eng::Runtime runtime;
        auto* host = eng::GameObject::Create("Host")->AddComponent<PauseWatcher>();
        EXPECT_FALSE(runtime.NextWakeTime().has_value());  // nothing to do: sleep until input
        host->Invoke("later", 2.0f, [] {});
        eng::Time::SetTimeScale(2.0f);
        const double now = eng::Clock::MonotonicSeconds();
        ASSERT_TRUE(runtime.NextWakeTime().has_value());
        EXPECT_NEAR(*runtime.NextWakeTime() - now, 1.0, 1e-9);  // two scaled seconds at double speed
        eng::Time::SetTimeScale(0.0f);
        EXPECT_FALSE(runtime.NextWakeTime().has_value());  // paused play wakes for nothing scaled
        runtime.KeepAwake();
        EXPECT_EQ(runtime.NextWakeTime(), now);
    }
    // The clock setting is global, so it is put back for the tests that follow.
    eng::Clock::SetSystem();
}

// A step standing for several frames (a headless automatic play running a wait through) leaves the clock exactly
// where those frames would, so a call falls due on the very frame it would have: SecondsUntilDue counts them.
TEST(Runtime, AStepOfManyFramesKeepsTheClockOfThoseFrames) {
    constexpr float kFrame = 1.0f / 60.0f;
    double oneByOne = 0.0;
    {
        // The reference run has its own scope, so this runtime is gone before the second one
        // starts its clock.
        eng::Runtime runtime;
        for (int i = 0; i < 45; ++i) runtime.Step(kFrame);
        oneByOne = eng::Time::ScaledTime();
    }
    eng::Runtime runtime;
    auto* host = eng::GameObject::Create("Host")->AddComponent<PauseWatcher>();
    int calls = 0;
    host->Invoke("wait", 0.1f, [&] { ++calls; });
    const auto due = runtime.SecondsUntilDue();
    ASSERT_TRUE(due.has_value());
    // The float 1/60 is slightly more than a sixtieth, so 0.1 s holds just under six frames and
    // the cast gives 5.
    const int before = static_cast<int>(*due / kFrame);  // the frames in which nothing falls due
    EXPECT_EQ(before, 5);
    runtime.Step(kFrame, before);
    EXPECT_EQ(calls, 0);
    runtime.Step(kFrame);
    EXPECT_EQ(calls, 1);  // on the sixth frame, as six single steps would run it
    EXPECT_FLOAT_EQ(eng::Time::DeltaTime(), kFrame);
    // 5 + 1 + 39 makes the same 45 frames as the reference run.
    runtime.Step(kFrame, 39);
    EXPECT_FLOAT_EQ(eng::Time::DeltaTime(), 39 * kFrame);
    // Compared exactly on purpose: adding 39 * kFrame in one go could round differently from 39
    // separate additions.
    EXPECT_EQ(eng::Time::ScaledTime(), oneByOne);
    EXPECT_EQ(eng::Time::UnscaledTime(), oneByOne);
    EXPECT_FALSE(runtime.SecondsUntilDue().has_value());
}

TEST(App, RunsHeadlessForSomeFramesAndRefusesAnUnknownScene) {
    const TempDataFolder temp("deepward-app-");
    const std::filesystem::path& folder = temp.Path();
    const std::string app = std::string(DEEPWARD_BINARY_DIR) + "/deepward --headless --data-dir " + folder.string();
    EXPECT_EQ(std::system((app + " --frames 5 --fixed-dt 0.02 --seed 3 >/dev/null 2>&1").c_str()), 0);
    EXPECT_TRUE(std::filesystem::exists(folder / "logs" / "deepward.log"));
    // An unknown scene must end the program with a non-zero status instead of running on without
    // one.
    EXPECT_NE(std::system((app + " --frames 5 --scene NoSuchScene >/dev/null 2>&1").c_str()), 0);
}

} // namespace
