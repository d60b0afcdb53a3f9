/*
 * Turns its object with the camera each frame and sets its first child's material to zero colour
 * and alpha.
 */
#include "scenes/GlowPlaneOrient.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/objects/GameObject.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/MeshComponent.h"

void GlowPlaneOrient::Start() {
    // A camera assigned before Start is kept; the main camera is only the fallback.
    if (!m_Camera) m_Camera = eng::Camera::Main();
}

void GlowPlaneOrient::Update() {
    if (!m_Camera) return;
    const eng::GameObject* camera = m_Camera->Owner();
    Owner()->SetRotation(glm::quatLookAt(-camera->Forward(), camera->Up()));
    if (Owner()->ChildCount() == 0) return;
    if (auto* mesh = Owner()->Child(0)->GetComponent<eng::MeshComponent>()) mesh->OwnMaterial().Color = glm::vec4(0.0f);
}
