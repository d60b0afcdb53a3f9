#pragma once
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/objects/Ref.h"
#include "engine/scene3d/Aabb.h"
#include "engine/scene3d/Layers.h"

namespace eng {

class BoxCollider;
class Camera;
class GameObject;

struct RaycastHit {
    Ref<BoxCollider> Collider;
    Ref<GameObject> Object;
    float Distance = 0.0f;
    glm::vec3 Point{0.0f};
};

// Ray casts, picks and line casts against the active box colliders.
class Physics {
public:
    static constexpr float INFINITE_DISTANCE = 1e30f;

    // The nearest hit along the ray within maxDistance on the layers of the mask.
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = INFINITE_DISTANCE,
                                             LayerMask mask = Layers::ALL);
    // Every hit, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = INFINITE_DISTANCE,
                                              LayerMask mask = Layers::ALL);
    // The first collider met going from a to b (line of sight is clear when there is none).
    static std::optional<RaycastHit> Linecast(const glm::vec3& a, const glm::vec3& b, LayerMask mask = Layers::ALL);
    // The nearest hit under a screen point seen through the camera (the main camera when null).
    static std::optional<RaycastHit> ScreenPick(const glm::vec2& screenPoint, const glm::vec2& screenSize,
                                                LayerMask mask = Layers::ALL, const Camera* camera = nullptr);
};

} // namespace eng
