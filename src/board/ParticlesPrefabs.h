#pragma once
#include <glm/vec3.hpp>

#include <map>
#include <optional>
#include <string>

#include "engine/objects/Component.h"

namespace eng {
class GameObject;
}

// The game scene's cached access to the particle-effect templates by name.
class ParticlesPrefabs : public eng::Component {
public:
    static constexpr float PROJECTILE_SPEED = 12;  // the fast projectile speed

    // The live catalogue, or null outside a game scene.
    static ParticlesPrefabs* Instance();

    std::map<std::string, std::optional<std::string>> Particles;  // name -> template path; a miss stays cached

    std::optional<std::string> GetPrefab(const std::string& particleName);
    // Plays the particles at the visual's position; nothing without a visual. Failures are logged.
    eng::GameObject* CreateParticles(const std::string& particleName, eng::GameObject* visual);
    // Sends the particles from one point to another.
    eng::GameObject* CreateProjectileParticles(const std::string& particleName, const glm::vec3& sourcePosition,
                                               const glm::vec3& targetPositon);
    // Plays an event's particles (not cached) at the object's position.
    eng::GameObject* CreateEventParticles(const std::string& particleName, eng::GameObject* transform);

protected:
    void Awake() override;
    void OnDestroy() override;
};
