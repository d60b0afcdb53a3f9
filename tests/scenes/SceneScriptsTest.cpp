/*
 * Exercises small scene components one by one, each test in a runtime of its own. Some act as soon
 * as they are added to an object, the gliding camera moves when the runtime steps a frame, and the
 * others are called directly. Touches and the screen height go in as plain arguments, so no input
 * device or window takes part.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/scene3d/MeshComponent.h"
#include "engine/ui/RectTransform.h"
#include "scenes/Camposition.h"
#include "scenes/ComponentExtensions.h"
#include "scenes/DestroyOnAwake.h"
#include "scenes/PrefabLightmapData.h"
#include "scenes/TouchCamera.h"

namespace {

TEST(SceneScripts, RectTransformOnlyOfWidgets) {
    eng::Runtime runtime;
    auto* widget = eng::GameObject::Create("Widget");
    auto* rect = widget->AddComponent<eng::RectTransform>();
    auto* plain = eng::GameObject::Create("Plain")->AddComponent<TouchCamera>();
    // The lookup goes through the component's owner: a widget gives its rect, while an object
    // without one, and a null component, both give null.
    EXPECT_EQ(ComponentExtensions::rectTransform(rect), rect);
    EXPECT_EQ(ComponentExtensions::rectTransform(plain), nullptr);
    EXPECT_EQ(ComponentExtensions::rectTransform(nullptr), nullptr);
}

TEST(SceneScripts, DestroyOnAwakeRemovesItsObject) {
    eng::Runtime runtime;
    // The Ref can still be asked about the object after its destruction, which a raw pointer could
    // not. No frame is stepped, so the object must be gone once AddComponent returns.
    eng::Ref<eng::GameObject> helper = eng::GameObject::Create("EditorOnly");
    helper->AddComponent<DestroyOnAwake>();
    EXPECT_TRUE(helper.IsGone());
}

TEST(SceneScripts, CampositionGlidesATenthOfTheWayEachFrame) {
    eng::Runtime runtime;
    auto* hero = eng::GameObject::Create("Hero");
    auto* p1 = eng::GameObject::Create("P1");
    p1->localPosition = {10.0f, 0.0f, 0.0f};
    auto* p3 = eng::GameObject::Create("P3");
    p3->localPosition = {0.0f, 0.0f, 10.0f};
    auto* camera = eng::GameObject::Create("Camera");
    auto* cam = camera->AddComponent<Camposition>();
    cam->charact = hero;
    cam->position1 = p1;
    cam->position2 = p1;
    cam->position3 = p3;
    runtime.Step(0.016f);
    // Each step covers a tenth of the distance still left: 10 / 10 = 1 first, then 9 / 10 more,
    // which makes 1.9.
    EXPECT_NEAR(camera->Position().x, 1.0f, 1e-4f);
    runtime.Step(0.016f);
    EXPECT_NEAR(camera->Position().x, 1.9f, 1e-4f);
    cam->ChangePos3();
    // Both values must be set by the call itself, as no frame runs in between.
    EXPECT_EQ(cam->destiny, p3->Position());
    EXPECT_EQ(cam->punto, hero->Forward() * 3.0f);
}

TEST(SceneScripts, TouchCameraPansWithOneFingerAndZoomsWithTwo) {
    eng::Runtime runtime;
    auto* touch = eng::GameObject::Create("Camera")->AddComponent<TouchCamera>();
    touch->orthographicSize = 5.0f;
    touch->Step({{100, 100}}, 720.0f);
    EXPECT_EQ(touch->Owner()->Position(), glm::vec3(0.0f)) << "the first frame only stores the point";
    touch->Step({{172, 100}}, 720.0f);
    // 72 pixels of a 720 high screen showing 10 units: 1 unit, against the finger.
    EXPECT_NEAR(touch->Owner()->Position().x, -1.0f, 1e-4f);

    // Lifting all fingers forgets the stored points, so the next touch starts afresh: its first
    // frame leaves the size at 5.
    touch->Step({}, 720.0f);
    EXPECT_FALSE(touch->oldTouchPositions[0]);
    touch->Step({{100, 100}, {300, 100}}, 720.0f);
    EXPECT_FLOAT_EQ(touch->orthographicSize, 5.0f);
    // The gap grows from 200 to 400 pixels, so the size becomes 5 * 200 / 400 = 2.5. The midpoint
    // stays at x = 200.
    touch->Step({{0, 100}, {400, 100}}, 720.0f);
    EXPECT_FLOAT_EQ(touch->orthographicSize, 2.5f) << "fingers twice as far apart: twice as close";
}

TEST(SceneScripts, LightmapsApplyOnce) {
    eng::Runtime runtime;
    auto* renderer = eng::GameObject::Create("Tile")->AddComponent<eng::MeshComponent>();
    auto* data = eng::GameObject::Create("Prefab")->AddComponent<PrefabLightmapData>();
    data->m_RendererInfo.push_back({renderer, 2, {0.5f, 0.5f, 0.0f, 0.5f}});
    data->ApplyLightmaps();
    // Changed after the first call, so a second call that applied the data again would show 7
    // instead of 2.
    data->m_RendererInfo[0].lightmapIndex = 7;
    data->ApplyLightmaps();
    ASSERT_NE(data->AppliedTo(renderer), nullptr);
    EXPECT_EQ(data->AppliedTo(renderer)->lightmapIndex, 2);
    EXPECT_TRUE(data->isLightmapApplied);
}

} // namespace
