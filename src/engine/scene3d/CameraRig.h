#pragma once
#include <array>
#include <filesystem>
#include <map>

#include <glm/glm.hpp>

#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "engine/scene3d/CameraModeConfig.h"

namespace eng {

class GameObject;

// The camera's input: gestures and on-screen buttons ask for zoom, rotation and movement; the rig applies what
// was asked once a frame. The slots are the rig's own per-finger input with validity flags (a caller may test or
// clear them); Reset drops everything asked and clears the slots.
class CameraInput {
public:
    struct Slot {
        bool IsValid = false;
        glm::vec2 Value{0.0f};
    };
    static constexpr int SLOT_COUNT = 3;

    void Zoom(float amount) { zoom_ += amount; }           // > 0 comes closer
    void Rotate(const glm::vec2& degrees) { rotate_ += degrees; } // x turns around the target, y tilts
    void Move(const glm::vec2& amount) { move_ += amount; } // screen-aligned pan of the focus point
    void Reset();

    std::array<Slot, SLOT_COUNT> Slots{};
    float PendingZoom() const { return zoom_; }
    glm::vec2 PendingRotate() const { return rotate_; }
    glm::vec2 PendingMove() const { return move_; }
    // Hands over what was asked since the last call and forgets it.
    void Take(float& zoom, glm::vec2& rotate, glm::vec2& move);

private:
    float zoom_ = 0.0f;
    glm::vec2 rotate_{0.0f};
    glm::vec2 move_{0.0f};
};

// Places its camera object around a focus point by the current mode's config: at Distance from the focus,
// tilted down by Pitch and turned by Yaw (degrees), with input applied within the config's limits. With a
// Target, the focus follows it (FollowSharpness per second; 0 jumps). Runs in LateUpdate, after figures moved.
class CameraRig : public Component {
public:
    CameraInput Input;
    Ref<GameObject> Target;
    // Player input (gestures, camera buttons) moves the view only while set; callers check it before feeding
    // Input, and input that arrives anyway is dropped.
    bool IsInputEnabled = true;

    // Adds or replaces the config of its mode.
    void AddMode(const CameraModeConfig& config);
    // Reads every "*.json" in a folder as a mode; returns how many were read.
    int LoadModes(const std::filesystem::path& folder);
    CameraModeConfig* Config(int mode); // null when that mode is missing
    // Switches mode; the view keeps its focus and takes the new mode's distance and angles. False when missing.
    bool SetMode(int mode);
    int CurrentMode() const { return mode_; }
    CameraModeConfig* CurrentConfig() { return Config(mode_); }

    glm::vec3 Focus{0.0f};
    float Distance = 10.0f;
    float Pitch = 50.0f;
    float Yaw = 0.0f;

    // Applies the pending input and the follow step for dt seconds, then places the camera.
    void Apply(float dt);

protected:
    void LateUpdate() override;

private:
    void ClampToLimits(const CameraModeConfig& config);
    void PlaceCamera();

    std::map<int, CameraModeConfig> modes_;
    int mode_ = 0;
};

} // namespace eng
