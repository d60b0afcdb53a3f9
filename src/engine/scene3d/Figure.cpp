/*
 * Builds a simple jointed figure from primitive meshes and poses it from formulas instead of
 * stored keyframes. Build creates the part tree, fills an Animator with states and adds the
 * Figure, whose Awake looks the parts up by name. After that, LateUpdate reads the animator's
 * state and time, computes a pose with PoseOf, blends in the outgoing state's pose during a fade,
 * and writes the result to the parts. The part names and state names are the links between these
 * steps and must match on both sides.
 */
#include "engine/scene3d/Figure.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/scene3d/Animator.h"
#include "engine/scene3d/MeshComponent.h"

namespace eng {

namespace {

GameObject* Part(const char* name, GameObject* parent, glm::vec3 position, std::shared_ptr<const Mesh> mesh,
                 const std::string& material) {
    auto* o = GameObject::Create(name, parent);
    o->localPosition = position;
    // Without a mesh the part is a bare transform, used for pivots and attachment points.
    if (mesh) o->AddComponent<MeshComponent>(std::move(mesh), MaterialLibrary::Instance().Get(material));
    return o;
}

// A limb hangs from a pivot object at its joint, so turning the pivot swings it.
GameObject* Limb(const char* name, GameObject* parent, glm::vec3 joint, float length, float radius,
                 const std::string& material) {
    auto* pivot = Part(name, parent, joint, nullptr, material);
    Part("Mesh", pivot, {0, -length * 0.5f, 0}, Mesh::Cylinder(radius, length, 8), material);
    return pivot;
}

// A hanging limb swung forward (towards -Z) by positive degrees.
glm::quat Swing(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(1, 0, 0)); }
// An upright body leaning forward by positive degrees.
glm::quat LeanForward(float degrees) { return glm::angleAxis(glm::radians(-degrees), glm::vec3(1, 0, 0)); }

// Eases in and out with zero slope at both ends: 0.25 gives 0.0625 * 2.5, about 0.156. The clamp
// lets callers pass a phase that has not begun or is already over.
float Smooth(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

} // namespace

GameObject* Figure::Build(const FigureLook& look, GameObject* parent) {
    const float h = look.Height, w = look.Width;
    // The shares add up to 0.98 of the height: at height 2 the legs take 0.9, the body 0.7 and the
    // head 0.36.
    const float legLength = h * 0.45f, bodyHeight = h * 0.35f, headSize = h * 0.18f;
    auto* top = GameObject::Create(look.Name, parent);
    // Poses turn this inner node, which leaves the top object's own transform free for placing and
    // steering the figure.
    auto* root = Part("Pose", top, {0, 0, 0}, nullptr, look.BodyMaterial);
    Part("Body", root, {0, legLength + bodyHeight * 0.5f, 0}, Mesh::Cylinder(w * 0.35f, bodyHeight, 12),
         look.BodyMaterial);
    auto* head = Part("Head", root, {0, legLength + bodyHeight + headSize * 0.5f, 0}, Mesh::Sphere(headSize * 0.5f),
                      look.HeadMaterial);
    if (look.HasHat) Part("Hat", head, {0, headSize * 0.6f, 0}, Mesh::Cone(headSize * 0.55f, headSize), look.HatMaterial);
    const float shoulder = legLength + bodyHeight * 0.95f, armLength = bodyHeight * 1.05f;
    for (const float side : {-1.0f, 1.0f}) {
        auto* arm = Limb(side < 0 ? "ArmLeft" : "ArmRight", root, {side * w * 0.5f, shoulder, 0}, armLength, w * 0.09f,
                         look.LimbMaterial);
        // A child of the arm pivot at the arm's far end, so it follows the swing.
        Part(side < 0 ? "HandLeft" : "HandRight", arm, {0, -armLength, 0}, nullptr, look.LimbMaterial);
        // Hips sit one leg length up, which brings the lower end of the legs to y = 0.
        Limb(side < 0 ? "LegLeft" : "LegRight", root, {side * w * 0.18f, legLength, 0}, legLength, w * 0.12f,
             look.LimbMaterial);
    }
    auto* animator = top->AddComponent<Animator>();
    animator->AddState({"Idle", 2.0f, true});
    animator->AddState({"Walk", 0.8f, true});
    animator->AddState({"Hit", 0.5f, false});
    animator->AddState({"Block", 0.6f, false});
    animator->AddState({"Death", 2.5f, false});
    animator->AddState({"Attack", 0.8f, false});
    animator->Play("Idle");
    // Added last, so that the parts and the Animator exist by the time Awake looks for them.
    top->AddComponent<Figure>();
    return top;
}

// A pure function of state and time, so two states can be evaluated side by side for a fade. Any
// name not tested below takes the last branch, which is where "Attack" gets its pose.
Figure::Pose Figure::PoseOf(const std::string& state, float time, float length) {
    Pose p;
    // The unclamped cycle lets the sine repeat for looping states, whose time runs on past the
    // length; one-shot states use u, which stops at 1.
    const float cycle = length > 0.0f ? time / length : 0.0f;
    const float u = std::clamp(cycle, 0.0f, 1.0f);
    const float wave = std::sin(cycle * glm::two_pi<float>());
    if (state == "Idle") {
        p.Bob = 0.015f * wave;
    } else if (state == "Walk") {
        p.ArmSwing = 30.0f * wave;
        p.LegSwing = 30.0f * wave;
        // The absolute value gives two rises per cycle, one for each step.
        p.Bob = 0.04f * std::abs(wave);
    } else if (state == "Hit") {
        // Half a sine wave leaves the rest pose and returns to it, with the full 20 degrees of
        // backward lean at mid-time.
        p.Lean = -20.0f * std::sin(u * glm::pi<float>());
    } else if (state == "Block") {
        const float up = std::sin(u * glm::pi<float>());
        p.LeftArm = p.RightArm = 80.0f * up;
    } else if (state == "Death") {
        // The fall takes the first 60% and the sinking the rest: for a length of 2.5 that is 1.5
        // s, then 1 s.
        p.Fall = 90.0f * Smooth(u / 0.6f);
        p.Bob = -0.1f * Smooth((u - 0.6f) / 0.4f);
    } else {
        // Wind up over the first half, strike over the next quarter, recover.
        p.RightArm = u < 0.5f ? 150.0f * Smooth(u / 0.5f) : 150.0f - 170.0f * Smooth((u - 0.5f) / 0.25f);
        // The strike has reached 150 - 170 = -20 degrees at u = 0.75, so recovery starts from
        // there and ends at 0 without a jump.
        if (u > 0.75f) p.RightArm = -20.0f * (1.0f - Smooth((u - 0.75f) / 0.25f));
        p.Lean = u < 0.5f ? -5.0f * Smooth(u / 0.5f) : 10.0f * std::sin((u - 0.5f) * 2.0f * glm::pi<float>());
    }
    return p;
}

Figure::Pose Figure::Blend(const Pose& a, const Pose& b, float w) {
    const auto mix = [w](float x, float y) { return x + (y - x) * w; };
    // Filled by position, so the order here must match the order of the fields in Pose.
    return {mix(a.ArmSwing, b.ArmSwing), mix(a.LeftArm, b.LeftArm), mix(a.RightArm, b.RightArm),
            mix(a.LegSwing, b.LegSwing), mix(a.Lean, b.Lean),         mix(a.Fall, b.Fall),
            mix(a.Bob, b.Bob)};
}

void Figure::Awake() {
    GameObject* o = Owner();
    animator_ = o->GetComponent<Animator>();
    root_ = o->FindChild("Pose");
    // Without the "Pose" node the part pointers stay unset, and Apply returns early on the same
    // condition.
    if (!root_) return;
    body_ = root_->FindChild("Body");
    head_ = root_->FindChild("Head");
    armLeft_ = root_->FindChild("ArmLeft");
    armRight_ = root_->FindChild("ArmRight");
    legLeft_ = root_->FindChild("LegLeft");
    legRight_ = root_->FindChild("LegRight");
    // The rest positions are stored once because Bob is an offset from them; adding it to the
    // current position would make the parts drift frame by frame.
    if (body_) bodyRest_ = body_->localPosition;
    if (head_) headRest_ = head_->localPosition;
}

void Figure::Apply(const Pose& p) {
    if (!root_) return;
    // The lean acts first, about X, and the fall then tips the leaned figure about Z. The pivot is
    // the node's origin at foot level, and 90 degrees lays the upright body towards -X.
    root_->localRotation = glm::angleAxis(glm::radians(p.Fall), glm::vec3(0, 0, 1)) * LeanForward(p.Lean);
    if (body_) body_->localPosition = bodyRest_ + glm::vec3(0, p.Bob, 0);
    if (head_) head_->localPosition = headRest_ + glm::vec3(0, p.Bob, 0);
    // Opposite signs move each arm against the leg on its own side, as in a natural walk, while
    // LeftArm and RightArm add a separate raise.
    if (armLeft_) armLeft_->localRotation = Swing(-p.ArmSwing + p.LeftArm);
    if (armRight_) armRight_->localRotation = Swing(p.ArmSwing + p.RightArm);
    if (legLeft_) legLeft_->localRotation = Swing(p.LegSwing);
    if (legRight_) legRight_->localRotation = Swing(-p.LegSwing);
}

void Figure::LateUpdate() {
    // The cached pointer can outlast the component's use, so its destroyed flag is checked each
    // frame.
    if (!animator_ || animator_->IsDestroyed()) return;
    const auto& a = *animator_;
    Pose pose = PoseOf(a.CurrentState(), a.CurrentTime(), a.StateLength(a.CurrentState()));
    // The outgoing pose comes first, so weight 0 shows it unchanged and weight 1 shows the current
    // one.
    if (a.IsInTransition())
        pose = Blend(PoseOf(a.PreviousState(), a.PreviousTime(), a.StateLength(a.PreviousState())), pose,
                     a.BlendWeight());
    Apply(pose);
    // Breathing at rest is an idle loop; every other pose change asks for frames.
    if ((a.IsInTransition() || a.CurrentState() != "Idle") && Runtime::HasCurrent()) Runtime::Current().KeepAwake();
}

} // namespace eng
