/*
 * Blends the fade widgets towards a solid or a clear colour, one step per Update, and raises an
 * event when the end is near enough. FadeIn and FadeOut only set the direction and reset t; Update
 * does the work. Constructor and destructor keep the shared list behind IsAnyFading.
 */
#include "scenes/SceneFader.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/time/Time.h"
#include "engine/ui/Graphic.h"

namespace {
constexpr glm::vec4 kClear{0.0f};
}

SceneFader::SceneFader() { live_.push_back(this); }

SceneFader::~SceneFader() { std::erase(live_, this); }

bool SceneFader::IsAnyFading() {
    return std::any_of(live_.begin(), live_.end(),
                       [](const SceneFader* f) { return f->isFadingToBlack || f->isFadingToClear; });
}

void SceneFader::FadeIn(bool fastSpeed) {
    duration = fastSpeed ? DURATION_FAST : DURATION_NORMAL;
    for (auto& graphic : FadeGraphics)
        if (graphic) graphic->Color = kClear;
    t = 0.0f;
    isFadingToBlack = true;
    isFadingToClear = false;
}

void SceneFader::FadeOut() {
    t = 0.0f;
    isFadingToBlack = false;
    isFadingToClear = true;
}

void SceneFader::Update() {
    if (!isFadingToBlack && !isFadingToClear) return;
    if (eng::Runtime::HasCurrent()) eng::Runtime::Current().KeepAwake();
    const float dt = eng::Time::UnscaledDeltaTime();
    // Held for the whole loop: a completion handler may call FadeOut, which flips both flags. The
    // break then leaves the new fade to begin on the next Update.
    const bool toBlack = isFadingToBlack;
    // A copy: a completion handler may load a scene or change the list.
    const auto graphics = FadeGraphics;
    for (const auto& ref : graphics) {
        eng::Graphic* graphic = ref.Get();
        if (!graphic) continue;
        if (toBlack ? StepToBlack(*graphic, dt) : StepToClear(*graphic, dt)) break;
    }
}

bool SceneFader::StepToBlack(eng::Graphic& graphic, float dt) {
    // With one widget, a duration of 0.9 and frames of 0.09 s, t grows by 0.1 a step: opacity goes
    // 0, 0.1, 0.28, 0.50, 0.70, 0.85, 0.94, 0.98, so the eighth step ends the fade.
    graphic.Color = glm::mix(graphic.Color, destColor, std::clamp(t, 0.0f, 1.0f));
    if (t < 1.0f) t += dt / duration;
    if (graphic.Color.a < 0.95f) return false;
    graphic.Color = destColor;
    isFadingToBlack = false;
    FadeInCompleted.Raise();
    return true;
}

bool SceneFader::StepToClear(eng::Graphic& graphic, float dt) {
    graphic.Color = glm::mix(graphic.Color, kClear, std::clamp(t, 0.0f, 1.0f));
    if (t < 1.0f) t += dt / duration * 1.2f;
    if (graphic.Color.a > 0.05f) return false;
    graphic.Color = kClear;
    isFadingToClear = false;
    FadeOutCompleted.Raise();
    return true;
}
