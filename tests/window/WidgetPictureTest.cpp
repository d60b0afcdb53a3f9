/*
 * Draws widgets in a real window, reads the screenshot back from a PNG and compares colours
 * averaged over pixel rectangles. The InsideXvfb tests do the drawing and need a display, so they
 * are disabled in an ordinary run. The Window tests at the end each start this program again on a
 * virtual display to run one of them. A drawing test makes the runtime first, then the scene, then
 * the window, steps a fixed number of frames and looks at the picture.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <unistd.h>
#include <glm/gtc/quaternion.hpp>
#include <stb_image_write.h>

#include "engine/backend/sdl/SdlWindowBackend.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/Material.h"
#include "engine/scene3d/Mesh.h"
#include "engine/scene3d/MeshComponent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/View3D.h"
#include "window/PngPicture.h"
#include "window/TempFile.h"
#include "window/Xvfb.h"
#include "FreeRunningWindow.h"

// The looks of widgets in a real frame: one canvas of 1280 x 720 over a black screen, one widget per check.
namespace {

// Widgets take this colour unless told otherwise, and the expected button colours are computed
// from it, so changing it moves both sides of those checks.
constexpr glm::vec3 kRed{0.85f, 0.15f, 0.1f};

struct WidgetScene {
    eng::GameObject* canvas = nullptr;

    WidgetScene() {
        eng::EventSystem::Instance();
        canvas = eng::GameObject::Create("Canvas");
        canvas->AddComponent<eng::Canvas>();
        // The reference resolution equals the screen, so one canvas unit is one pixel and the
        // checks can reuse widget coordinates: a button placed at 20, 20 is sampled from 40, 30.
        canvas->AddComponent<eng::CanvasScaler>()->ReferenceResolution = {1280.0f, 720.0f};
    }
    // The position counts from the parent's top left corner, with y going down; a null parent
    // means the canvas. The returned object has both a RectTransform and an Image, which is why
    // callers use GetComponent<Image>() without a null test.
    eng::GameObject* Widget(const char* name, glm::vec2 position, glm::vec2 size, eng::GameObject* parent = nullptr,
                            glm::vec3 color = kRed) {
        eng::GameObject* o = eng::GameObject::Create(name, parent ? parent : canvas);
        o->AddComponent<eng::RectTransform>()->SetAnchoredBox({0.0f, 0.0f}, size, position);
        o->AddComponent<eng::Image>()->Color = glm::vec4(color, 1.0f);
        return o;
    }
};

// A camera 3 units above the origin, looking straight down on a floor there.
void AddCameraLookingDown() {
    eng::GameObject* camera = eng::GameObject::Create("Camera");
    camera->localPosition = {0.0f, 3.0f, 0.0f};
    // The up vector must not be parallel to the view direction. Looking straight down rules out
    // the usual +Y, so -Z is the top of the picture.
    camera->localRotation = glm::quatLookAt(glm::vec3(0, -1, 0), glm::vec3(0, 0, -1));
    camera->AddComponent<eng::Camera>();
}

// Only queues the press; it is handled in a later Step. No release follows, so the button is still
// held when the picture is taken. SDL's event queue has to be running, hence the call after the
// window's Start.
void PressMouseAt(int x, int y) {
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    press.button.state = SDL_PRESSED;
    press.button.x = x;
    press.button.y = y;
    SDL_PushEvent(&press);
}

// Puts every widget into one scene and judges them all from a single screenshot, so the widgets
// must not overlap and the check table must follow any change of position.
TEST(InsideXvfb, DISABLED_WidgetsShowTheirStates) {
    eng::Runtime runtime;
    WidgetScene scene;
    scene.Widget("Normal", {20, 20}, {100, 60})->AddComponent<eng::Button>();
    scene.Widget("Disabled", {140, 20}, {100, 60})->AddComponent<eng::Button>()->Interactable = false;
    scene.Widget("Pressed", {260, 20}, {100, 60})->AddComponent<eng::Button>();
    // The toggle's own colour is black, so red found inside its rectangle can only come from the
    // check mark.
    scene.Widget("Toggle", {380, 20}, {60, 60}, nullptr, glm::vec3(0.0f))->AddComponent<eng::Toggle>()->SetIsOn(true);

    auto* fill =
        scene.Widget("Progress", {20, 120}, {400, 40}, nullptr, {0.1f, 0.8f, 0.2f})->GetComponent<eng::Image>();
    fill->FillMethod = eng::Image::Fill::Horizontal;
    // Half of 400 pixels fills x from 20 to 220. The two samples, 30 to 200 and 230 to 400, stay
    // clear of that edge on both sides.
    fill->FillAmount = 0.5f;

    // A viewport of 200 x 100 over content 400 high; a blue block straddles the viewport's lower edge.
    eng::GameObject* viewport = scene.Widget("Scroll", {20, 200}, {200, 100}, nullptr, glm::vec3(0.0f));
    eng::GameObject* content = eng::GameObject::Create("Content", viewport);
    content->AddComponent<eng::RectTransform>()->SetAnchoredBox({0.0f, 0.0f}, {200, 400});
    viewport->AddComponent<eng::ScrollView>()->Content = content->GetComponent<eng::RectTransform>();
    // The viewport spans y 200 to 300 and the block 260 to 360, so only 260 to 300 may show. The
    // checks look for blue at 270 to 295 and for black at 305 to 355.
    scene.Widget("Block", {0, 60}, {200, 100}, content, {0.1f, 0.2f, 0.9f});

    // A 3D view of an offscreen camera looking at a glowing yellow box.
    eng::GameObject* dice = eng::GameObject::Create("DiceCamera");
    // The camera has no rotation and so looks along -Z, at the box 1.2 units in front of it.
    dice->localPosition = {100.0f, 0.0f, 1.2f};
    auto* diceCamera = dice->AddComponent<eng::Camera>();
    diceCamera->IsOffscreen = true;
    eng::Material yellow;
    yellow.Name = "ViewYellow";
    // With a black base colour the box shows its emission alone, so the expected yellow does not
    // depend on any light.
    yellow.Color = {0, 0, 0, 1};
    yellow.Emission = {1.0f, 0.9f, 0.0f};
    eng::GameObject* die = eng::GameObject::Create("Die");
    die->localPosition = {100.0f, 0.0f, 0.0f};
    die->AddComponent<eng::MeshComponent>(eng::Mesh::Box(), eng::MaterialLibrary::Instance().Define(yellow));
    eng::GameObject* view = eng::GameObject::Create("View", scene.canvas);
    // The view covers 500 to 700 across and 200 to 400 down; its centre, 600, 300, is the middle
    // of the sampled square.
    view->AddComponent<eng::RectTransform>()->SetAnchoredBox({0.0f, 0.0f}, {200, 200}, {500, 200});
    view->AddComponent<eng::View3D>()->Source = diceCamera;

    eng::SdlBackendOptions options;
    options.maxFramesPerSecond = 0;
    eng::SdlWindowBackend window(options);
    runtime.SetBackend(&window);
    ASSERT_TRUE(window.Start(runtime));
    // The pixel rectangles below hold only for this screen size, so there is no point in going on
    // with another.
    ASSERT_EQ(window.ScreenSize(), glm::ivec2(1280, 720));
    runtime.Step(1.0f / 60.0f);
    // This is the centre of the "Pressed" button: 260 + 50 and 20 + 30. One frame has already been
    // stepped, and the next one both takes the press and is photographed.
    PressMouseAt(310, 50);
    const TempFile pictureFile("deepward-widgets.png");
    const std::string file = pictureFile.String();
    // The request has to come before the Step that draws the frame.
    window.ScreenshotNextFrame(file);
    runtime.Step(1.0f / 60.0f);
    PngPicture picture;
    ASSERT_TRUE(picture.Load(file));

    // Sampled rectangles lie inside their areas, so blended edges do not shift the mean. The
    // disabled button is darkened and then seen at half strength over black: red is 0.85 * 0.78 *
    // 0.5, about 0.33, against 0.66 for the pressed one.
    const struct {
        const char* what;
        int x, y, w, h;
        glm::vec3 expected;
    } checks[] = {
        {"normal button", 40, 30, 60, 40, kRed},
        {"disabled button: darker, half seen", 160, 30, 60, 40, kRed * 0.78f * 0.5f},
        {"pressed button: darker", 280, 30, 60, 40, kRed * 0.78f},
        {"progress filled half", 30, 130, 170, 20, {0.1f, 0.8f, 0.2f}},
        {"progress beyond the fill", 230, 130, 170, 20, glm::vec3(0.0f)},
        {"block inside the viewport", 30, 270, 180, 25, {0.1f, 0.2f, 0.9f}},
        {"block cut off below the viewport", 30, 305, 180, 50, glm::vec3(0.0f)},
        {"3D view centre", 580, 280, 40, 40, {1.0f, 0.9f, 0.0f}},
    };
    for (const auto& c : checks) {
        const glm::vec3 mean = picture.Mean(c.x, c.y, c.w, c.h);
        EXPECT_NEAR(mean.r, c.expected.r, 0.04f) << c.what;
        EXPECT_NEAR(mean.g, c.expected.g, 0.04f) << c.what;
        EXPECT_NEAR(mean.b, c.expected.b, 0.04f) << c.what;
    }
    // The toggle that is on shows its check mark.
    EXPECT_GT(picture.Mean(380, 20, 60, 60).r, 0.05f);

    // The window is declared after the runtime and so is destroyed first; detaching it here keeps
    // the runtime from holding a pointer to it.
    runtime.SetBackend(nullptr);
    window.Shutdown();
}

TEST(InsideXvfb, DISABLED_PicturesComeFromTheAssetsAndMissingOnesShowAPlaceholder) {
    // The process id in the name keeps test programs running at the same time out of each other's
    // folder.
    const auto assets = std::filesystem::temp_directory_path() / ("deepward-assets-" + std::to_string(getpid()));
    std::filesystem::create_directories(assets / "Pictures");
    const unsigned char halves[] = {255, 0, 0, 255, 0, 0, 255, 255};  // 2 x 1: red, blue
    ASSERT_TRUE(stbi_write_png((assets / "Pictures/Halves.png").c_str(), 2, 1, 4, halves, 8));
    // The folder is set before any widget or material names a picture, so that the names are
    // looked up here.
    eng::Resources::SetFolder(assets);

    eng::Runtime runtime;
    WidgetScene scene;
    // White leaves the picture's own colours unchanged. Paths are given without the .png
    // extension. Two pixels are stretched over 400, so the samples are taken near the ends, away
    // from the middle where red and blue may blend.
    scene.Widget("Halves", {20, 20}, {400, 100}, nullptr, glm::vec3(1.0f))->GetComponent<eng::Image>()->SpritePath =
        "Pictures/Halves";
    scene.Widget("Missing", {20, 200}, {100, 100}, nullptr, glm::vec3(1.0f))->GetComponent<eng::Image>()->SpritePath =
        "Pictures/Nowhere";
    // The same picture on a floor seen from above: one half red, the other blue.
    AddCameraLookingDown();
    eng::Material floor;
    floor.Name = "PictureFloor";
    floor.TexturePath = "Pictures/Halves";
    eng::GameObject* plane = eng::GameObject::Create("Floor");
    auto floorMaterial = eng::MaterialLibrary::Instance().Define(floor);
    plane->AddComponent<eng::MeshComponent>(eng::Mesh::Plane(8.0f, 8.0f), floorMaterial);

    eng::SdlBackendOptions options;
    const std::string file = (assets / "shot.png").string();
    options.screenshotFile = file;
    // Run is asked for 2 frames, so the picture comes from the last of them; a higher number here
    // would have no frame to show. Run takes the window itself, which is why this test has no
    // Start or SetBackend.
    options.screenshotFrame = 2;
    eng::SdlWindowBackend window(options);
    runtime.Run(window, 2, 1.0f / 60.0f);
    PngPicture picture;
    ASSERT_TRUE(picture.Load(file));

    const glm::vec3 left = picture.Mean(30, 40, 60, 60), right = picture.Mean(350, 40, 60, 60);
    EXPECT_GT(left.r, 0.9f);
    EXPECT_LT(left.b, 0.1f);
    EXPECT_GT(right.b, 0.9f);
    EXPECT_LT(right.r, 0.1f);
    // The squares centre on x 320 and 960, a quarter of the screen in from each side, and lie
    // below both widgets, so they see the floor alone.
    const glm::vec3 a = picture.Mean(300, 400, 40, 40), b = picture.Mean(940, 400, 40, 40);
    auto red = [](glm::vec3 c) { return c.r > 0.6f && c.b < 0.2f; };
    auto blue = [](glm::vec3 c) { return c.b > 0.6f && c.r < 0.2f; };
    // Which half lies on which side is left open; the test only asks that the two sides differ and
    // are clearly red and blue.
    EXPECT_TRUE((red(a) && blue(b)) || (blue(a) && red(b))) << a.r << " " << a.b << " / " << b.r << " " << b.b;
    // The placeholder checker: magenta and grey, never white, never nothing.
    const glm::vec3 missing = picture.Mean(30, 210, 80, 80);
    // Averaged over the checker, red and blue must both stand above green. A plain white, grey or
    // black square has equal channels and fails.
    EXPECT_GT(missing.r, missing.g + 0.1f);
    EXPECT_GT(missing.b, missing.g + 0.1f);
    std::filesystem::remove_all(assets);
}

// Widgets that stay as they were are laid from their kept picture: it must look as drawing them does, over a
// scene that shows through, and every change of theirs must show at once.
TEST(InsideXvfb, DISABLED_TheWidgetsKeptPictureLooksAsDrawnAndFollowsEveryChange) {
    eng::Runtime runtime;
    WidgetScene scene;
    AddCameraLookingDown();
    eng::Material glow;
    glow.Name = "KeptFloor";
    glow.Color = {0.0f, 0.0f, 0.0f, 1.0f};
    // A glowing floor looks the same in each frame, so any difference between two pictures comes
    // from the widgets.
    glow.Emission = {0.3f, 0.6f, 0.9f};
    eng::GameObject::Create("Floor")->AddComponent<eng::MeshComponent>(
        eng::Mesh::Plane(8.0f, 8.0f), eng::MaterialLibrary::Instance().Define(glow));
    // The half transparent shade lies over the floor and under the text, so a kept picture that
    // loses or doubles its transparency shows as a difference.
    scene.Widget("Shade", {0, 300}, {1280, 120}, nullptr, glm::vec3(0.1f))->GetComponent<eng::Image>()->Color.a = 0.5f;
    eng::Image* badge = scene.Widget("Badge", {40, 40}, {120, 80})->GetComponent<eng::Image>();
    eng::GameObject* label = eng::GameObject::Create("Label", scene.canvas);
    label->AddComponent<eng::RectTransform>()->SetAnchoredBox({0.0f, 0.0f}, {400, 100}, {200, 310});
    eng::Text* text = label->AddComponent<eng::Text>();
    text->Value = "Gold 12";
    text->FontSize = 64.0f;

    eng::SdlWindowBackend window(FreeRunningWindow());
    runtime.SetBackend(&window);
    ASSERT_TRUE(window.Start(runtime));
    const TempFile pictureFile("deepward-kept.png");
    // Draws one frame and returns its picture; `kept` reports whether the widgets in that frame
    // came from the kept picture. The load is checked with EXPECT because ASSERT cannot be used in
    // a function that returns a value.
    auto frame = [&](bool& kept) {
        window.ScreenshotNextFrame(pictureFile.String());
        runtime.Step(1.0f / 60.0f);
        kept = window.WidgetsFromKeptPicture();
        PngPicture picture;
        EXPECT_TRUE(picture.Load(pictureFile.String()));
        return picture;
    };
    // Pixels whose colour differs by more than the rounding of blending into a picture first.
    auto differing = [](const PngPicture& a, const PngPicture& b) {
        // The count is of channel bytes, so one pixel can add up to 4.
        int count = 0;
        for (size_t i = 0; i < a.rgba.size() && a.rgba.size() == b.rgba.size(); ++i)
            count += std::abs(int(a.rgba[i]) - int(b.rgba[i])) > 2;
        // Pictures of unequal size give -1, which fails both kinds of check below: it is neither 0
        // nor above 100.
        return a.rgba.size() == b.rgba.size() ? count : -1;
    };
    // Counts bright pixels in the label's box, 200 to 600 by 310 to 410. The shaded floor behind
    // has a red of only about 0.5 * 0.1 + 0.5 * 0.3 = 0.2, far below 0.7.
    auto textPixels = [](const PngPicture& p) {
        int light = 0;
        for (int y = 310; y < 410; ++y)
            for (int x = 200; x < 600; ++x) light += p.At(x, y).r > 0.7f;
        return light;
    };

    // Starts as true so that the false expected next has to come from the window.
    bool kept = true;
    const PngPicture drawn = frame(kept);
    EXPECT_FALSE(kept) << "new widgets are drawn straight";
    frame(kept);
    EXPECT_TRUE(kept) << "widgets unchanged for a second frame are kept";
    const PngPicture laid = frame(kept);
    EXPECT_TRUE(kept);
    EXPECT_EQ(differing(drawn, laid), 0);
    // Two pictures that both lack the text would also be equal, so the text itself is checked too.
    EXPECT_GT(textPixels(laid), 500);

    // A new text, a new colour, a widget gone: each shows in the very next frame, and is kept in turn.
    const struct {
        // The changes build on one another: the label is hidden while it already says "Gold 13".
        // The last entry undoes all three, so the order matters.
        const char* what;
        std::function<void()> change;
    } changes[] = {
        {"text", [&] { text->Value = "Gold 13"; }},
        {"colour", [&] { badge->Color = {0.1f, 0.9f, 0.2f, 1.0f}; }},
        {"hidden widget", [&] { label->SetActive(false); }},
        {"the first look again", [&] {
             text->Value = "Gold 12";
             badge->Color = glm::vec4(kRed, 1.0f);
             label->SetActive(true);
         }},
    };
    PngPicture before = laid;
    for (const auto& c : changes) {
        SCOPED_TRACE(c.what);
        c.change();
        const PngPicture changed = frame(kept);
        EXPECT_FALSE(kept);
        EXPECT_GT(differing(before, changed), 100);
        // One unchanged frame passes before the comparison, so that the next is laid from the kept
        // picture.
        frame(kept);
        const PngPicture keptAgain = frame(kept);
        EXPECT_TRUE(kept);
        EXPECT_EQ(differing(changed, keptAgain), 0);
        before = keptAgain;
    }
    // After every change is undone the screen must equal the very first frame; a remnant of an
    // earlier look would show here.
    EXPECT_EQ(differing(before, drawn), 0);
    const glm::vec3 badgeColour = before.Mean(60, 60, 80, 40);
    EXPECT_NEAR(badgeColour.r, kRed.r, 0.02f);
    EXPECT_NEAR(badgeColour.g, kRed.g, 0.02f);
    runtime.SetBackend(nullptr);
    window.Shutdown();
}

// The name must match the part after DISABLED_ exactly. Otherwise the filter finds no test, and
// RunInsideTest fails because the output does not report one passed test.
TEST(Window, WidgetsShowTheirStates) { xvfb::RunInsideTest("WidgetsShowTheirStates"); }
TEST(Window, TheWidgetsKeptPictureLooksAsDrawnAndFollowsEveryChange) {
    xvfb::RunInsideTest("TheWidgetsKeptPictureLooksAsDrawnAndFollowsEveryChange");
}
TEST(Window, PicturesComeFromTheAssetsAndMissingOnesShowAPlaceholder) {
    xvfb::RunInsideTest("PicturesComeFromTheAssetsAndMissingOnesShowAPlaceholder");
}

} // namespace
