/*
 * Runs a fade as a small state machine, one step per update: alpha climbs to 1, the clock reading
 * taken there times the hold, and isBlinkBack then turns the climb into a descent.
 */
#include "board/HighlightSearchEffect.h"

#include "engine/core/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"
#include "engine/scene3d/MeshComponent.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"

void HighlightSearchEffect::Awake() {
    if (auto* renderer = Owner()->GetComponentInChildren<eng::MeshComponent>(true)) {
        renderer->OwnMaterial();
        mr = renderer->SharedMaterial;
    }
    alpha = 0;
    isBlinkBack = false;
    ApplyAlpha();
}

void HighlightSearchEffect::Update() {
    const float step = eng::Time::DeltaTime() * BLINK_SPEED;
    // The runtime is kept awake only while alpha is moving, not during the hold.
    if ((alpha != 1.0f || isBlinkBack) && eng::Runtime::HasCurrent()) eng::Runtime::Current().KeepAwake();
    if (isBlinkBack) {
        alpha -= step;
        if (alpha <= 0) {
            alpha = 0;
            eng::Destroy(Owner());
        }
    } else if (alpha != 1.0f) {
        alpha += step;
        // Clamping to exactly 1 matters, because the comparisons with 1.0f recognise the hold by
        // it.
        if (alpha >= 1.0f) {
            alpha = 1.0f;
            reachedMaxTime = eng::Clock::MonotonicTicks();
        }
    } else if (eng::Clock::MonotonicTicks() - reachedMaxTime >= HOLD_TICKS) {
        isBlinkBack = true;
    }
    ApplyAlpha();
}

void HighlightSearchEffect::ApplyAlpha() {
    if (mr) mr->Color = {1.0f, 1.0f, 1.0f, alpha};
}
