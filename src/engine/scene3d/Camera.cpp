/*
 * Maps world points to pixels and pixels back to rays through the view and projection matrices,
 * and picks the main camera. Both directions build the same matrices from the owner's transform
 * and the screen size, so a caller must pass the same size to each for the results to agree.
 */
#include "engine/scene3d/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"

namespace eng {

glm::mat4 Camera::ViewMatrix() const { return glm::inverse(Owner()->WorldMatrix()); }

glm::mat4 Camera::ProjectionMatrix(float aspect) const {
    // A zero or negative aspect falls back to a square view.
    return glm::perspective(glm::radians(FieldOfView), aspect > 0.0f ? aspect : 1.0f, NearClip, FarClip);
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world, const glm::vec2& screenSize) const {
    const glm::vec4 view = ViewMatrix() * glm::vec4(world, 1.0f);
    const glm::vec4 clip = ProjectionMatrix(screenSize.x / screenSize.y) * view;
    // Points level with the camera have w near 0; the floor keeps the division finite.
    const float w = std::abs(clip.w) > 1e-12f ? clip.w : 1e-12f;
    const glm::vec2 ndc(clip.x / w, clip.y / w);
    // Pixel y grows downwards, hence the flip: NDC (0, 0.5) on 800 x 600 gives (400, 150).
    return {(ndc.x + 1.0f) * 0.5f * screenSize.x, (1.0f - ndc.y) * 0.5f * screenSize.y, -view.z};
}

Ray Camera::ScreenPointToRay(const glm::vec2& p, const glm::vec2& screenSize) const {
    const glm::vec2 ndc(p.x / screenSize.x * 2.0f - 1.0f, 1.0f - p.y / screenSize.y * 2.0f);
    const glm::mat4 inverse = glm::inverse(ProjectionMatrix(screenSize.x / screenSize.y) * ViewMatrix());
    glm::vec4 nearPoint = inverse * glm::vec4(ndc, -1.0f, 1.0f);
    glm::vec4 farPoint = inverse * glm::vec4(ndc, 1.0f, 1.0f);
    // Unprojected points are homogeneous, and subtracting them gives a direction only after
    // dividing by w.
    nearPoint /= nearPoint.w;
    farPoint /= farPoint.w;
    return {glm::vec3(nearPoint), glm::normalize(glm::vec3(farPoint - nearPoint))};
}

Camera* Camera::Main() { return World::HasCurrent() ? MainOf(World::Current().FindObjectsOfType<Camera>()) : nullptr; }

Camera* Camera::MainOf(std::span<Camera* const> cameras) {
    Camera* best = nullptr;
    for (Camera* c : cameras)
        if (c->IsActiveAndEnabled() && !c->IsOffscreen && (!best || c->Depth < best->Depth)) best = c;
    return best;
}

} // namespace eng
