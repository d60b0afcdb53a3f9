/*
 * Keeps a table of named states and moves the playing one, plus the one being faded out, forward
 * in time. Play and CrossFade fill the two slots, Advance moves both on, and the query methods
 * derive weight and phase from them. A non-empty previous name is what marks a running fade.
 */
#include "engine/scene3d/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/time/Time.h"

namespace eng {

void Animator::AddState(const AnimatorState& state) {
    for (auto& s : states_)
        if (s.Name == state.Name) {
            // Replacing in place keeps names unique, which Find relies on when it returns the
            // first match.
            s = state;
            return;
        }
    states_.push_back(state);
}

const AnimatorState* Animator::Find(const std::string& name) const {
    for (const auto& s : states_)
        if (s.Name == name) return &s;
    return nullptr;
}

bool Animator::HasState(const std::string& name) const { return Find(name) != nullptr; }

float Animator::StateLength(const std::string& name) const {
    const auto* s = Find(name);
    return s ? s->Length : 1.0f;
}

void Animator::Play(const std::string& name) {
    current_ = {name, 0.0f, false};
    previous_ = {};
    fadeDuration_ = fadeElapsed_ = 0.0f;
}

void Animator::CrossFade(const std::string& name, float fadeSeconds) {
    if (fadeSeconds <= 0.0f || current_.Name.empty()) {
        Play(name);
        return;
    }
    // During a fade the same name passes this test, and the state then restarts from 0 against its
    // own earlier time.
    if (name == current_.Name && !IsInTransition()) return;
    previous_ = current_;
    current_ = {name, 0.0f, false};
    fadeDuration_ = fadeSeconds;
    fadeElapsed_ = 0.0f;
}

float Animator::BlendWeight() const {
    if (!IsInTransition()) return 1.0f;
    // The divisor is above zero here, because CrossFade sends zero and negative times to Play,
    // which leaves no previous state.
    return std::clamp(fadeElapsed_ / fadeDuration_, 0.0f, 1.0f);
}

float Animator::NormalizedTime() const {
    const auto* s = Find(current_.Name);
    const float length = s ? s->Length : 1.0f;
    if (length <= 0.0f) return 1.0f;
    const float t = current_.Time / length;
    if (s && !s->Loop) return std::min(t, 1.0f);
    // A looping time keeps growing, so the phase is taken here: length 2 at time 5 gives 2.5 - 2 =
    // 0.5.
    return t - std::floor(t);
}

bool Animator::IsCurrentFinished() const {
    const auto* s = Find(current_.Name);
    return s && !s->Loop && current_.Time >= s->Length;
}

float Animator::GetFloat(const std::string& name) const {
    const auto it = floats_.find(name);
    return it == floats_.end() ? 0.0f : it->second;
}

bool Animator::GetBool(const std::string& name) const {
    const auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

bool Animator::ConsumeTrigger(const std::string& name) { return triggers_.erase(name) > 0; }

void Animator::AdvanceOne(Playing& playing, float dt, bool raiseFinished) {
    if (playing.Name.empty()) return;
    playing.Time += dt;
    const auto* s = Find(playing.Name);
    if (!s || s->Loop) return;
    if (playing.Time >= s->Length) {
        playing.Time = s->Length;
        // The time stays pinned at the end, so later frames come back here; the flag limits the
        // event to one, and a new play starts with it cleared.
        if (raiseFinished && !playing.FinishedRaised) {
            playing.FinishedRaised = true;
            StateFinished.Raise(playing.Name);
        }
    }
}

void Animator::Advance(float dt) {
    const float step = dt * Speed;
    if (IsInTransition()) {
        // Speed scales the fade as well: at Speed 2 a one-second fade takes half a second.
        fadeElapsed_ += step;
        AdvanceOne(previous_, step, false);
        if (fadeElapsed_ >= fadeDuration_) previous_ = {};
    }
    AdvanceOne(current_, step, true);
}

void Animator::Update() { Advance(Time::DeltaTime()); }

} // namespace eng
