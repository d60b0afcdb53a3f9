#pragma once
#include "engine/events/Event.h"

namespace eng {

// The quality level (0 Low, 1 Medium, 2 High) and anti-aliasing samples (0, 2 or 4) the back end draws with.
// Changes apply at once: the window listens to Changed.
class QualitySettings {
public:
    static int Level() { return level_; }
    // Clamped to 0..2.
    static void SetLevel(int level);
    static int AntiAliasing() { return antiAliasing_; }
    // 0, 2 or 4; other counts take the nearest lower one (1 is 0, 3 is 2, 8 is 4).
    static void SetAntiAliasing(int samples);
    static Event<>& Changed();
    // Frames per second the window draws at most while something moves (0: the window's own cap).
    static int TargetFrameRate() { return targetFrameRate_; }
    static void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond > 0 ? framesPerSecond : 0; }

private:
    static inline int level_ = 1;
    static inline int antiAliasing_ = 0;
    static inline int targetFrameRate_ = 0;
};

} // namespace eng
