#include "engine/time/Time.h"

namespace eng {

void Time::Advance(float unscaledSeconds) {
    if (!(unscaledSeconds > 0.0f)) unscaledSeconds = 0.0f;
    state_.unscaledDeltaTime = unscaledSeconds;
    state_.deltaTime = unscaledSeconds * state_.timeScale;
    state_.unscaledTime += unscaledSeconds;
    state_.scaledTime += state_.deltaTime;
    ++state_.frameCount;
}

} // namespace eng
