/*
 * Gathers camera requests and turns them once a frame into a focus, a distance and two angles,
 * from which the camera object is placed. LateUpdate calls Apply, which drains the input, changes
 * the view by the current mode's speeds, follows the target, clamps, and then positions the owner.
 * Without a config for the mode, the view values stay as they are but the camera is still placed.
 */
#include "engine/scene3d/CameraRig.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"

namespace eng {

void CameraInput::Reset() {
    zoom_ = 0.0f;
    rotate_ = move_ = glm::vec2(0.0f);
    Slots = {};
}

void CameraInput::Take(float& zoom, glm::vec2& rotate, glm::vec2& move) {
    zoom = zoom_;
    rotate = rotate_;
    move = move_;
    zoom_ = 0.0f;
    rotate_ = move_ = glm::vec2(0.0f);
}

void CameraRig::AddMode(const CameraModeConfig& config) { modes_.insert_or_assign(config.Mode, config); }

int CameraRig::LoadModes(const std::filesystem::path& folder) {
    int count = 0;
    // The error code makes a missing folder an empty listing, so the result is 0 and no exception
    // is thrown for it.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (entry.path().extension() != ".json") continue;
        if (auto config = CameraModeConfig::Load(entry.path())) {
            // Two files with the same Mode both count, but the later one read replaces the
            // earlier.
            AddMode(*config);
            ++count;
        }
    }
    return count;
}

CameraModeConfig* CameraRig::Config(int mode) {
    const auto it = modes_.find(mode);
    return it == modes_.end() ? nullptr : &it->second;
}

bool CameraRig::SetMode(int mode) {
    auto* config = Config(mode);
    if (!config) return false;
    mode_ = mode;
    // The present value is the fallback, so a key the mode leaves out carries over from the
    // previous view.
    Distance = config->GetFloat("Distance", Distance);
    Pitch = config->GetFloat("Pitch", Pitch);
    Yaw = config->GetFloat("Yaw", Yaw);
    ClampToLimits(*config);
    return true;
}

void CameraRig::ClampToLimits(const CameraModeConfig& c) {
    // std::clamp requires a lower bound no greater than the upper one, so each Min value must not
    // exceed its Max.
    Distance = std::clamp(Distance, c.GetFloat("MinDistance", 0.5f), c.GetFloat("MaxDistance", 1000.0f));
    Pitch = std::clamp(Pitch, c.GetFloat("MinPitch", -89.0f), c.GetFloat("MaxPitch", 89.0f));
    const auto size = c.GetVector2("MapSize");
    const auto centre = c.GetVector2("MapCenter");
    // The focus is bounded only when both keys are present. The second component is world z: size
    // [10, 8] around [0, 0] allows x from -5 to 5 and z from -4 to 4.
    if (size && centre) {
        const glm::vec2 half = glm::abs(*size) * 0.5f;
        Focus.x = std::clamp(Focus.x, centre->x - half.x, centre->x + half.x);
        Focus.z = std::clamp(Focus.z, centre->y - half.y, centre->y + half.y);
    }
}

void CameraRig::Apply(float dt) {
    auto* config = CurrentConfig();
    float zoom = 0.0f;
    glm::vec2 rotate(0.0f), move(0.0f);
    // Taken before the enabled check so that requests made while input is off are dropped and do
    // not burst out when it returns.
    Input.Take(zoom, rotate, move);
    if (!IsInputEnabled) zoom = 0.0f, rotate = move = glm::vec2(0.0f);
    if (config) {
        Distance -= zoom * config->GetFloat("ZoomSpeed", 10.0f);
        const float rotateSpeed = config->GetFloat("RotateSpeed", 1.0f);
        Yaw += rotate.x * rotateSpeed;
        Pitch += rotate.y * rotateSpeed;
        // Screen-aligned pan: x along the camera's right, y along its forward on the ground.
        const float yaw = glm::radians(Yaw);
        const glm::vec3 right(std::cos(yaw), 0.0f, -std::sin(yaw));
        const glm::vec3 forward(-std::sin(yaw), 0.0f, -std::cos(yaw));
        // Positive move.y pulls the focus towards the camera: at yaw 0, (0, 1) moves it along +Z.
        Focus += (right * move.x - forward * move.y) * config->GetFloat("MoveSpeed", 1.0f);
        if (auto* target = Target.Get(); target && config->GetBool("FollowTarget", true)) {
            const glm::vec3 goal = target->Position() + config->GetVector3("TargetOffset").value_or(glm::vec3(0.0f));
            const float sharpness = config->GetFloat("FollowSharpness", 0.0f);
            // The exponential makes the glide independent of frame rate, as two half steps cover
            // the same share as one whole step. Sharpness 5 over 0.1 s closes 1 - e^-0.5, about
            // 39% of the gap.
            const float t = sharpness <= 0.0f ? 1.0f : 1.0f - std::exp(-sharpness * dt);
            Focus += (goal - Focus) * t;
        }
        // Clamping comes after input and follow, so a target outside the map cannot drag the focus
        // past its bounds.
        ClampToLimits(*config);
    }
    PlaceCamera();
}

void CameraRig::PlaceCamera() {
    const float pitch = glm::radians(Pitch), yaw = glm::radians(Yaw);
    // Behind the focus (along +Z at yaw 0) and above it by the pitch.
    const glm::vec3 offset(std::sin(yaw) * std::cos(pitch), std::sin(pitch), std::cos(yaw) * std::cos(pitch));
    GameObject* self = Owner();
    self->SetPosition(Focus + offset * Distance);
    const glm::vec3 look = glm::normalize(-offset);
    // Looking almost straight down or up, beyond about 87 degrees, the usual up vector is nearly
    // parallel to the view and gives no stable orientation, so -Z takes its place.
    self->SetRotation(glm::quatLookAt(look, std::abs(look.y) > 0.999f ? glm::vec3(0, 0, -1) : glm::vec3(0, 1, 0)));
}

void CameraRig::LateUpdate() {
    const glm::vec4 before(Focus, Distance);
    const glm::vec2 angles(Yaw, Pitch);
    // Unscaled time keeps the follow speed unaffected by the game's time scale.
    Apply(Time::UnscaledDeltaTime());
    // Frames while the camera still glides towards its target or follows input.
    constexpr float STILL = 1e-4f;
    const bool moved = glm::any(glm::greaterThan(glm::abs(glm::vec4(Focus, Distance) - before), glm::vec4(STILL))) ||
                       glm::any(glm::greaterThan(glm::abs(glm::vec2(Yaw, Pitch) - angles), glm::vec2(STILL)));
    if (moved && Runtime::HasCurrent()) Runtime::Current().KeepAwake();
}

} // namespace eng
