#pragma once
#include <glm/glm.hpp>

#include "engine/events/Event.h"
#include "engine/objects/Component.h"

namespace eng {

// Moves its object from one point to another at a fixed speed (scaled time) and reports the arrival once.
// The object never passes the target, whatever the frame time.
class Projectile : public Component {
public:
    static constexpr float ARRIVAL_DISTANCE = 0.1f;

    Event<> Arrived;
    bool IsFacingTravel = false; // turn the object to look along its flight (arrows)

    void Launch(const glm::vec3& from, const glm::vec3& to, float speed);
    bool IsFlying() const { return isFlying_; }
    bool HasArrived() const { return hasArrived_; }
    const glm::vec3& Target() const { return to_; }
    float Speed() const { return speed_; }

protected:
    void Update() override;

private:
    glm::vec3 to_{0.0f};
    float speed_ = 0.0f;
    bool isFlying_ = false;
    bool hasArrived_ = false;
};

} // namespace eng
