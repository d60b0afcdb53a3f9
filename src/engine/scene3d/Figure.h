#pragma once
#include <string>

#include <glm/glm.hpp>

#include "engine/objects/Component.h"

namespace eng {

class Animator;
class GameObject;

// What a simple figure is made of: sizes and the library materials of its parts.
struct FigureLook {
    std::string Name = "Figure";
    float Height = 1.8f;              // feet to the top of the head
    float Width = 0.6f;               // shoulder width
    std::string BodyMaterial = "FigureBody";
    std::string HeadMaterial = "FigureHead";
    std::string LimbMaterial = "FigureLimb";
    bool HasHat = false;              // a cone on the head (casters)
    std::string HatMaterial = "FigureHat";
};

// A figure built from procedural meshes, standing on its object's origin and facing -Z: "Body", "Head",
// "ArmLeft"/"ArmRight" with "HandLeft"/"HandRight" mount points at their ends, "LegLeft"/"LegRight", an
// Animator with the common states and this pose component. Each frame the pose follows the animator: "Idle"
// breathes, "Walk" swings arms and legs, "Hit" flinches back, "Block" raises the arms, "Death" falls over, and
// any other state (attacks, spells) raises the right arm and strikes; cross-fades blend the two poses.
class Figure : public Component {
public:
    // Builds the figure's object tree under `parent` (a root when null) and returns its top object.
    static GameObject* Build(const FigureLook& look, GameObject* parent = nullptr);

    // The pose angles of one state at a time into it (degrees and units), for blending and tests.
    struct Pose {
        float ArmSwing = 0.0f;   // right arm forward (+), left arm opposite in a walk
        float LeftArm = 0.0f;    // extra forward angle of the left arm
        float RightArm = 0.0f;   // extra forward angle of the right arm
        float LegSwing = 0.0f;
        float Lean = 0.0f;       // forward (+) / back (-) around the feet
        float Fall = 0.0f;       // sideways, 90 lies flat
        float Bob = 0.0f;        // vertical offset of body and head
    };
    static Pose PoseOf(const std::string& state, float time, float length);
    static Pose Blend(const Pose& from, const Pose& to, float weight);

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void Apply(const Pose& pose);

    Animator* animator_ = nullptr;
    GameObject* root_ = nullptr; // leans and falls
    GameObject* body_ = nullptr;
    GameObject* head_ = nullptr;
    GameObject* armLeft_ = nullptr;
    GameObject* armRight_ = nullptr;
    GameObject* legLeft_ = nullptr;
    GameObject* legRight_ = nullptr;
    glm::vec3 bodyRest_{0.0f}, headRest_{0.0f};
};

} // namespace eng
