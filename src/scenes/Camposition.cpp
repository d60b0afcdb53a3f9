/*
 * Eases a camera towards a chosen position while turning it to a point. The ChangePos methods only
 * set destiny and punto; Update does the moving.
 */
#include "scenes/Camposition.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/objects/GameObject.h"

glm::vec3 Camposition::PositionOf(const eng::Ref<eng::GameObject>& object, glm::vec3 fallback) {
    return object ? object->Position() : fallback;
}

void Camposition::Start() {
    destiny = PositionOf(position1, Owner()->Position());
    punto = PositionOf(charact, punto);
}

void Camposition::ChangePos1() {
    destiny = PositionOf(position2, destiny);
    punto = PositionOf(charact, punto);
}

void Camposition::ChangePos2() {
    destiny = PositionOf(position1, destiny);
    punto = PositionOf(charact, punto);
}

void Camposition::ChangePos3() {
    destiny = PositionOf(position3, destiny);
    if (charact) punto = charact->Position() + charact->Forward() * FRONT_DISTANCE;
}

void Camposition::Update() {
    eng::GameObject* camera = Owner();
    const glm::vec3 target = punto + glm::vec3(0.0f, 1.0f, 0.0f) * LOOK_HEIGHT;
    const glm::vec3 direction = target - camera->Position();
    // The squared length is tested, as normalizing a zero vector would give no usable direction.
    if (glm::dot(direction, direction) > 1e-8f)
        camera->SetRotation(glm::quatLookAt(glm::normalize(direction), glm::vec3(0.0f, 1.0f, 0.0f)));
    // With 10 units left this frame covers 1 and the next 0.9, so the camera slows as it arrives.
    camera->SetPosition(camera->Position() + (destiny - camera->Position()) * FOLLOW_FACTOR);
}
