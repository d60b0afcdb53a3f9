/*
 * Checks what SceneAdapter makes of a world: Collect walks it and fills a DrawScene with
 * instances, materials, lights and particles, while the adapter itself keeps the main camera and
 * the floating texts. Objects are made with GameObject::Create, which is not told a world, and are
 * then found in the fixture's runtime, so that runtime must exist before the first object. An
 * instance holds keys and not data: its material is an index into the scene's materials, and its
 * mesh is looked up with the adapter's Geometry.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/backend/sdl/SceneAdapter.h"
#include "engine/core/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/platform/QualitySettings.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/Light.h"
#include "engine/scene3d/Material.h"
#include "engine/scene3d/Mesh.h"
#include "engine/scene3d/MeshComponent.h"
#include "engine/scene3d/ParticleEmitter.h"
#include "engine/scene3d/Projectile.h"
#include "engine/ui/FloatingTextEmitter.h"

// What the window would draw, read from scene objects without any window.
namespace {

// Each test gets a new runtime, adapter and scene. Within a test the same scene is passed to
// Collect again and again, so every call has to replace what the last one left there and not add
// to it.
class SceneAdapterTest : public ::testing::Test {
protected:
    eng::Runtime runtime;
    eng::SceneAdapter adapter;
    eng::DrawScene scene;

    void SetUp() override {
        // Collect returns false when there is no active camera, so every test starts with one.
        eng::GameObject* camera = eng::GameObject::Create("Camera");
        camera->localPosition = {0.0f, 10.0f, 0.0f};
        camera->AddComponent<eng::Camera>();
    }
    // The quality level is static and outlives the fixture; without this the test of the light
    // counts would leave level 2 to whichever test runs next.
    void TearDown() override { eng::QualitySettings::SetLevel(1); }
    // Returns the component, so that a test can hide the piece itself or reach its owner.
    eng::MeshComponent* Piece(std::shared_ptr<const eng::Mesh> mesh, std::shared_ptr<eng::Material> material) {
        return eng::GameObject::Create("Piece")->AddComponent<eng::MeshComponent>(std::move(mesh), material);
    }
    bool Collect() { return adapter.Collect(runtime.GetWorld(), {1280, 720}, scene); }
};

TEST_F(SceneAdapterTest, PiecesShareMeshKeysAndMaterialsAndHiddenOnesAreLeftOut) {
    auto stone = eng::MaterialLibrary::Instance().Get("AdapterStone");
    auto moss = eng::MaterialLibrary::Instance().Get("AdapterMoss");
    Piece(eng::Mesh::Box(), stone);
    Piece(eng::Mesh::Box(), stone);
    Piece(eng::Mesh::Sphere(), moss);
    // Two ways to hide a piece: the component's own flag here, and an inactive owner on the next
    // one.
    Piece(eng::Mesh::Box(), moss)->IsVisible = false;
    Piece(eng::Mesh::Box(), moss)->Owner()->SetActive(false);
    ASSERT_TRUE(Collect());
    // Five pieces less two hidden ones, in the order they were made, which the indices below rely
    // on.
    ASSERT_EQ(scene.instances.size(), 3u);
    EXPECT_EQ(scene.instances[0].mesh, scene.instances[1].mesh);
    EXPECT_EQ(scene.instances[0].material, scene.instances[1].material);
    EXPECT_NE(scene.instances[0].mesh, scene.instances[2].mesh);
    EXPECT_NE(scene.instances[0].material, scene.instances[2].material);
    EXPECT_EQ(scene.materials.size(), 2u);
    // The instance's key must lead back to the sphere's geometry; the number of indices is
    // compared as a sign of that.
    EXPECT_EQ(adapter.Geometry(scene.instances[2].mesh).indices.size(), eng::Mesh::Sphere()->Indices.size());
}

TEST_F(SceneAdapterTest, TheQualityLevelSetsHowManyPointLightsAreDrawnNearestFirst) {
    for (int i = 0; i < 10; ++i) {
        eng::GameObject* torch = eng::GameObject::Create("Torch");
        // The torches stand at x = 0, 5, 10 up to 45 and the camera is above x = 0, so a nearer
        // torch is one with a smaller x.
        torch->localPosition = {static_cast<float>(i) * 5.0f, 0.0f, 0.0f};
        torch->AddComponent<eng::Light>()->Range = 4.0f;
    }
    const struct {
        int level;
        size_t lights;
    } cases[] = {{0, 2}, {1, 4}, {2, 8}};
    for (const auto& c : cases) {
        eng::QualitySettings::SetLevel(c.level);
        Collect();
        ASSERT_EQ(scene.pointLights.size(), c.lights) << c.level;
        // At level 1 four lights are drawn and x must be below 20, which only the torches at 0, 5,
        // 10 and 15 meet; one farther torch among them would fail.
        for (const auto& light : scene.pointLights) EXPECT_LT(light.position.x, 5.0f * c.lights) << c.level;
    }
}

// A light of a class of its own, as a game may make.
struct FlickeringLight : eng::Light {};

TEST_F(SceneAdapterTest, ALightlessSceneIsLitPlainlyAndOneWithOnlyTorchesHasNoSun) {
    Collect();
    EXPECT_GT(scene.lightIntensity, 0.0f);
    // A light whose type is not set counts as a point light. Once it is there, the plain light
    // given to a scene without lights must be gone.
    eng::GameObject::Create("Torch")->AddComponent<eng::Light>();
    Collect();
    EXPECT_EQ(scene.lightIntensity, 0.0f);
    EXPECT_EQ(scene.pointLights.size(), 1u);
    eng::GameObject* flicker = eng::GameObject::Create("Flicker");
    flicker->localPosition = {3.0f, 1.0f, 0.0f};
    // A search that matched only the exact class eng::Light would miss this one.
    flicker->AddComponent<FlickeringLight>()->Range = 6.0f;
    Collect();
    ASSERT_EQ(scene.pointLights.size(), 2u);
    EXPECT_EQ(scene.pointLights[1].position, glm::vec3(3.0f, 1.0f, 0.0f));
    EXPECT_EQ(scene.pointLights[1].range, 6.0f);
}

TEST_F(SceneAdapterTest, EmittersShowTheirLiveParticlesAndAProjectileWithoutAMeshShowsABall) {
    auto* sparks = eng::GameObject::Create("Sparks")->AddComponent<eng::ParticleEmitter>();
    sparks->Rate = 10.0f;
    sparks->Lifetime = 1.0f;
    sparks->IsLooping = true;
    for (int i = 0; i < 30; ++i) runtime.Step(0.1f);  // 3 s: steady, about Rate x Lifetime alive
    auto* arrow = eng::GameObject::Create("Arrow")->AddComponent<eng::Projectile>();
    // Launched after the stepping is over, so that no time passes in its flight before Collect
    // sees it.
    arrow->Launch({0, 0, 0}, {10, 0, 0}, 1.0f);
    Collect();
    EXPECT_NEAR(static_cast<int>(scene.particles.size()), sparks->LiveParticles(), 1);
    EXPECT_NEAR(static_cast<int>(scene.particles.size()), 10, 1);
    ASSERT_EQ(scene.instances.size(), 1u);
    EXPECT_GT(scene.materials[scene.instances[0].material].emission.r, 0.0f);
}

TEST_F(SceneAdapterTest, WithoutACameraThereIsNothingToDraw) {
    // An adapter that has collected nothing yet holds no camera from before, so the null below
    // comes from this one call.
    eng::SceneAdapter other;
    runtime.GetWorld().Find("Camera")->SetActive(false);
    EXPECT_FALSE(other.Collect(runtime.GetWorld(), {1280, 720}, scene));
    EXPECT_EQ(other.MainCamera(), nullptr);
}

// The camera drawn from and the floating texts painted over the scene come from the adapter's own walk of the
// world: they must be the ones a search of the world finds.
TEST_F(SceneAdapterTest, TheMainCameraAndTheFloatingTextsAreTheOnesTheWorldHolds) {
    auto camera = [](const char* name, int depth, eng::GameObject* parent = nullptr) {
        eng::Camera* c = eng::GameObject::Create(name, parent)->AddComponent<eng::Camera>();
        c->Depth = depth;
        return c;
    };
    // The cameras that must not be chosen (under an inactive parent, offscreen, disabled) all have
    // a lower depth than Low. As the lowest depth wins, overlooking one of these reasons would
    // pick the wrong camera.
    eng::GameObject* hidden = eng::GameObject::Create("Hidden");
    camera("UnderHidden", -9, hidden);
    hidden->AddComponent<eng::FloatingTextEmitter>();
    hidden->SetActive(false);
    camera("Offscreen", -8)->IsOffscreen = true;
    camera("Disabled", -7)->SetEnabled(false);
    eng::GameObject* holder = eng::GameObject::Create("Holder");
    // Low and AlsoLow tie at -3, and the one met first in the world wins.
    eng::Camera* low = camera("Low", -3, holder);
    camera("AlsoLow", -3);
    camera("High", 4);
    eng::FloatingTextEmitter* first = holder->AddComponent<eng::FloatingTextEmitter>();
    eng::FloatingTextEmitter* second =
        eng::GameObject::Create("Texts", holder)->AddComponent<eng::FloatingTextEmitter>();
    runtime.Step(1.0f / 60.0f);
    ASSERT_TRUE(Collect());
    EXPECT_EQ(adapter.MainCamera(), low);
    EXPECT_EQ(adapter.MainCamera(), eng::Camera::Main());
    // The parent's emitter comes before the child's, and the one on the hidden object is left out.
    EXPECT_EQ(adapter.FloatingTexts(), (std::vector<eng::FloatingTextEmitter*>{first, second}));
    EXPECT_EQ(adapter.FloatingTexts(), runtime.GetWorld().FindObjectsOfType<eng::FloatingTextEmitter>());
    // The choice is made anew in each Collect, so the other camera at -3 takes over without a step
    // in between.
    low->SetEnabled(false);
    ASSERT_TRUE(Collect());
    EXPECT_EQ(adapter.MainCamera()->Owner()->Name(), "AlsoLow");
    EXPECT_EQ(adapter.MainCamera(), eng::Camera::Main());
}

} // namespace
