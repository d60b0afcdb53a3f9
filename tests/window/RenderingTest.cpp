/*
 * Draws small scenes in a real window and judges them by the number of draw calls or by the pixels
 * of a screenshot. Each test makes its runtime first, then fills the world with a camera and
 * pieces, and only then opens the window. Most go through OneFrame and afterwards project world
 * points with the same camera to know which pixels to look at. The InsideXvfb tests do the
 * drawing, and the Window tests at the end start them on the virtual display.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>
#include <glm/gtc/quaternion.hpp>

#include "engine/backend/sdl/SdlWindowBackend.h"
#include "engine/core/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/platform/QualitySettings.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/Light.h"
#include "engine/scene3d/Material.h"
#include "engine/scene3d/Mesh.h"
#include "engine/scene3d/MeshComponent.h"
#include "window/PngPicture.h"
#include "window/TempFile.h"
#include "window/Xvfb.h"
#include "FreeRunningWindow.h"

// Drawing checks on a virtual display (see InsideXvfbTest.cpp for how DISABLED_ tests run there).
namespace {

// Tests that count pixels pass a black colour and put the wanted one in the emission, so that
// shading has no part in the result.
std::shared_ptr<eng::Material> Flat(const std::string& name, glm::vec4 color, glm::vec3 emission = glm::vec3(0.0f)) {
    eng::Material material;
    material.Name = name;
    material.Color = color;
    material.Emission = emission;
    return eng::MaterialLibrary::Instance().Define(material);
}

void AddCamera(glm::vec3 position, glm::vec3 target) {
    eng::GameObject* camera = eng::GameObject::Create("Camera");
    camera->localPosition = position;
    // quatLookAt needs a unit direction that is not parallel to the up vector, so this helper
    // cannot place a camera straight above its target.
    camera->localRotation = glm::quatLookAt(glm::normalize(target - position), glm::vec3(0, 1, 0));
    // The black background is what the pixel tests tell their white and red pieces from.
    camera->AddComponent<eng::Camera>()->ClearColor = {0, 0, 0, 1};
}

// The runtime's world drawn once in a window, read back as a picture; false when the window or picture failed.
bool OneFrame(eng::Runtime& runtime, const std::string& name, PngPicture& picture) {
    eng::SdlWindowBackend window(FreeRunningWindow());
    runtime.SetBackend(&window);
    bool drawn = window.Start(runtime);
    if (drawn) {
        const TempFile file(name);
        // The request has to come before the step, because the frame drawn in that step is the one
        // saved. The picture is loaded inside this block, as the file is removed when TempFile
        // goes out of scope.
        window.ScreenshotNextFrame(file.String());
        runtime.Step(1.0f / 60.0f);
        drawn = picture.Load(file.String());
    }
    // The window is a local of this function while the runtime lives on in the caller, so the
    // runtime must let go of it before it is destroyed. This also runs when Start failed.
    runtime.SetBackend(nullptr);
    window.Shutdown();
    return drawn;
}

TEST(InsideXvfb, DISABLED_EqualMeshesAndMaterialsShareADrawCall) {
    eng::Runtime runtime;
    AddCamera({0, 60, 40}, {0, 0, 0});
    const std::shared_ptr<const eng::Mesh> meshes[] = {eng::Mesh::Box(), eng::Mesh::Cylinder()};
    std::vector<std::shared_ptr<eng::Material>> materials;
    for (int i = 0; i < 5; ++i)
        materials.push_back(Flat("Batch" + std::to_string(i), glm::vec4(0.2f * i, 0.5f, 0.5f, 1)));
    materials.push_back(Flat("BatchGlass", glm::vec4(1, 1, 1, 0.5f)));
    materials.back()->IsTransparent = true;
    for (int i = 0; i < 2000; ++i) {
        eng::GameObject* piece = eng::GameObject::Create("Piece");
        // The pieces fill a grid of 50 columns and 40 rows: i = 123 is column 23 of row 2, which
        // gives x = -2 and z = -18.
        piece->localPosition = {float(i % 50) - 25.0f, 0.0f, float(i / 50) - 20.0f};
        // As 2 and 5 share no factor, the two remainders run through all 10 pairs of mesh and
        // material; i = 7 takes the cylinder with Batch2.
        piece->AddComponent<eng::MeshComponent>(meshes[i % 2], materials[i % 5]);
    }
    // A few transparent pieces, drawn after the opaque ones.
    for (int i = 0; i < 4; ++i) {
        eng::GameObject* glass = eng::GameObject::Create("Glass");
        glass->localPosition = {float(i) * 3.0f, 1.0f, 0.0f};
        glass->AddComponent<eng::MeshComponent>(meshes[0], materials.back());
    }
    eng::SdlWindowBackend window(FreeRunningWindow());
    runtime.Run(window, 2, 1.0f / 60.0f);
    // 2 meshes x 5 materials, at most 4 transparent draws, and the widget pass.
    EXPECT_LE(window.DrawCalls(), 10 + 4 + 2);
    // The lower bound shows that the pieces were drawn at all: 10 different pairs cannot take
    // fewer than 10 calls, while a call for each piece would take over 2000.
    EXPECT_GE(window.DrawCalls(), 10);
}

TEST(InsideXvfb, DISABLED_AntiAliasingSwitchesAtOnce) {
    eng::Runtime runtime;
    AddCamera({0, 2, 4}, {0, 0, 0});
    // Pure white by emission on black: without anti-aliasing no pixel lies in between.
    eng::GameObject* box = eng::GameObject::Create("Box");
    // The tilt gives the box slanted edges. Edges that run exactly along pixel rows and columns
    // could stay free of blended pixels even with anti-aliasing on.
    box->localRotation = glm::angleAxis(0.6f, glm::normalize(glm::vec3(1, 1, 0)));
    box->AddComponent<eng::MeshComponent>(eng::Mesh::Box(), Flat("AaWhite", glm::vec4(0, 0, 0, 1), glm::vec3(1)));
    eng::SdlWindowBackend window(FreeRunningWindow());
    runtime.SetBackend(&window);
    ASSERT_TRUE(window.Start(runtime));

    const TempFile picturesFile("deepward-aa.png");
    const std::string file = picturesFile.String();
    // Sets the sample count, draws one more frame in the window that is already open, and counts
    // the pixels that are neither nearly black nor nearly white. Each call writes its screenshot
    // over the last one.
    auto blendedPixels = [&](int samples) {
        eng::QualitySettings::SetAntiAliasing(samples);
        window.ScreenshotNextFrame(file);
        runtime.Step(1.0f / 60.0f);
        PngPicture picture;
        EXPECT_TRUE(picture.Load(file));
        int blended = 0;
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x) {
                const float v = picture.At(x, y).r;
                blended += v > 0.05f && v < 0.95f;
            }
        return blended;
    };
    // The order off, 4, 2, off checks the switch in both directions within one window; the last
    // zero would fail if the smoothing stayed on after it was turned off.
    EXPECT_EQ(blendedPixels(0), 0);
    EXPECT_GT(blendedPixels(4), 50);
    EXPECT_GT(blendedPixels(2), 50);
    EXPECT_EQ(blendedPixels(0), 0);
    runtime.SetBackend(nullptr);
    window.Shutdown();
}

// A wide floor lit only near one corner, by a point light whose range falls far short of the floor's middle: the
// light still shows where it reaches, and nowhere else.
TEST(InsideXvfb, DISABLED_APointLightLightsWhatItsRangeReachesOfAWidePiece) {
    eng::Runtime runtime;
    AddCamera({0, 30, 12}, {0, 0, 0});
    eng::GameObject* sun = eng::GameObject::Create("Sun");
    sun->AddComponent<eng::Light>()->Type = eng::Light::Kind::Directional;
    // With the directional light at zero, only the lamp can make one place on the floor brighter
    // than another.
    sun->GetComponent<eng::Light>()->Intensity = 0.0f;
    eng::GameObject* lamp = eng::GameObject::Create("Lamp");
    lamp->localPosition = {12.0f, 1.0f, 8.0f};
    lamp->AddComponent<eng::Light>()->Range = 3.0f;
    eng::GameObject* floor = eng::GameObject::Create("Floor");
    floor->AddComponent<eng::MeshComponent>(eng::Mesh::Plane(32.0f, 24.0f), Flat("ReachFloor", glm::vec4(1)));
    PngPicture picture;
    ASSERT_TRUE(OneFrame(runtime, "deepward-reach.png", picture));
    const glm::vec2 size(picture.width, picture.height);
    // Finds where a world point falls in the picture and averages the 5 x 5 pixels around it. The
    // point must land at least 2 pixels inside the picture, since Mean reads its whole rectangle.
    auto brightness = [&](glm::vec3 world) {
        const glm::vec3 at = eng::Camera::Main()->WorldToScreenPoint(world, size);
        const glm::vec3 c = picture.Mean(static_cast<int>(at.x) - 2, static_cast<int>(at.y) - 2, 5, 5);
        return (c.r + c.g + c.b) / 3.0f;
    };
    // The opposite corner, nearly 29 units from the lamp, is the reference, so the checks hold
    // whatever base light the floor gets.
    const float unlit = brightness({-12.0f, 0.0f, -8.0f});
    EXPECT_GT(brightness({12.0f, 0.0f, 8.0f}), unlit + 0.25f) << "under the lamp";
    // This point is about 4.1 units from the lamp (4 along z, 1 in height), past its range of 3;
    // the point under the lamp is 1 unit away.
    EXPECT_NEAR(brightness({12.0f, 0.0f, 4.0f}), unlit, 0.02f) << "beyond the lamp's range";
}

// Faces that look away are left out of closed pieces only, and the right ones: a mirrored box still hides the red
// box inside it, and a sheet seen from behind shows.
TEST(InsideXvfb, DISABLED_AMirroredBoxAndASheetSeenFromBehindShow) {
    eng::Runtime runtime;
    AddCamera({0, 0, 6}, {0, 0, 0});
    const auto white = Flat("BehindWhite", glm::vec4(0, 0, 0, 1), glm::vec3(1));
    const glm::quat turn = glm::angleAxis(0.5f, glm::normalize(glm::vec3(1, 1, 0)));
    eng::GameObject* box = eng::GameObject::Create("MirroredBox");
    box->localPosition = {-1.5f, 0.0f, 0.0f};
    // A negative scale on one axis reverses the winding of the triangles. If culling did not allow
    // for that, the near faces would be dropped and the red box would show through.
    box->localScale = {-1.0f, 1.0f, 1.0f};
    box->localRotation = turn;
    box->AddComponent<eng::MeshComponent>(eng::Mesh::Box(), white);
    eng::GameObject* inside = eng::GameObject::Create("Inside");
    // Mirroring does not change the outline of a box centred on its own origin, so the smaller box
    // with the same place and turn lies wholly inside it.
    inside->localPosition = box->localPosition;
    inside->localRotation = turn;
    inside->AddComponent<eng::MeshComponent>(eng::Mesh::Box(glm::vec3(0.6f)),
                                             Flat("BehindRed", glm::vec4(0, 0, 0, 1), glm::vec3(1, 0, 0)));
    eng::GameObject* sheet = eng::GameObject::Create("Sheet");
    sheet->localPosition = {1.5f, 0.0f, 0.0f};
    // Turning +Y by -90 degrees about X gives -Z, while the camera stands on the +Z side.
    sheet->localRotation = glm::angleAxis(-1.5707963f, glm::vec3(1, 0, 0));  // its face turned away from the camera
    sheet->AddComponent<eng::MeshComponent>(eng::Mesh::Plane(), white);
    PngPicture picture;
    ASSERT_TRUE(OneFrame(runtime, "deepward-behind.png", picture));
    // A unit square at that distance covers about unit x unit pixels; each piece shows at least that much.
    const glm::vec2 size(picture.width, picture.height);
    const eng::Camera* camera = eng::Camera::Main();
    // Pixels per world unit at z = 0, measured between two projected points, so that the limits
    // below follow the size of the window.
    const float unit =
        camera->WorldToScreenPoint({0.5f, 0, 0}, size).x - camera->WorldToScreenPoint({-0.5f, 0, 0}, size).x;
    int left = 0, right = 0, red = 0;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            const glm::vec3 c = picture.At(x, y);
            // A pixel cannot count as both red and white, since one needs green below 0.2 and the
            // other above 0.5. White ones are told apart by picture half, as the box stands at x =
            // -1.5 and the sheet at 1.5.
            if (c.r > 0.5f && c.g < 0.2f) ++red;
            if (c.g > 0.5f) ++(x < picture.width / 2 ? left : right);
        }
    EXPECT_GT(left, unit * unit * 0.9f) << "the mirrored box";
    EXPECT_EQ(red, 0) << "the box inside the mirrored one";
    EXPECT_GT(right, unit * unit * 0.8f) << "the sheet";
}

// A piece whose middle lies outside the view shows the part of it that reaches in.
TEST(InsideXvfb, DISABLED_APieceReachingIntoTheViewFromOutsideShows) {
    eng::Runtime runtime;
    AddCamera({0, 0, 6}, {0, 0, 0});
    eng::GameObject* beam = eng::GameObject::Create("Beam");
    // The beam is 24 long around x = 14, so it runs from x = 2 to x = 26. Leaving pieces out by
    // their middle alone would lose the visible end.
    beam->localPosition = {14.0f, 0.0f, 0.0f};
    beam->AddComponent<eng::MeshComponent>(eng::Mesh::Box(glm::vec3(24.0f, 0.5f, 0.5f)),
                                           Flat("EdgeWhite", glm::vec4(0, 0, 0, 1), glm::vec3(1)));
    PngPicture picture;
    ASSERT_TRUE(OneFrame(runtime, "deepward-edge.png", picture));
    const glm::vec2 size(picture.width, picture.height);
    // The near end of the beam on its front face: 14 - 12 = 2 along x and half the depth of 0.5
    // along z.
    const glm::vec3 end = eng::Camera::Main()->WorldToScreenPoint({2.0f, 0.0f, 0.25f}, size);
    EXPECT_GT(picture.At(picture.width - 2, static_cast<int>(end.y)).r, 0.5f) << "the beam at the right edge";
    // Four pixels to the right of the projected end is on the beam itself, clear of the edge.
    EXPECT_GT(picture.At(static_cast<int>(end.x) + 4, static_cast<int>(end.y)).r, 0.5f) << "the beam's end";
}

// The string is the test's name without suite and DISABLED_ prefix, so renaming a test above means
// changing it here as well.
TEST(Window, EqualMeshesAndMaterialsShareADrawCall) { xvfb::RunInsideTest("EqualMeshesAndMaterialsShareADrawCall"); }
TEST(Window, AntiAliasingSwitchesAtOnce) { xvfb::RunInsideTest("AntiAliasingSwitchesAtOnce"); }
TEST(Window, AMirroredBoxAndASheetSeenFromBehindShow) {
    xvfb::RunInsideTest("AMirroredBoxAndASheetSeenFromBehindShow");
}
TEST(Window, APieceReachingIntoTheViewFromOutsideShows) {
    xvfb::RunInsideTest("APieceReachingIntoTheViewFromOutsideShows");
}
TEST(Window, APointLightLightsWhatItsRangeReachesOfAWidePiece) {
    xvfb::RunInsideTest("APointLightLightsWhatItsRangeReachesOfAWidePiece");
}

} // namespace
