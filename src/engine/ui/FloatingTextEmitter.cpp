/*
 * Keeps a list of texts that rise and fade above an anchor object or a fixed point. Show adds one,
 * and Update moves them all on unscaled time, so they also run while play is paused.
 */
#include "engine/ui/FloatingTextEmitter.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"

namespace eng {

glm::vec3 FloatingTextEmitter::FloatingText::WorldPosition(float heightOffset) const {
    const glm::vec3 base = Anchor ? Anchor->Position() : AnchorPoint;
    return base + glm::vec3(0.0f, heightOffset + Rise, 0.0f);
}

void FloatingTextEmitter::Show(const std::string& text, const glm::vec4& color, float size, GameObject* anchor) {
    // Replaces earlier texts of the same anchor; texts without an anchor are left to pile up.
    if (IsReusingTexts && anchor)
        texts_.erase(std::remove_if(texts_.begin(), texts_.end(),
                                    [&](const FloatingText& t) { return t.Anchor.Get() == anchor; }),
                     texts_.end());
    FloatingText t;
    t.Value = text;
    t.Color = color;
    t.Size = size;
    t.Anchor = Ref<GameObject>(anchor);
    t.AnchorPoint = anchor ? anchor->Position() : Owner()->Position();
    t.Velocity = Speed;
    texts_.push_back(std::move(t));
}

void FloatingTextEmitter::Advance(float dt) {
    for (auto& t : texts_) {
        // Remembers the last position, so a text stays in place once its anchor is gone.
        if (t.Anchor) t.AnchorPoint = t.Anchor->Position();
        t.Age += dt;
        t.Velocity += VerticalAcceleration * AccelerationScale * dt;
        t.Rise += t.Velocity * dt;
        // With a stay of 1.0, a step of 0.3 that brings the age to 1.1 fades for only 0.1.
        const float fading = std::clamp(t.Age - StayDelay, 0.0f, dt); // only the part of dt past the stay
        // FadeSpeed counts in 255ths per second: 255 takes 1.0 off the alpha each second.
        t.Alpha -= FadeSpeed / 255.0f * fading;
    }
    texts_.erase(std::remove_if(texts_.begin(), texts_.end(), [](const FloatingText& t) { return t.Alpha <= 0.0f; }),
                 texts_.end());
}

void FloatingTextEmitter::Update() {
    Advance(Time::UnscaledDeltaTime());
    if (!texts_.empty() && Runtime::HasCurrent()) Runtime::Current().KeepAwake();
}

} // namespace eng
