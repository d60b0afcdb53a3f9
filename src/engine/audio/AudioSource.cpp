/*
 * Keeps the play state and volume fade of one sound source, and leaves the sound itself to
 * AudioSystem. Play, Pause and Stop only change flags and a counter, which AudioSystem copies to
 * the output at the next flush. Enabling registers the source and disabling removes it, while
 * Update advances the fade and notices the end of a clip.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Runtime.h"
#include "engine/time/Time.h"

namespace eng {

namespace {

float Eased(AudioSource::Ease ease, float t) {
    switch (ease) {
    // The formula gives about 0.001 at t = 0, so the end is pinned to exactly 0; halfway it has
    // reached only 0.031.
    case AudioSource::Ease::ExponentialIn: return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f));
    case AudioSource::Ease::ExponentialOut: return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
    case AudioSource::Ease::Linear: break;
    }
    return t;
}

} // namespace

void AudioSource::Awake() {
    if (PlayOnAwake) Play();
}

void AudioSource::OnEnable() { AudioSystem::Instance().Register(this); }

void AudioSource::OnDisable() {
    Stop();
    CancelFades();
    AudioSystem::Instance().Unregister(this);
}

void AudioSource::Play() {
    CancelFades();
    isPlaying_ = true;
    isPaused_ = false;
    // The flags look the same when a playing source is played again, so this count is what tells
    // the output to restart.
    ++playCount_;
}

void AudioSource::Pause() {
    if (isPlaying_) isPaused_ = true;
}

void AudioSource::UnPause() { isPaused_ = false; }

void AudioSource::Stop() {
    isPlaying_ = false;
    isPaused_ = false;
}

void AudioSource::PlayOneShot(const std::string& clip, float volumeScale) {
    if (!IsActiveAndEnabled()) return;
    AudioSystem::Instance().QueueOneShot(clip, Volume * volumeScale, Pitch);
}

void AudioSource::FadeTo(float target, float seconds, Ease ease, std::function<void()> onDone) {
    CancelFades();
    if (seconds <= 0.0f) {
        Volume = target;
        if (onDone) onDone();
        return;
    }
    fade_ = {true, Volume, target, seconds, 0.0f, ease, std::move(onDone)};
}

// Volume stays where the fade had brought it, and the pending onDone is dropped without being
// called.
void AudioSource::CancelFades() { fade_ = {}; }

void AudioSource::StepFade(float dt) {
    if (!fade_.IsRunning) return;
    fade_.Elapsed += dt;
    const float t = std::clamp(fade_.Elapsed / fade_.Duration, 0.0f, 1.0f);
    Volume = fade_.From + (fade_.To - fade_.From) * Eased(fade_.Curve, t);
    if (t >= 1.0f) {
        Volume = fade_.To;
        // The callback is moved out and the fade cleared first, so a callback that calls FadeTo
        // keeps its new fade.
        auto done = std::move(fade_.OnDone);
        fade_ = {};
        if (done) done();
    }
}

void AudioSource::Update() {
    StepFade(Time::UnscaledDeltaTime());
    // A volume ramp is heard, not seen: it keeps the window's frames coming while it runs.
    if (fade_.IsRunning && Runtime::HasCurrent()) Runtime::Current().KeepAwake();
    auto& output = AudioSystem::Instance().Output();
    if (isPlaying_ && !IsLooping && output.IsFinished(id_, playCount_)) Stop();
}

void AudioSource::LateUpdate() { AudioSystem::Instance().Flush(); }

} // namespace eng
