#pragma once
#include <glm/vec3.hpp>

#include <string>

#include "engine/events/Event.h"
#include "engine/objects/Component.h"

// A flying particle effect (a fire bolt, an arrow): it flies from one point to another without passing it, then
// leaves its explosion at the target, reports its arrival once and is gone.
class ParticleProjectile : public eng::Component {
public:
    static constexpr float SPEED_SLOW = 4, SPEED_MEDIUM = 7, SPEED_FAST = 12;  // units per second

    std::string ExplosionPrefab;  // template left at the target; empty for none
    bool IsArrow = false;         // turned to look along its flight

    // Raised once, when it reaches the target (before it is destroyed).
    eng::Event<> Arrived;

    // Starts the flight from its object's place at `positionFrom`.
    void Init(const glm::vec3& positionFrom, const glm::vec3& positionTo, float speed);
    // Leaves the explosion at the target (when one is set) and destroys the projectile.
    void CreateExplosion();

    bool IsInitialized() const { return isInitialized; }
    bool HasArrived() const { return hasArrived; }
    const glm::vec3& PositionTo() const { return positionTo; }
    float Speed() const { return speed; }

private:
    void OnArrived();

    glm::vec3 positionFrom{0.0f}, positionTo{0.0f};
    float speed = 0;
    bool isInitialized = false;
    bool hasArrived = false;
    bool isListening = false;
};
