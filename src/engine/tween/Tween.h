#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/objects/Object.h"
#include "engine/tween/Easing.h"

namespace eng {

// The shared state of one tween (see Tween).
struct TweenState {
    float duration = 0.0f;
    float delay = 0.0f;
    float elapsed = 0.0f;
    Ease ease = Ease::Linear;
    bool unscaled = false;
    bool cancelled = false;
    bool finished = false;
    int64_t frame = 0;  // the frame it was made in; it first moves on the next
    std::function<void(float)> apply;  // receives the eased progress
    std::function<void()> onComplete;
    bool hasOwner = false;
    std::weak_ptr<const void> owner;
};

// A value animation: from a start to an end value over some seconds, applied every frame through a setter.
//
//     eng::Tween::Value(0.0f, 1.0f, 0.35f, [this](float a) { alpha = a; })
//         .SetEase(eng::Ease::OutQuad).SetUnscaled().OnComplete([this] { Hide(); });
//
// Works for float, glm vectors and colours (glm::vec4), and quaternions (spherical). A tween starts moving on the
// frame after it is made; the last step applies the end value exactly, then the completion runs. A tween with an
// owner stops silently when the owner is destroyed. The handle is a cheap shared reference.
class Tween {
public:
    Tween() = default;

    template <class T>
    static Tween Value(T from, T to, float seconds, std::type_identity_t<std::function<void(const T&)>> apply) {
        return Make(seconds, [from, to, apply = std::move(apply)](float e) {
            if constexpr (std::is_same_v<T, glm::quat>)
                apply(glm::slerp(from, to, e));
            else
                apply(from + (to - from) * e);
        });
    }
    static Tween Float(float from, float to, float seconds, std::function<void(float)> apply) {
        return Make(seconds, [from, to, apply = std::move(apply)](float e) { apply(from + (to - from) * e); });
    }
    // A tween of the eased progress 0..1 itself.
    static Tween Progress(float seconds, std::function<void(float)> apply) { return Make(seconds, std::move(apply)); }

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    // Runs on unscaled time, so it moves while the time scale is 0.
    Tween& SetUnscaled(bool unscaled = true);
    Tween& OnComplete(std::function<void()> done);
    // Stops the tween silently once `owner` is destroyed.
    Tween& SetOwner(const Object* owner);

    // Stops where it is; the completion does not run.
    void Cancel();
    // Jumps to the end value and runs the completion.
    void Complete();
    bool IsRunning() const;
    // Linear progress 0..1 (after the delay).
    float Progress() const;

private:
    static Tween Make(float seconds, std::function<void(float)> apply);
    explicit Tween(std::shared_ptr<TweenState> state) : state_(std::move(state)) {}
    std::shared_ptr<TweenState> state_;
};

// The runtime's running tweens; stepped once per frame after the routines.
class TweenEngine {
public:
    static TweenEngine& Current();

    void Add(std::shared_ptr<TweenState> tween);
    void Step(float deltaTime, float unscaledDeltaTime);
    size_t Count() const;
    // Cancels every tween.
    void Clear();

private:
    std::vector<std::shared_ptr<TweenState>> tweens_;
};

} // namespace eng
