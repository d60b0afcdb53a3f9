/*
 * Tracks a particle effect by time alone: elapsed_ runs on from Play, and stoppedAt_ marks when
 * emission ended, so the live count can be computed without storing particles.
 */
#include "engine/scene3d/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/time/Time.h"

namespace eng {

void ParticleEmitter::Awake() {
    if (PlayOnAwake) Play();
}

void ParticleEmitter::Play() {
    isPlaying_ = true;
    elapsed_ = 0.0f;
    stoppedAt_ = -1.0f;
}

void ParticleEmitter::Stop() {
    if (!isPlaying_) return;
    isPlaying_ = false;
    stoppedAt_ = elapsed_;
}

int ParticleEmitter::LiveParticles() const {
    if (stoppedAt_ < 0.0f && !isPlaying_) return 0;
    const float emitEnd = isPlaying_ ? elapsed_ : stoppedAt_;
    // Particles born before this moment have died. With Rate 20, Lifetime 1, emission ended at 1
    // and elapsed 1.5, births from 0.5 to 1 remain: 10 particles.
    const float emitStart = std::max(0.0f, elapsed_ - Lifetime);
    const float window = emitEnd - emitStart;
    return window > 0.0f ? static_cast<int>(std::ceil(window * Rate)) : 0;
}

void ParticleEmitter::Update() {
    if (!isPlaying_ && stoppedAt_ < 0.0f) return;
    elapsed_ += Time::DeltaTime();
    // A looping emitter (a flame) is an idle loop; a burst and the fading of stopped particles ask for frames.
    if (!IsLooping || !isPlaying_) {
        if (!IsAlive()) stoppedAt_ = -1.0f;
        else if (Runtime::HasCurrent()) Runtime::Current().KeepAwake();
    }
    if (isPlaying_ && !IsLooping && elapsed_ >= Duration) {
        isPlaying_ = false;
        // Uses Duration, not elapsed_, so a long frame does not lengthen the emission.
        stoppedAt_ = Duration;
    }
}

} // namespace eng
