#pragma once
#include <atomic>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/backend/Backend.h"
#include "engine/backend/sdl/DrawList.h"
#include "engine/backend/sdl/GlFrameTarget.h"
#include "engine/backend/sdl/GlSceneRenderer.h"
#include "engine/backend/sdl/GlTextureCache.h"
#include "engine/backend/sdl/GlUiRenderer.h"
#include "engine/backend/sdl/GlWidgetLayer.h"
#include "engine/backend/sdl/GlWindow.h"
#include "engine/backend/sdl/SceneAdapter.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/backend/sdl/SdlInput.h"
#include "engine/backend/sdl/WidgetPainter.h"

namespace eng {

class Camera;

// The window back end: an SDL window with OpenGL drawing the world's 3D scene and widgets, SDL input, and
// sound through SDL2_mixer. A frame that looks like the last one is not drawn; WaitUntil sleeps until input, a
// wake-up, the runtime's next due time or the next idle tick (a few a second, for timers kept in Update).
class SdlWindowBackend final : public Backend {
public:
    explicit SdlWindowBackend(const SdlBackendOptions& options);
    ~SdlWindowBackend() override;

    // Opens the window and its drawing (Start does it when not done yet); false, logged, when it cannot.
    bool OpenWindow();
    bool Start(Runtime& runtime) override;
    void Shutdown() override;
    void PollInput(std::vector<InputEvent>& events) override;
    void Draw(World& world) override;
    void OutputAudio(World& world, float unscaledDeltaTime) override;
    void WaitUntil(std::optional<double> until) override;
    void Wake() override;
    glm::ivec2 ScreenSize() const override;
    bool OpenUrl(const std::string& url) override;

    // Draw calls of the last frame: 3D pieces, particles and widgets.
    int DrawCalls() const { return drawCalls_; }
    // Whether the last frame drawn laid the widgets' kept picture instead of drawing them again.
    bool WidgetsFromKeptPicture() const { return widgetLayer_ && widgetLayer_->LaidKeptPicture(); }
    // Frames asked for, and frames actually drawn (a frame like the last one is not drawn again).
    long Frames() const { return frames_; }
    long DrawnFrames() const { return renderedFrames_; }
    // Writes the picture of the next frame drawn as a PNG file.
    void ScreenshotNextFrame(const std::string& file) { nextScreenshot_ = file; }
    // Draws the next frame in full, even when it looks like the last one or comes sooner than the frame rate
    // allows (benches time whole frames).
    void DrawNextFrame() { drawNextFrame_ = true; }

private:
    // The target frame rate the game set (QualitySettings), else the options' cap.
    int FrameRateCap() const;
    // Whether a changed frame comes sooner than the frame rate allows; it is then drawn by a later frame.
    bool TooSoon();
    // A hash of what the painted widgets draw, their 3D views' pictures included.
    uint64_t WidgetSignature() const;
    void FollowTextInput();
    void DrawScene3d(bool hasCamera, glm::ivec2 size);
    // Paints the widgets into ImGui's draw lists (drawing the 3D views' pictures on the way).
    void PaintWidgets(World& world, glm::ivec2 size);
    // Draws a camera into the picture of a 3D view widget; its GL texture.
    unsigned DrawView(World& world, const Camera& camera, glm::ivec2 size);
    void FinishFrame(glm::ivec2 size);
    static std::vector<unsigned char> ReadPicture(const std::string& path);

    SdlBackendOptions options_;
    GlWindow window_;
    SdlInput input_;
    std::unique_ptr<GlTextureCache> textures_;
    std::unique_ptr<GlSceneRenderer> sceneRenderer_;
    std::unique_ptr<GlUiRenderer> uiRenderer_;
    std::unique_ptr<GlWidgetLayer> widgetLayer_;
    std::unique_ptr<GlFrameTarget> multisampled_;
    SceneAdapter sceneAdapter_;
    WidgetPainter widgetPainter_;
    DrawScene scene_, viewScene_;
    std::unordered_map<const Camera*, std::unique_ptr<GlFrameTarget>> views_;
    bool textInput_ = false;
    std::string nextScreenshot_;
    unsigned wakeEvent_ = 0;
    long frames_ = 0;
    std::atomic<long> renderedFrames_ = 0;  // read by tests from another thread
    int drawCalls_ = 0, sceneDrawCalls_ = 0, viewDrawCalls_ = 0;
    uint64_t lastSignature_ = 0, lastSceneSignature_ = 0, viewSignature_ = 0;
    bool redrawNeeded_ = true;
    double lastFrameAt_ = 0.0;
    double lastPresentAt_ = -1.0;  // Time::UnscaledTime of the last frame drawn
    bool quitAfterScreenshot_ = false;
    bool drawNextFrame_ = false;
    bool started_ = false;
};

} // namespace eng
