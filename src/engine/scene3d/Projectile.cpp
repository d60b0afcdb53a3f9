/*
 * Flies an object in a straight line towards a stored target. Launch places it and resets the
 * flight state, then every Update moves it one step until it lies within ARRIVAL_DISTANCE and
 * Arrived is raised.
 */
#include "engine/scene3d/Projectile.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"

namespace eng {

void Projectile::Launch(const glm::vec3& from, const glm::vec3& to, float speed) {
    to_ = to;
    speed_ = speed;
    isFlying_ = true;
    hasArrived_ = false;
    Owner()->SetPosition(from);
    const glm::vec3 direction = to - from;
    if (IsFacingTravel && glm::length(direction) > 1e-6f) {
        // The up vector must not be parallel to the direction, so near-vertical flight uses Z in
        // place of Y.
        const glm::vec3 up = std::abs(glm::normalize(direction).y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
        Owner()->SetRotation(glm::quatLookAt(glm::normalize(direction), up));
    }
}

void Projectile::Update() {
    if (!isFlying_) return;
    if (Runtime::HasCurrent()) Runtime::Current().KeepAwake();
    const glm::vec3 position = Owner()->Position();
    const glm::vec3 toTarget = to_ - position;
    const float distance = glm::length(toTarget);
    // A projectile without speed lands at once instead of hanging in the air forever.
    const float step = speed_ > 0.0f ? speed_ * Time::DeltaTime() : distance;
    // A step of 0.2 with 0.15 left lands exactly on to_, which also keeps a zero distance out of
    // the division.
    const glm::vec3 next = step >= distance ? to_ : position + toTarget / distance * step;
    Owner()->SetPosition(next);
    if (glm::distance(next, to_) < ARRIVAL_DISTANCE) {
        // The flags settle before the event, so a handler may call Launch again and keep its new
        // flight.
        isFlying_ = false;
        hasArrived_ = true;
        Arrived.Raise();
    }
}

} // namespace eng
