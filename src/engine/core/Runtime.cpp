/*
 * Drives the frame loop and holds the order in which the engine's parts run. Run starts a back
 * end, then alternates Step with a wait whose length comes from NextWakeTime, so an idle program
 * sleeps until input, a posted task or a timer. Step takes in tasks and input first, updates the
 * world, timers, scenes and tweens, and draws last. Runtimes nest: each remembers the one that was
 * current before it and puts it back when destroyed.
 */
#include "engine/core/Runtime.h"

#include <algorithm>
#include <csignal>
#include <stdexcept>

#include "engine/backend/Backend.h"
#include "engine/core/MainThread.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"

namespace eng {
namespace {
Runtime* current = nullptr;
// After input, keep frames coming for a moment: a press usually starts something that moves.
constexpr double kAwakeAfterInput = 0.5;
// Upper limit for a measured frame: after a three-second sleep the next step still advances by
// 0.25 s, so nothing leaps ahead.
constexpr float kLongestFrame = 0.25f;

// A signal handler may do very little, so it sets this flag and the next Step does the actual
// quitting.
volatile std::sig_atomic_t quitSignalled = 0;

extern "C" void OnQuitSignal(int signal) {
    quitSignalled = 1;
    std::signal(signal, SIG_DFL);  // a second one ends the program at once
}
} // namespace

void Runtime::QuitOnSignals() {
    std::signal(SIGINT, OnQuitSignal);
    std::signal(SIGTERM, OnQuitSignal);
}

Runtime::Runtime() : previous_(current) {
    current = this;
    Time::Reset();
    MainThread::Clear();
}

Runtime::~Runtime() {
    // Code reached while the world is torn down must find this runtime through Current, even if
    // another one was current until now.
    current = this;
    world_.DestroyAll(false);
    world_.CollectGarbage();
    scheduler_.Clear();
    tweens_.Clear();
    current = previous_;
}

Runtime& Runtime::Current() {
    if (!current) throw std::logic_error("no runtime");
    return *current;
}

bool Runtime::HasCurrent() { return current != nullptr; }

glm::ivec2 Runtime::ScreenSize() const { return backend_ ? backend_->ScreenSize() : glm::ivec2(1280, 720); }

void Runtime::Step(float deltaSeconds, int frames) {
    if (quitSignalled) Quit();
    world_.MakeCurrent();
    // Cleared before any update runs, so a wish to stay awake counts for one frame and must be
    // renewed in the next.
    keepAwake_ = false;
    Time::Advance(deltaSeconds, frames);
    MainThread::Drain();
    HandleInput();
    world_.UpdateComponents();
    scheduler_.Step();
    scenes_.Step();
    tweens_.Step(Time::DeltaTime(), Time::UnscaledDeltaTime());
    world_.LateUpdateComponents();
    world_.DestroyDue(Time::ScaledTime());
    scheduler_.Prune();
    world_.CollectGarbage();
    if (backend_) {
        backend_->Draw(world_);
        backend_->OutputAudio(world_, Time::UnscaledDeltaTime());
    }
}

void Runtime::HandleInput() {
    frameInput_.clear();
    if (backend_) backend_->PollInput(frameInput_);
    if (frameInput_.empty()) return;
    lastInputAt_ = Clock::MonotonicSeconds();
    using Type = InputEvent::Type;
    for (const InputEvent& e : frameInput_) {
        switch (e.type) {
        case Type::FocusLost:
        case Type::Minimised: SetApplicationPaused(true); break;
        case Type::FocusGained:
        case Type::Restored: SetApplicationPaused(false); break;
        case Type::QuitRequest: Quit(); break;
        default: break;
        }
        // Raised after the switch, so receivers already see the new pause or quit state.
        InputReceived.Raise(e);
    }
}

long Runtime::Run(Backend& backend, long maxFrames, float fixedDelta) {
    if (!backend.Start(*this)) return 0;
    // Put back at the end, so a run inside another run leaves the outer back end in place.
    Backend* before = backend_;
    backend_ = &backend;
    MainThread::SetWakeHandler([&backend] { backend.Wake(); });
    long frames = 0;
    double last = Clock::MonotonicSeconds();
    while (!quitting_ && (maxFrames < 0 || frames < maxFrames)) {
        const double now = Clock::MonotonicSeconds();
        // A positive fixed step is used as it is; the limit applies to measured time alone.
        const float delta =
            fixedDelta > 0.0f ? fixedDelta : std::clamp(static_cast<float>(now - last), 0.0f, kLongestFrame);
        last = now;
        Step(delta);
        ++frames;
        // A bounded run (tests, screenshots, automatic play) never sleeps: it has to reach its last frame.
        if (!quitting_)
            backend.WaitUntil(maxFrames >= 0 ? std::optional<double>(Clock::MonotonicSeconds()) : NextWakeTime());
    }
    MainThread::SetWakeHandler(nullptr);
    backend.Shutdown();
    backend_ = before;
    return frames;
}

void Runtime::SetApplicationPaused(bool paused) {
    // Losing focus and then being minimised sends two events but one broadcast.
    if (paused_ == paused) return;
    paused_ = paused;
    world_.BroadcastApplicationPause(paused);
}

void Runtime::Quit() {
    if (quitting_) return;
    // Set before the broadcast, so a component that calls Quit in response returns at once instead
    // of starting it again.
    quitting_ = true;
    world_.BroadcastApplicationQuit();
}

// A result of now means no sleep, a later time is a deadline, and nullopt means that nothing is
// scheduled.
std::optional<double> Runtime::NextWakeTime() const {
    const double now = Clock::MonotonicSeconds();
    if (keepAwake_) return now;
    if (lastInputAt_ >= 0.0 && now - lastInputAt_ < kAwakeAfterInput) return now;
    if (const std::optional<double> seconds = SecondsUntilDue()) return now + *seconds;
    return std::nullopt;
}

std::optional<double> Runtime::SecondsUntilDue() const {
    // These need a frame right away, whatever the timers say.
    if (tweens_.Count() > 0 || scenes_.IsLoading() || MainThread::HasPending()) return 0.0;
    std::optional<double> seconds = scheduler_.SecondsUntilDue();
    // At time scale 0 the scaled clock stands still, so the deadline does not come nearer and the
    // division below would be by zero.
    if (const auto destroyAt = world_.NextDestroyDue(); destroyAt && Time::TimeScale() > 0.0f) {
        // Turns scaled time into real seconds: due at 12 with the clock at 10 and scale 0.5 means
        // 4 s. An overdue one counts as 0.
        const double untilDestroy = std::max(0.0, (*destroyAt - Time::ScaledTime()) / Time::TimeScale());
        seconds = seconds ? std::min(*seconds, untilDestroy) : untilDestroy;
    }
    return seconds;
}

} // namespace eng
