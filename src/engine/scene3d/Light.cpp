/*
 * Steps a light's running intensity fade once per update until no time is left.
 */
#include "engine/scene3d/Light.h"

#include "engine/core/Runtime.h"
#include "engine/time/Time.h"

namespace eng {

void Light::FadeIntensity(float target, float seconds) {
    fadeTarget_ = target;
    fadeLeft_ = seconds;
    if (seconds <= 0.0f) {
        Intensity = target;
        fadeLeft_ = 0.0f;
    }
}

void Light::Update() {
    if (fadeLeft_ <= 0.0f) return;
    if (Runtime::HasCurrent()) Runtime::Current().KeepAwake();
    const float dt = Time::UnscaledDeltaTime();
    if (dt >= fadeLeft_) {
        Intensity = fadeTarget_;
        fadeLeft_ = 0.0f;
        return;
    }
    // Taking dt's share of the remaining gap keeps the fade linear: 0 to 1 over 2 s with 0.5 s
    // steps gives 0.25, then 0.25 + 0.75 * 0.5 / 1.5 = 0.5.
    Intensity += (fadeTarget_ - Intensity) * (dt / fadeLeft_);
    fadeLeft_ -= dt;
}

} // namespace eng
