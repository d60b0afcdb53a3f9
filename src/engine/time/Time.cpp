#include "engine/time/Time.h"

namespace eng {

void Time::Advance(float unscaledSeconds, int frames) {
    if (!(unscaledSeconds > 0.0f)) unscaledSeconds = 0.0f;
    if (frames < 1) frames = 1;
    const float scaled = unscaledSeconds * state_.timeScale;
    // Frame times are float steps added up in doubles: n steps add n times the step, exactly.
    state_.unscaledTime += static_cast<double>(unscaledSeconds) * frames;
    state_.scaledTime += static_cast<double>(scaled) * frames;
    state_.unscaledDeltaTime = unscaledSeconds * static_cast<float>(frames);
    state_.deltaTime = scaled * static_cast<float>(frames);
    ++state_.frameCount;
}

} // namespace eng
