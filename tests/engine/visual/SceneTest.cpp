/*
 * Tests the 3D half of the engine without a window, from meshes, collider queries and cameras to
 * animation, projectiles and particles. Apart from the mesh test, each test creates a Runtime
 * before any object, builds a small scene and checks its state, often after Step calls with chosen
 * times. Queries that need a screen are given its size by hand. The camera mode tests also read
 * config files from directories named by macros.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/scene3d/Animator.h"
#include "engine/scene3d/BoxCollider.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/Figure.h"
#include "engine/scene3d/CameraRig.h"
#include "engine/scene3d/Layers.h"
#include "engine/scene3d/Mesh.h"
#include "engine/scene3d/MountPoint.h"
#include "engine/scene3d/ParticleEmitter.h"
#include "engine/scene3d/Physics.h"
#include "engine/scene3d/Projectile.h"

using namespace eng;

namespace {

GameObject* Box(const char* name, glm::vec3 position, glm::vec3 size, const char* layer) {
    auto* o = GameObject::Create(name);
    o->localPosition = position;
    auto* c = o->AddComponent<BoxCollider>();
    c->Size = size;
    c->Layer = Layers::NameToLayer(layer);
    return o;
}

// A camera 10 units above the origin looking straight down.
Camera* TopCamera() {
    auto* o = GameObject::Create("Camera");
    o->localPosition = {0, 10, 0};
    // The up vector is -Z because the usual +Y lies along the view direction and would leave the
    // rotation undefined.
    o->localRotation = glm::quatLookAt(glm::vec3(0, -1, 0), glm::vec3(0, 0, -1));
    return o->AddComponent<Camera>();
}

const glm::vec2 kScreen(1280, 720);

} // namespace

TEST(Mesh, EveryShapeIsClosedOutwardAndShared) {
    const std::vector<std::shared_ptr<const Mesh>> shapes = {Mesh::Box({1, 2, 3}), Mesh::Cylinder(), Mesh::Cone(),
                                                             Mesh::Sphere(), Mesh::Plane(2, 2)};
    for (const auto& mesh : shapes) {
        ASSERT_FALSE(mesh->Indices.empty()) << mesh->Key;
        ASSERT_EQ(mesh->Indices.size() % 3, 0u) << mesh->Key;
        // The plane's own centre lies in its surface, where the dot product below would be 0 for a
        // correct triangle; 0.001 lower it is positive for an upward normal.
        const glm::vec3 centre = mesh->Bounds.Center() - glm::vec3(0, 0.001f, 0); // below the plane's surface
        for (size_t i = 0; i < mesh->Indices.size(); i += 3) {
            const glm::vec3 a = mesh->Vertices[mesh->Indices[i]].Position;
            const glm::vec3 b = mesh->Vertices[mesh->Indices[i + 1]].Position;
            const glm::vec3 c = mesh->Vertices[mesh->Indices[i + 2]].Position;
            // Points outward when the three corners run counter-clockwise seen from outside; its
            // length is twice the triangle's area, so a collapsed triangle has no direction to
            // check.
            const glm::vec3 normal = glm::cross(b - a, c - a);
            if (glm::length(normal) < 1e-6f) continue; // the sphere's poles
            ASSERT_GT(glm::dot(normal, (a + b + c) / 3.0f - centre), 0.0f) << mesh->Key << " triangle " << i / 3;
        }
    }
    // Compares pointers: asking again with the same size must return the very object held in
    // `shapes`, not an equal copy.
    EXPECT_EQ(Mesh::Box({1, 2, 3}), shapes[0]);
    EXPECT_NE(Mesh::Box({1, 2, 4}), shapes[0]);
    EXPECT_EQ(shapes[0]->Bounds.Size(), glm::vec3(1, 2, 3));
}

TEST(Physics, PickFindsTheNearestOrTheSquareUnderAFigureOnItsLayer) {
    Runtime runtime;
    auto* camera = TopCamera();
    Box("Square", {0, 0, 0}, {1.5f, 0.2f, 1.5f}, "ROOM");
    Box("Figure", {0, 1, 0}, {0.6f, 2.0f, 0.6f}, "RAYCAST");
    Box("Other", {3, 0, 0}, {1.5f, 0.2f, 1.5f}, "ROOM");
    const glm::vec2 centre = glm::vec2(camera->WorldToScreenPoint({0, 0, 0}, kScreen));

    struct Case {
        LayerMask mask;
        const char* expected;
    };
    // Both stand under the centre: the figure's top at y = 2 is 8 units from the camera, the
    // square's at 0.1 is 9.9 away. With all layers the figure wins; a mask without its layer lets
    // the ray through to the square.
    for (const Case& c : {Case{Layers::ALL, "Figure"}, Case{Layers::Mask({"ROOM"}), "Square"},
                          Case{Layers::Mask({"RAYCAST"}), "Figure"}, Case{Layers::Mask({"WALLS"}), nullptr}}) {
        const auto hit = Physics::ScreenPick(centre, kScreen, c.mask);
        if (!c.expected) {
            EXPECT_FALSE(hit);
            continue;
        }
        ASSERT_TRUE(hit) << c.expected;
        EXPECT_EQ(hit->Object->Name(), c.expected);
    }
    const glm::vec2 other = glm::vec2(camera->WorldToScreenPoint({3, 0, 0}, kScreen));
    EXPECT_EQ(Physics::ScreenPick(other, kScreen)->Object->Name(), "Other");
}

TEST(Physics, LineCastsAreBlockedOnlyByActiveCollidersOfTheMask) {
    Runtime runtime;
    auto* wall = Box("Wall", {0, 1, 0}, {0.2f, 2.0f, 3.0f}, "WALLS");
    const glm::vec3 a(-2, 1, 0), b(2, 1, 0);
    const auto blocked = Physics::Linecast(a, b, Layers::Mask({"WALLS"}));
    ASSERT_TRUE(blocked);
    // The wall is 0.2 thick around x = 0, so its near face is at -0.1, which is 1.9 from the start
    // at -2.
    EXPECT_NEAR(blocked->Distance, 1.9f, 1e-4f);
    EXPECT_NEAR(blocked->Point.x, -0.1f, 1e-4f);
    EXPECT_FALSE(Physics::Linecast(a, b, Layers::Mask({"ROOM", "ITEMS"})));
    EXPECT_FALSE(Physics::Linecast(a, {-1, 1, 0}, Layers::ALL)); // stops short of the wall
    wall->SetActive(false);
    EXPECT_FALSE(Physics::Linecast(a, b));
    wall->SetActive(true);
    EXPECT_TRUE(Physics::Linecast(a, b));
}

TEST(Camera, ScreenRayGoesBackThroughTheWorldPoint) {
    Runtime runtime;
    auto* o = GameObject::Create("Camera");
    o->localPosition = {2, 8, 6};
    o->localRotation = glm::quatLookAt(glm::normalize(glm::vec3(-2, -8, -6)), glm::vec3(0, 1, 0));
    auto* camera = o->AddComponent<Camera>();
    const glm::vec3 world(1, 0.5f, -1);
    const glm::vec3 screen = camera->WorldToScreenPoint(world, kScreen);
    EXPECT_GT(screen.z, 0.0f);
    const Ray ray = camera->ScreenPointToRay(glm::vec2(screen), kScreen);
    // The dot product gives the distance along the ray to the closest point, which holds only for
    // a unit Direction.
    const glm::vec3 closest = ray.PointAt(glm::dot(world - ray.Origin, ray.Direction));
    EXPECT_LT(glm::distance(closest, world), 1e-3f);
    // The screen centre looks along the camera's forward.
    const glm::vec3 centreDir = camera->ScreenPointToRay(kScreen * 0.5f, kScreen).Direction;
    EXPECT_GT(glm::dot(centreDir, o->Forward()), 0.9999f);
}

TEST(Animator, CrossFadeBlendsFromThePreviousStateOverTheFadeTime) {
    Runtime runtime;
    auto* animator = GameObject::Create("Figure")->AddComponent<Animator>();
    animator->AddState({"Idle", 1.0f, true});
    animator->AddState({"Walk", 0.8f, true});
    animator->AddState({"Death", 2.5f, false});
    animator->Play("Idle");
    runtime.Step(0.5f);
    animator->CrossFade("Walk", 0.25f);

    struct Frame {
        float dt;
        const char* previous;
        float weight;
    };
    // The weight is the time since the fade began over 0.25 s: 0.1 gives 0.4, 0.2 gives 0.8, and
    // 0.3 is held at 1, where the previous state's name becomes empty.
    for (const Frame& f : {Frame{0.1f, "Idle", 0.4f}, Frame{0.1f, "Idle", 0.8f}, Frame{0.1f, "", 1.0f}}) {
        runtime.Step(f.dt);
        EXPECT_EQ(animator->CurrentState(), "Walk");
        EXPECT_EQ(animator->PreviousState(), f.previous);
        EXPECT_NEAR(animator->BlendWeight(), f.weight, 1e-4f);
    }
    // The new state runs from the start of the fade, not from its end: three steps of 0.1 s.
    EXPECT_NEAR(animator->CurrentTime(), 0.3f, 1e-4f);

    animator->Speed = 2.0f;
    int finished = 0;
    animator->StateFinished.Add([&](const std::string& name) { finished += name == "Death"; });
    animator->Play("Death");
    EXPECT_FALSE(animator->IsInTransition());
    // The end comes after 1.25 s; the steps beyond it check that the time stays at the end and
    // that the event is not raised again.
    for (int i = 0; i < 20; ++i) runtime.Step(0.1f); // 2 s at double speed: past the 2.5 s state
    EXPECT_TRUE(animator->IsCurrentFinished());
    EXPECT_FLOAT_EQ(animator->NormalizedTime(), 1.0f);
    EXPECT_EQ(finished, 1);
}

TEST(Projectile, ArrivesWithoutPassingTheTargetAndReportsOnce) {
    Runtime runtime;
    auto* projectile = GameObject::Create("Arrow")->AddComponent<Projectile>();
    int arrivals = 0, arrivalFrame = 0;
    projectile->Arrived.Add([&] { ++arrivals; });
    // Three units at 12 per second take 0.25 s. A frame covers 0.8, so three frames reach 2.4 and
    // the fourth would reach 3.2: it must stop at 3 and report there.
    projectile->Launch({0, 1, 0}, {3, 1, 0}, 12.0f);
    for (int frame = 1; frame <= 8; ++frame) {
        runtime.Step(1.0f / 15.0f);
        EXPECT_LE(projectile->Owner()->Position().x, 3.0f);
        if (arrivals && !arrivalFrame) arrivalFrame = frame;
    }
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(arrivalFrame, 4);
    EXPECT_EQ(projectile->Owner()->Position(), glm::vec3(3, 1, 0));

    // A speed of 0 never covers the way, yet the launch has to count as arrived on the next step.
    // The handler stays attached, so the count goes from 1 to 2.
    projectile->Launch({0, 0, 0}, {5, 0, 0}, 0.0f);
    runtime.Step(1.0f / 15.0f);
    EXPECT_EQ(arrivals, 2);
}

TEST(MountPoint, TheItemsGripLandsOnTheHand) {
    Runtime runtime;
    auto* figure = GameObject::Create("Figure");
    figure->localPosition = {5, 0, 2};
    figure->localRotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    auto* hand = GameObject::Create("HandRight", figure);
    hand->localPosition = {0.4f, 1.0f, 0.0f};
    auto* sword = GameObject::Create("Sword");
    sword->localScale = glm::vec3(2.0f);
    auto* grip = GameObject::Create("Grip", sword);
    // Half a unit down the sword is a whole unit at its scale of 2; an offset that left out the
    // scale would miss the hand by half a unit.
    grip->localPosition = {0, -0.5f, 0};

    ASSERT_TRUE(MountPoint::Attach(sword, MountPoint::FindPoint(figure, "HandRight"),
                                   MountPoint::FindPoint(sword, "Grip")));
    EXPECT_EQ(sword->Parent(), hand);
    EXPECT_LT(glm::distance(grip->Position(), hand->Position()), 1e-4f);
    EXPECT_EQ(sword->localScale, glm::vec3(2.0f));
    // No Step runs before the check, so both positions must come from the present parent chain.
    figure->localPosition = {0, 0, 0}; // it follows the figure
    EXPECT_LT(glm::distance(grip->Position(), hand->Position()), 1e-4f);
    EXPECT_FALSE(MountPoint::Attach(sword, nullptr));
}

TEST(CameraRig, ModeConfigsGiveTheViewAndItsLimits) {
    Runtime runtime;
    auto* rig = GameObject::Create("Camera")->AddComponent<CameraRig>();
    EXPECT_EQ(rig->LoadModes(std::string(DEEPWARD_TEST_DIR) + "/cameras"), 2);
    EXPECT_FALSE(rig->SetMode(9));
    ASSERT_TRUE(rig->SetMode(1));
    // The config is reached through the current mode, so the mode is set once to get at it and
    // again once the section is chosen, before its values are checked.
    rig->CurrentConfig()->UseSection("GameConfig");
    ASSERT_TRUE(rig->SetMode(1));
    EXPECT_FLOAT_EQ(rig->Distance, 14.0f);

    // Limits are the centre plus or minus half the size, the second component standing for z: x up
    // to 20 + 5 = 25, z up to -10 + 3 = -7.
    rig->CurrentConfig()->SetVector2("MapSize", {10, 6});
    rig->CurrentConfig()->SetVector2("MapCenter", {20, -10});
    rig->Input.Zoom(5.0f);      // far past the nearest allowed distance
    rig->Input.Move({100, 0});  // far past the right edge of the map
    runtime.Step(0.1f);
    EXPECT_FLOAT_EQ(rig->Distance, 6.0f);
    EXPECT_FLOAT_EQ(rig->Focus.x, 25.0f);
    EXPECT_FLOAT_EQ(rig->Focus.z, -7.0f);
    // The camera looks at the focus from the configured distance.
    const glm::vec3 toFocus = rig->Focus - rig->Owner()->Position();
    EXPECT_NEAR(glm::length(toFocus), 6.0f, 1e-4f);
    EXPECT_GT(glm::dot(glm::normalize(toFocus), rig->Owner()->Forward()), 0.9999f);

    auto* hero = GameObject::Create("Hero");
    hero->localPosition = {2, 0, -3};
    ASSERT_TRUE(rig->SetMode(2));
    rig->Target = hero;
    runtime.Step(0.1f);
    EXPECT_LT(glm::distance(rig->Focus, glm::vec3(2, 0, -3)), 1e-4f);
    EXPECT_FLOAT_EQ(rig->Pitch, 35.0f);
}

TEST(Figure, PosesFollowTheAnimatorStates) {
    Runtime runtime;
    GameObject* figure = Figure::Build({});
    GameObject* hand = figure->FindDescendant("HandRight");
    GameObject* head = figure->FindDescendant("Head");
    ASSERT_TRUE(hand && head && figure->FindDescendant("HandLeft"));
    auto* animator = figure->GetComponent<Animator>();
    runtime.Step(0.1f);
    const glm::vec3 handAtRest = hand->Position(), headAtRest = head->Position();

    animator->Play("Attack");
    for (int i = 0; i < 4; ++i) runtime.Step(0.1f); // half way: the arm is raised high and forward
    EXPECT_GT(hand->Position().y, headAtRest.y - 0.3f);
    // Forward is -Z here, so a smaller z means the hand has moved to the front.
    EXPECT_LT(hand->Position().z, handAtRest.z);

    animator->Play("Death");
    for (int i = 0; i < 30; ++i) runtime.Step(0.1f);
    EXPECT_LT(head->Position().y, 0.5f);

    // Halfway through a cross-fade the pose is halfway between the two states' poses.
    const auto walk = Figure::PoseOf("Walk", 0.2f, 0.8f), idle = Figure::PoseOf("Idle", 0.0f, 2.0f);
    // Blending gives idle + (walk - idle) / 2, which equals half of walk's swing only when idle
    // has a swing of 0; the check relies on that as well.
    EXPECT_FLOAT_EQ(Figure::Blend(idle, walk, 0.5f).LegSwing, walk.LegSwing * 0.5f);
}

TEST(CameraRig, ShippedModeConfigsHaveTheGameSection) {
    Runtime runtime;
    auto* rig = GameObject::Create("Camera")->AddComponent<CameraRig>();
    ASSERT_EQ(rig->LoadModes(std::string(DEEPWARD_DEFAULT_ASSETS_DIR) + "/Cameras"), 2);
    for (int mode : {1, 2}) {
        ASSERT_TRUE(rig->Config(mode)) << mode;
        rig->Config(mode)->UseSection("GameConfig");
        // The fallback of 0 fails the check, so a missing entry cannot pass for a configured one.
        EXPECT_GT(rig->Config(mode)->GetFloat("Distance", 0.0f), 0.0f) << mode;
    }
}

TEST(ParticleEmitter, EmitsForItsDurationAndLivesUntilItsLastParticle) {
    Runtime runtime;
    auto* emitter = GameObject::Create("Sparks")->AddComponent<ParticleEmitter>(); // plays on awake
    emitter->Rate = 10.0f;
    emitter->Lifetime = 0.5f;
    emitter->Duration = 1.0f;
    struct Frame {
        float at;
        bool playing, alive;
        int live;
    };
    // The steps add up in float, so the loop stops 0.0001 early rather than run one frame too many
    // from rounding.
    float now = 0.0f;
    // At 10 a second and 0.5 s of life no more than 5 are alive at once. At 1.2 the emission has
    // been over for 0.2 s and the 3 youngest remain; by 1.5 the last of them is gone, so 1.6 finds
    // none.
    for (const Frame& f : {Frame{0.2f, true, true, 2}, Frame{0.8f, true, true, 5}, Frame{1.2f, false, true, 3},
                           Frame{1.6f, false, false, 0}}) {
        while (now < f.at - 1e-4f) runtime.Step(0.1f), now += 0.1f;
        EXPECT_EQ(emitter->IsPlaying(), f.playing) << f.at;
        EXPECT_EQ(emitter->IsAlive(), f.alive) << f.at;
        EXPECT_EQ(emitter->LiveParticles(), f.live) << f.at;
    }
}
