#pragma once
#include <glm/glm.hpp>

#include "engine/objects/Component.h"

namespace eng {

// A simple particle effect as state: the back end spawns Rate particles a second at the object's position,
// each living Lifetime seconds, moving up at Speed and fading from StartColor to EndColor. Headless, only the
// state and the number of live particles are kept. A non-looping emitter stops emitting after Duration and
// reports IsAlive until its last particle is gone.
class ParticleEmitter : public Component {
public:
    float Rate = 20.0f;            // particles per second
    float Lifetime = 1.0f;         // seconds per particle
    float Duration = 1.0f;         // seconds of emission when not looping
    float Speed = 1.0f;
    float Size = 0.2f;
    bool IsLooping = false;
    bool PlayOnAwake = true;
    glm::vec4 StartColor{1.0f};
    glm::vec4 EndColor{1.0f, 1.0f, 1.0f, 0.0f};

    void Play();
    void Stop();                   // emission stops; live particles finish their lives
    bool IsPlaying() const { return isPlaying_; }
    bool IsAlive() const { return isPlaying_ || LiveParticles() > 0; }
    float Elapsed() const { return elapsed_; } // seconds since Play
    // Particles alive now, from the rate and the times (the same number the back end draws).
    int LiveParticles() const;

protected:
    void Awake() override;
    void Update() override;

private:
    bool isPlaying_ = false;
    float elapsed_ = 0.0f;
    float stoppedAt_ = -1.0f; // elapsed time when emission ended, -1 while emitting or never played
};

} // namespace eng
