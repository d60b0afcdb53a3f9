#include "engine/backend/sdl/WindowTestScene.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"

namespace eng {

void TestSpinner::Update() {
    if (elapsed_ >= seconds) return;
    const float step = std::min(Time::DeltaTime(), seconds - elapsed_);
    elapsed_ += step;
    GameObject* owner = Owner();
    owner->localRotation =
        glm::angleAxis(glm::two_pi<float>() * turnsPerSecond * step, glm::vec3(0, 1, 0)) * owner->localRotation;
    owner->localPosition.y += risePerSecond * step;
    Runtime::Current().KeepAwake();
}

void WindowTestScene::Build() {
    GameObject* spinner = GameObject::Create("Spinner");
    spinner->localPosition = {0.0f, 0.5f, 0.0f};
    spinner->AddComponent<TestSpinner>();
}

} // namespace eng
