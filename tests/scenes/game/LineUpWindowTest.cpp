/*
 * Builds a row of one character per hero class and five named enemy kinds, lays a floor under it
 * and sets a camera and a sun around its midpoint. One frame is rendered to a PNG, and the mean
 * colour of a strip over each figure is compared with that of every other. The camera that draws
 * the frame also projects the figures' world positions to pixels, so the strips follow the figures
 * when the framing changes. The scene is complete before the window backend is attached, and the
 * single step that follows produces the picture.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "characters/CharacterVisual.h"
#include "characters/Enemy.h"
#include "characters/Hero.h"
#include "characters/LevelCharacterVisual.h"
#include "engine/backend/sdl/SdlWindowBackend.h"
#include "engine/core/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/Light.h"
#include "engine/scene3d/Material.h"
#include "engine/scene3d/Mesh.h"
#include "engine/scene3d/MeshComponent.h"
#include "window/PngPicture.h"
#include "window/Xvfb.h"
#include "FreeRunningWindow.h"

// The eight hero classes and five enemy kinds side by side on a stone floor, in the real window on a virtual
// display. The picture stays in the build folder (pictures/figures-line-up.png) to be looked at.
namespace {

using H = GVConsts::HeroesTypes;
using E = GVConsts::EnemiesTypes;

// GoogleTest skips a test with the DISABLED_ prefix in a plain run, so this body waits to be asked
// for explicitly.
TEST(InsideXvfb, DISABLED_HeroesAndEnemiesStandApartSideBySide) {
    eng::Runtime runtime;
    CharacterVisual::Install(eng::GameObject::Create("Board"));
    std::vector<std::unique_ptr<LevelCharacter>> characters;
    for (H type : EnumMembers<H>()) characters.push_back(std::make_unique<Hero>(type));
    for (E type : {E::goblin_warrior, E::skeleton_warrior, E::orc_warrior, E::ogre, E::transf_wolf})
        characters.push_back(std::make_unique<Enemy>(type));
    std::vector<glm::vec3> feet;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        // The index serves as the column, which spreads the figures out in list order. The first
        // and last entries of feet are therefore the two ends of the row.
        characters[i]->Col = static_cast<int>(i);
        characters[i]->SpriteRotation = 0;
        characters[i]->InitAsset();
        LevelCharacterVisual* visual = CharacterVisual::VisualOf(*characters[i]);
        ASSERT_TRUE(visual);
        // The identity rotation (w comes first) gives every figure the same facing, so a
        // difference in colour does not come from a turned body.
        visual->Owner()->localRotation = glm::quat(1, 0, 0, 0);
        feet.push_back(visual->Owner()->Position());
    }
    const glm::vec3 middle = (feet.front() + feet.back()) * 0.5f;

    eng::Material stone;
    stone.Name = "lineup_floor";
    stone.TexturePath = "Textures/floor-stone";
    stone.TextureTiling = 1.5f;
    eng::GameObject* floor = eng::GameObject::Create("Floor");
    floor->localPosition = middle;
    floor->AddComponent<eng::MeshComponent>(eng::Mesh::Plane(60, 12), eng::MaterialLibrary::Instance().Define(stone));

    eng::GameObject* camera = eng::GameObject::Create("Camera");
    const float span = glm::length(feet.back() - feet.front());
    // Distance and height grow with the length of the row, so added characters stay in view. For a
    // span of 12 units the camera stands 3 above the midpoint and 11.4 in front of it, aimed 0.9
    // above the feet.
    camera->localPosition = middle + glm::vec3(0, span * 0.25f, -span * 0.95f);
    camera->localRotation =
        glm::quatLookAt(glm::normalize(middle + glm::vec3(0, 0.9f, 0) - camera->localPosition), glm::vec3(0, 1, 0));
    auto* lens = camera->AddComponent<eng::Camera>();
    lens->ClearColor = {0, 0, 0, 1};
    lens->FieldOfView = 40.0f;
    eng::GameObject* sun = eng::GameObject::Create("Sun");
    // The direction runs down and towards +z, the way the camera also looks, to light the sides
    // that face it.
    sun->localRotation = glm::quatLookAt(glm::normalize(glm::vec3(0.5f, -1.0f, 0.7f)), glm::vec3(0, 1, 0));
    sun->AddComponent<eng::Light>()->Type = eng::Light::Kind::Directional;

    eng::SdlWindowBackend window(FreeRunningWindow());
    runtime.SetBackend(&window);
    ASSERT_TRUE(window.Start(runtime));
    std::filesystem::create_directories(DEEPWARD_BINARY_DIR "/pictures");
    const std::string file = DEEPWARD_BINARY_DIR "/pictures/figures-line-up.png";
    // The request has to come before the step, since it is the next frame that gets written; the
    // file is loaded only after that.
    window.ScreenshotNextFrame(file);
    runtime.Step(1.0f / 60.0f);
    PngPicture picture;
    ASSERT_TRUE(picture.Load(file));

    // Each figure's place in the picture: a strip from its feet to the height of a man, as wide as a square.
    const glm::vec2 screen(picture.width, picture.height);
    std::vector<glm::vec3> looks;
    for (const glm::vec3& at : feet) {
        const glm::vec3 low = lens->WorldToScreenPoint(at, screen), high = lens->WorldToScreenPoint(at + glm::vec3(0, 1.6f, 0), screen);
        const glm::vec3 side = lens->WorldToScreenPoint(at + glm::vec3(0.5f, 0, 0), screen);
        // The smaller y is the upper edge, as picture rows count downwards. With the feet at (640,
        // 400), the head at y 340 and the side point at x 620, half is 20, top is 340 and height
        // is 60, so the strip covers x 620 to 660. The minimums of 4 and 8 keep some pixels to
        // average for a very small figure.
        const int half = std::max(4, static_cast<int>(std::abs(side.x - low.x))), top = static_cast<int>(std::min(low.y, high.y));
        const int height = std::max(8, static_cast<int>(std::abs(low.y - high.y)));
        // A strip reaching past the left or right edge means the row no longer fits the view, and
        // its mean would not describe the figure.
        ASSERT_GE(low.x - half, 0);
        ASSERT_LE(low.x + half, picture.width);
        looks.push_back(picture.Mean(static_cast<int>(low.x) - half, std::max(0, top), 2 * half, height));
    }
    // No two figures look alike from where the player sits: their strips differ in colour.
    for (std::size_t a = 0; a < looks.size(); ++a)
        for (std::size_t b = a + 1; b < looks.size(); ++b)
            EXPECT_GT(glm::length(looks[a] - looks[b]), 0.01f) << a << " and " << b << " look alike";
    // The window is declared after the runtime and so is destroyed first; detaching it here keeps
    // the runtime from holding a pointer to a dead backend.
    runtime.SetBackend(nullptr);
    window.Shutdown();
    CharacterVisual::Install(nullptr);
}

// The string repeats the name of the test above without its prefix, so the two names have to
// change together.
TEST(GameWindow, HeroesAndEnemiesStandApartSideBySide) {
    xvfb::RunInsideTest("HeroesAndEnemiesStandApartSideBySide");
}

} // namespace
