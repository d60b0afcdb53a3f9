/*
 * Turns touch events into camera movement. The input handler keeps the fingers now held, and each
 * frame Update hands their positions to Step. Step compares them with those remembered from the
 * frame before, moves the owner through Pan and rescales orthographicSize; fingers beyond the
 * second have no effect.
 */
#include "scenes/TouchCamera.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/objects/GameObject.h"

void TouchCamera::Awake() {
    inputToken_ = eng::Runtime::Current().InputReceived.Add([this](const eng::InputEvent& e) {
        if (!e.IsPointer() || e.kind != eng::PointerKind::Touch) return;
        auto it = std::find_if(fingers_.begin(), fingers_.end(), [&](const auto& f) { return f.first == e.pointerId; });
        if (e.type == eng::InputEvent::Type::PointerUp) {
            if (it != fingers_.end()) fingers_.erase(it);
        } else if (it != fingers_.end()) {
            it->second = e.position;
        } else if (e.type == eng::InputEvent::Type::PointerDown) {
            fingers_.emplace_back(e.pointerId, e.position);
        }
    });
}

void TouchCamera::OnDestroy() {
    // The handler captures this object, so it must not outlive it; HasCurrent covers a teardown
    // with no runtime left.
    if (eng::Runtime::HasCurrent()) eng::Runtime::Current().InputReceived.Remove(inputToken_);
}

void TouchCamera::Update() {
    std::vector<glm::vec2> touches;
    for (const auto& f : fingers_) touches.push_back(f.second);
    Step(touches, static_cast<float>(eng::Runtime::Current().ScreenSize().y));
}

void TouchCamera::Pan(glm::vec2 oldPoint, glm::vec2 newPoint, float pixelHeight) {
    // The screen height spans 2 * orthographicSize world units: at size 5 and 720 pixels, a
    // 72-pixel drag moves the camera 1 unit.
    const glm::vec2 delta = (oldPoint - newPoint) * (2.0f * orthographicSize / pixelHeight);
    // Screen y grows downwards, the camera's up upwards.
    eng::GameObject* camera = Owner();
    camera->SetPosition(camera->Position() + camera->Right() * delta.x - camera->Up() * delta.y);
}

void TouchCamera::Step(const std::vector<glm::vec2>& touches, float pixelHeight) {
    if (pixelHeight <= 0.0f) return;
    if (touches.empty()) {
        oldTouchPositions = {};
        return;
    }
    if (touches.size() == 1) {
        // Skipped on the first frame after a two-finger touch, or the view would jump from one
        // finger to the other.
        if (oldTouchPositions[0] && !oldTouchPositions[1]) Pan(*oldTouchPositions[0], touches[0], pixelHeight);
        oldTouchPositions = {touches[0], std::nullopt};
        return;
    }
    const glm::vec2 vector = touches[0] - touches[1];
    const float distance = glm::length(vector);
    if (oldTouchPositions[0] && oldTouchPositions[1] && distance > 0.0f) {
        const glm::vec2 oldMid = (*oldTouchPositions[0] + *oldTouchPositions[1]) * 0.5f;
        Pan(oldMid, (touches[0] + touches[1]) * 0.5f, pixelHeight);
        // Fingers spreading from 100 to 200 pixels apart halve the size, 5 to 2.5, which zooms in.
        orthographicSize *= oldTouchDistance / distance;
    }
    oldTouchPositions = {touches[0], touches[1]};
    oldTouchVector = vector;
    oldTouchDistance = distance;
}
