/*
 * Answers ray queries by testing the world box of each collider in BoxCollider::Active() whose
 * layer is in the mask. Linecast and ScreenPick only turn their input into a ray with a length
 * limit and pass it to Raycast.
 */
#include "engine/scene3d/Physics.h"

#include <algorithm>

#include "engine/objects/GameObject.h"
#include "engine/scene3d/BoxCollider.h"
#include "engine/scene3d/Camera.h"

namespace eng {

namespace {

RaycastHit MakeHit(BoxCollider* collider, const Ray& ray, float distance) {
    return {Ref<BoxCollider>(collider), Ref<GameObject>(collider->Owner()), distance, ray.PointAt(distance)};
}

} // namespace

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, LayerMask mask) {
    std::vector<RaycastHit> hits;
    for (BoxCollider* c : BoxCollider::Active()) {
        // A layer outside 0 to 31 has no bit, so such a collider is not hit even with Layers::ALL.
        if (!(Layers::Bit(c->Layer) & mask)) continue;
        if (const auto d = c->WorldBounds().Intersect(ray); d && *d <= maxDistance) hits.push_back(MakeHit(c, ray, *d));
    }
    // Stable, so equal distances keep the order of Active(); Raycast's strict comparison likewise
    // keeps the first of them.
    std::stable_sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return a.Distance < b.Distance; });
    return hits;
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask mask) {
    std::optional<RaycastHit> best;
    for (BoxCollider* c : BoxCollider::Active()) {
        if (!(Layers::Bit(c->Layer) & mask)) continue;
        const auto d = c->WorldBounds().Intersect(ray);
        if (d && *d <= maxDistance && (!best || *d < best->Distance)) best = MakeHit(c, ray, *d);
    }
    return best;
}

std::optional<RaycastHit> Physics::Linecast(const glm::vec3& a, const glm::vec3& b, LayerMask mask) {
    const float length = glm::distance(a, b);
    // Coinciding points give no direction, and the division below would yield NaN.
    if (length < 1e-12f) return std::nullopt;
    return Raycast(Ray{a, (b - a) / length}, length, mask);
}

std::optional<RaycastHit> Physics::ScreenPick(const glm::vec2& screenPoint, const glm::vec2& screenSize,
                                              LayerMask mask, const Camera* camera) {
    if (!camera) camera = Camera::Main();
    // Without a camera or a positive screen size there is no ray, hence no hit.
    if (!camera || screenSize.x <= 0.0f || screenSize.y <= 0.0f) return std::nullopt;
    return Raycast(camera->ScreenPointToRay(screenPoint, screenSize), camera->FarClip, mask);
}

} // namespace eng
