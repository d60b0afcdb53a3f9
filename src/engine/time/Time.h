#pragma once
#include <cstdint>

namespace eng {

struct TimeState {
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    double scaledTime = 0.0;
    double unscaledTime = 0.0;
    int64_t frameCount = 0;
    float timeScale = 1.0f;
};

// Frame time of the running game, read as Time::DeltaTime() and so on. Scaled time follows the time scale
// (0 pauses play); unscaled time always runs, for fades, window transitions and music ramps that must work
// while play is paused. The runtime advances it once per frame.
class Time {
public:
    // Scaled seconds of the current frame.
    static float DeltaTime() { return state_.deltaTime; }
    static float UnscaledDeltaTime() { return state_.unscaledDeltaTime; }
    // Scaled seconds since the runtime started.
    static double ScaledTime() { return state_.scaledTime; }
    static double UnscaledTime() { return state_.unscaledTime; }
    // Frames stepped so far; the frame being stepped counts.
    static int64_t FrameCount() { return state_.frameCount; }
    static float TimeScale() { return state_.timeScale; }
    // Negative values count as 0.
    static void SetTimeScale(float scale) { state_.timeScale = scale > 0.0f ? scale : 0.0f; }

    // Starts over at zero (a new runtime).
    static void Reset() { state_ = State{}; }
    // Begins a frame of `unscaledSeconds`, or of `frames` such steps at once: the clock then reads exactly as after
    // that many frames, and the frame's deltas are their sum.
    static void Advance(float unscaledSeconds, int frames = 1);

private:
    using State = TimeState;
    static inline State state_{};
};

} // namespace eng
