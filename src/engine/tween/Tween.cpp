/*
 * Animates values through state shared by a Tween handle and the engine's list. Make registers the
 * state at once and the chained setters then edit it in place. Step advances the tweens, calls
 * their setters and completions, and finally drops the ended ones. Cancel and Complete mark the
 * state, and the list lets go of it in a later Step.
 */
#include "engine/tween/Tween.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/time/Time.h"

namespace eng {

Tween Tween::Make(float seconds, std::function<void(float)> apply) {
    auto state = std::make_shared<TweenState>();
    state->duration = std::max(0.0f, seconds);
    state->apply = std::move(apply);
    // Step skips tweens made in the current frame, which leaves time for the chained setters to
    // take effect.
    state->frame = Time::FrameCount();
    TweenEngine::Current().Add(state);
    return Tween(state);
}

Tween& Tween::SetEase(Ease ease) {
    if (state_) state_->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (state_) state_->delay = std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
    if (state_) state_->unscaled = unscaled;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> done) {
    if (state_) state_->onComplete = std::move(done);
    return *this;
}

Tween& Tween::SetOwner(const Object* owner) {
    if (state_ && owner) {
        state_->hasOwner = true;
        // Held weakly, so the tween can see the owner's end without prolonging its life.
        state_->owner = owner->LifeToken();
    }
    return *this;
}

void Tween::Cancel() {
    if (state_) state_->cancelled = true;
}

void Tween::Complete() {
    if (!IsRunning()) return;
    // Set before the callbacks, so a Complete called from inside them returns at once.
    state_->finished = true;
    if (state_->apply) state_->apply(1.0f);
    if (state_->onComplete) state_->onComplete();
}

bool Tween::IsRunning() const {
    return state_ && !state_->cancelled && !state_->finished && !(state_->hasOwner && state_->owner.expired());
}

float Tween::Progress() const {
    if (!state_) return 0.0f;
    if (state_->finished) return 1.0f;
    if (state_->duration <= 0.0f) return state_->elapsed >= state_->delay ? 1.0f : 0.0f;
    // Elapsed time includes the delay: delay 0.5, duration 2 and elapsed 1.5 give 0.5.
    return std::clamp((state_->elapsed - state_->delay) / state_->duration, 0.0f, 1.0f);
}

TweenEngine& TweenEngine::Current() { return Runtime::Current().GetTweens(); }

void TweenEngine::Add(std::shared_ptr<TweenState> tween) { tweens_.push_back(std::move(tween)); }

void TweenEngine::Step(float deltaTime, float unscaledDeltaTime) {
    const int64_t frame = Time::FrameCount();
    // The copy also keeps each state alive if a callback calls Clear, which empties the list
    // during this loop.
    const auto running = tweens_;  // completions may start new tweens
    for (const auto& t : running) {
        if (t->cancelled || t->finished || t->frame >= frame) continue;
        if (t->hasOwner && t->owner.expired()) {
            t->cancelled = true;
            continue;
        }
        t->elapsed += t->unscaled ? unscaledDeltaTime : deltaTime;
        if (t->elapsed < t->delay) continue;
        const float progress = t->duration > 0.0f ? (t->elapsed - t->delay) / t->duration : 1.0f;
        const bool done = progress >= 1.0f;
        if (t->apply) t->apply(done ? 1.0f : ApplyEase(t->ease, progress));
        // The setter may have cancelled the tween just now; then the completion must not run.
        if (done && !t->cancelled) {
            t->finished = true;
            if (t->onComplete) t->onComplete();
        }
    }
    // Removal waits until the loop is over and also collects tweens ended through their handles.
    std::erase_if(tweens_, [](const auto& t) { return t->cancelled || t->finished; });
}

size_t TweenEngine::Count() const {
    return std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return !t->cancelled && !t->finished; });
}

void TweenEngine::Clear() {
    // The flag reaches handles that outlive the list and a Step still going through its copy.
    for (auto& t : tweens_) t->cancelled = true;
    tweens_.clear();
}

} // namespace eng
