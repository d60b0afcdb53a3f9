/*
 * Draws a paladin's figure through the SDL window backend and checks, by counting pixels, that
 * equipping a shield adds brown to the picture. The drawing test is disabled under its own name,
 * and the GameWindow test passes that name to the Xvfb helper. Both screenshots share one camera,
 * light and pose of the scene, so the equipment is what differs between the two counts.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include <glm/gtc/quaternion.hpp>

#include "characters/CharacterVisual.h"
#include "characters/Hero.h"
#include "characters/LevelCharacterVisual.h"
#include "engine/backend/sdl/SdlWindowBackend.h"
#include "engine/core/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/Light.h"
#include "window/PngPicture.h"
#include "window/Xvfb.h"
#include "FreeRunningWindow.h"

// A hero's figure in the real window on a virtual display, with and without the shield it wears.
namespace {

// Pixels of the shield's brown: red over green over blue, clearly apart.
int CountBrown(const PngPicture& picture) {
    int count = 0;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            const glm::vec3 c = picture.At(x, y);
            // The comparison yields 0 or 1, which is added. A pixel of (0.5, 0.35, 0.2) counts, as
            // 0.5 > 0.42 and 0.35 > 0.28; a grey one fails at the red over green test.
            count += c.r > 0.2f && c.r > c.g * 1.2f && c.g > c.b * 1.4f;
        }
    return count;
}

TEST(InsideXvfb, DISABLED_AHeroFigureShowsItsWeaponAndShield) {
    eng::Runtime runtime;
    CharacterVisual::Install(eng::GameObject::Create("Board"));
    Hero paladin(GVConsts::HeroesTypes::paladin);
    paladin.InitAsset();
    LevelCharacterVisual* visual = CharacterVisual::VisualOf(paladin);
    ASSERT_TRUE(visual);
    const glm::vec3 feet = visual->Owner()->Position();

    // Looking at the figure's front from a little above.
    eng::GameObject* camera = eng::GameObject::Create("Camera");
    camera->localPosition = feet + glm::vec3(0.4f, 1.4f, -2.6f);
    camera->localRotation =
        glm::quatLookAt(glm::normalize(feet + glm::vec3(0, 0.8f, 0) - camera->localPosition), glm::vec3(0, 1, 0));
    camera->AddComponent<eng::Camera>()->ClearColor = {0, 0, 0, 1};
    eng::GameObject* sun = eng::GameObject::Create("Sun");
    sun->localRotation = glm::quatLookAt(glm::normalize(glm::vec3(0.2f, -1.0f, 0.6f)), glm::vec3(0, 1, 0));
    auto* light = sun->AddComponent<eng::Light>();
    light->Type = eng::Light::Kind::Directional;

    eng::SdlWindowBackend window(FreeRunningWindow());
    runtime.SetBackend(&window);
    ASSERT_TRUE(window.Start(runtime));
    // The process id in the name keeps test processes running side by side from overwriting each
    // other's picture.
    const std::string file =
        (std::filesystem::temp_directory_path() / (std::to_string(getpid()) + "deepward-figure.png")).string();
    // The screenshot is requested before the step, because that step draws the frame to be
    // captured.
    const auto brownPixels = [&] {
        window.ScreenshotNextFrame(file);
        runtime.Step(1.0f / 60.0f);
        PngPicture picture;
        EXPECT_TRUE(picture.Load(file));
        EXPECT_GT(picture.CountDifferentFromCorner(), 2000);  // the figure is in the picture
        return CountBrown(picture);
    };
    const int bare = brownPixels();
    EXPECT_EQ(visual->EquipRightPrefabName, "WeaponDefPaladin");
    paladin.EquipItem(std::make_shared<GameCardEquipment>(GVConsts::EquipCardTypes::Shield1), true);
    paladin.InitEquipmentVisual();
    ASSERT_EQ(visual->EquipLeftPrefabName, "Shield1");
    // Measured against the bare figure, which may have brown of its own: 500 pixels before need at
    // least 801 after.
    EXPECT_GT(brownPixels(), bare + 300);
    std::filesystem::remove(file);
    // The runtime lets go of the backend before it shuts down, since the window is declared later
    // and is destroyed first.
    runtime.SetBackend(nullptr);
    window.Shutdown();
    CharacterVisual::Install(nullptr);
}

TEST(GameWindow, AHeroFigureShowsItsWeaponAndShield) { xvfb::RunInsideTest("AHeroFigureShowsItsWeaponAndShield"); }

} // namespace
