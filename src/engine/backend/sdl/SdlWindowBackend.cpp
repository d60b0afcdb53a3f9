#include "engine/backend/sdl/SdlWindowBackend.h"

#include <SDL.h>
#include <algorithm>
#include <utility>
#include <epoxy/gl.h>

#include "engine/audio/AudioSystem.h"
#include "engine/backend/sdl/Screenshot.h"
#include "engine/backend/sdl/SdlAudioOutput.h"
#include "engine/backend/sdl/WindowTestScene.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/platform/QualitySettings.h"
#include "engine/scene3d/Camera.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace eng {
namespace {
// How often a window at rest looks at the world (a timer counted in an Update gets its frames), and how often at
// most it draws what idle loops (a figure breathing, a flame) changed: with software OpenGL a frame of a large
// level costs 60-80 ms of processor time over the rasteriser's threads, so a level left alone draws every third
// tick. The tick is no longer than the runtime's longest frame, so game time keeps pace with the clock.
constexpr double kIdleTick = 0.25;
constexpr double kIdleDrawSpacing = 3 * kIdleTick;
constexpr double kTimeSlack = 0.002;  // frame times this close to the spacing count as on time
constexpr long kMeshSweepFrames = 600;  // how often meshes nobody holds leave the GPU
}

std::unique_ptr<Backend> CreateSdlBackend(const SdlBackendOptions& options) {
    WindowTestScene::Register();  // already done at start-up; the call also keeps it in the program
    // Without a display or OpenGL 3.3 there is no window; the caller falls back to running headless.
    auto backend = std::make_unique<SdlWindowBackend>(options);
    if (!backend->OpenWindow()) return nullptr;
    return backend;
}

SdlWindowBackend::SdlWindowBackend(const SdlBackendOptions& options) : options_(options) {}

SdlWindowBackend::~SdlWindowBackend() { Shutdown(); }

std::vector<unsigned char> SdlWindowBackend::ReadPicture(const std::string& path) {
    const Picture picture = Resources::LoadPicture(path);  // warns once when missing
    return picture.bytes ? std::vector<unsigned char>(picture.bytes->begin(), picture.bytes->end())
                         : std::vector<unsigned char>{};
}

bool SdlWindowBackend::Start(Runtime&) {
    if (started_) return true;
    if (options_.antiAliasing >= 0) QualitySettings::SetAntiAliasing(options_.antiAliasing);
    if (!window_.IsOpen() && !OpenWindow()) return false;
    wakeEvent_ = SDL_RegisterEvents(1);
    SDL_StopTextInput();
    textInput_ = false;
    Text::SetMeasure([this](const std::string& text, float size, float wrapWidth) {
        return uiRenderer_->MeasureText(text, size, wrapWidth);
    });
    AudioSystem::Instance().SetOutput(std::make_unique<SdlAudioOutput>());
    started_ = true;
    lastFrameAt_ = Clock::MonotonicSeconds();
    return true;
}

bool SdlWindowBackend::OpenWindow() {
    if (window_.IsOpen()) return true;
    GlWindow::Settings settings;
    settings.width = options_.width;
    settings.height = options_.height;
    settings.fullscreen = options_.fullscreen;
    settings.vsync = options_.vsync;
    settings.hidden = options_.hidden;
    // The widget renderer bakes its fonts on a worker while the window and its context open.
    uiRenderer_ = std::make_unique<GlUiRenderer>();
    if (!window_.Open(settings)) {
        uiRenderer_.reset();
        return false;
    }

    textures_ = std::make_unique<GlTextureCache>(ReadPicture);
    sceneRenderer_ = std::make_unique<GlSceneRenderer>(
        *textures_, [this](uint64_t key) { return sceneAdapter_.Geometry(key); });
    multisampled_ = std::make_unique<GlFrameTarget>();
    sceneRenderer_->Init();
    widgetLayer_ = std::make_unique<GlWidgetLayer>();
    if (!uiRenderer_->Init()) {
        Log::Error("Window: the drawing could not start");
        widgetLayer_.reset();
        uiRenderer_.reset();
        sceneRenderer_.reset();
        textures_.reset();
        multisampled_.reset();
        window_.Close();
        return false;
    }
    input_.SetScale(window_.PixelScale(), window_.DrawableSize());
    return true;
}

void SdlWindowBackend::Shutdown() {
    if (!started_) return;
    started_ = false;
    Log::Info("Window: " + std::to_string(renderedFrames_.load()) + " frames drawn in " + std::to_string(frames_) +
              " steps");
    AudioSystem::Instance().SetOutput(nullptr);
    Text::SetMeasure(nullptr);
    views_.clear();
    // GL objects go while their context still exists.
    widgetLayer_.reset();
    uiRenderer_.reset();
    sceneRenderer_.reset();
    textures_.reset();
    multisampled_.reset();
    window_.Close();
}

void SdlWindowBackend::PollInput(std::vector<InputEvent>& events) {
    if (quitAfterScreenshot_) events.push_back(InputEvent::Of(InputEvent::Type::QuitRequest));
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == wakeEvent_) continue;
        if (event.type == SDL_WINDOWEVENT) {
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                event.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED) {
                input_.SetScale(window_.PixelScale(), window_.DrawableSize());
            }
            if (event.window.event == SDL_WINDOWEVENT_EXPOSED) redrawNeeded_ = true;
        }
        if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 && !event.key.repeat) {
            window_.ToggleFullscreen();
        }
        input_.Translate(event, events);
    }
}

void SdlWindowBackend::Draw(World& world) {
    if (!started_) return;
    ++frames_;
    if (frames_ % kMeshSweepFrames == 0) {
        for (uint64_t key : sceneAdapter_.ReleaseUnusedMeshes()) sceneRenderer_->ForgetMesh(key);
    }
    FollowTextInput();
    const glm::ivec2 size = window_.DrawableSize();
    const bool hasCamera = sceneAdapter_.Collect(world, size, scene_);
    // The scene's new pictures decode side by side on workers.
    for (const DrawMaterial& material : scene_.materials) textures_->Prefetch(material.texture);
    const bool mustDraw = !nextScreenshot_.empty() || std::exchange(drawNextFrame_, false) ||
                          (!options_.screenshotFile.empty() && frames_ == std::max(1L, options_.screenshotFrame));
    const uint64_t sceneSignature = Signature(scene_) ^ size.x ^ (static_cast<uint64_t>(size.y) << 32) ^
                                    (hasCamera ? 1 : 2) ^
                                    (static_cast<uint64_t>(QualitySettings::AntiAliasing()) << 48);
    // A frame like the last one is not drawn again: the window keeps its picture and the loop may sleep. When the
    // 3D scene changed, the frame is drawn whatever the widgets do: the scene goes out first and the widgets are
    // painted while it is drawn (a software renderer draws on its own threads once flushed). Otherwise the
    // widgets tell whether the frame differs from the last one.
    const bool sceneFirst = mustDraw || redrawNeeded_ || sceneSignature != lastSceneSignature_;
    uint64_t widgets = 0;
    if (sceneFirst) {
        if (!mustDraw && TooSoon()) return;
        DrawScene3d(hasCamera, size);
        glFlush();
        PaintWidgets(world, size);
        widgets = WidgetSignature();
    } else {
        PaintWidgets(world, size);
        widgets = WidgetSignature();
        if ((sceneSignature ^ widgets) == lastSignature_ || TooSoon()) return;
        DrawScene3d(hasCamera, size);
    }
    lastSceneSignature_ = sceneSignature;
    lastSignature_ = sceneSignature ^ widgets;
    redrawNeeded_ = false;
    lastFrameAt_ = Clock::MonotonicSeconds();
    lastPresentAt_ = Time::UnscaledTime();
    drawCalls_ = sceneDrawCalls_ + viewDrawCalls_;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size.x, size.y);
    widgetLayer_->Draw(*uiRenderer_, widgets, size);
    drawCalls_ += widgetLayer_->DrawCalls();
    FinishFrame(size);
    ++renderedFrames_;
}

uint64_t SdlWindowBackend::WidgetSignature() const { return (uiRenderer_->Signature() * 31) ^ viewSignature_; }

bool SdlWindowBackend::TooSoon() {
    // Frames come at most at the target rate while something moves, and at the idle drawing rate while only idle
    // loops do, by the runtime's own time (so fixed steps count as the time they stand for). A change that comes
    // too soon is drawn by a later frame.
    const double now = Time::UnscaledTime();
    const auto wake = Runtime::HasCurrent() ? Runtime::Current().NextWakeTime() : std::nullopt;
    const bool awake = wake && *wake <= Clock::MonotonicSeconds();
    const double spacing = awake ? (FrameRateCap() > 0 ? 1.0 / FrameRateCap() : 0.0) : kIdleDrawSpacing;
    if (lastPresentAt_ < 0.0 || now - lastPresentAt_ >= spacing - kTimeSlack) return false;
    redrawNeeded_ = true;
    return true;
}

int SdlWindowBackend::FrameRateCap() const {
    return QualitySettings::TargetFrameRate() > 0 ? QualitySettings::TargetFrameRate() : options_.maxFramesPerSecond;
}

void SdlWindowBackend::DrawScene3d(bool hasCamera, glm::ivec2 size) {
    const int samples = QualitySettings::AntiAliasing();  // read every frame: a change applies at once
    const bool multisample = samples > 0 && multisampled_->Ensure(size, samples);
    if (multisample) {
        multisampled_->Bind();
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, size.x, size.y);
    }
    sceneDrawCalls_ = 0;
    if (hasCamera) {
        sceneRenderer_->Draw(scene_);
        sceneDrawCalls_ = sceneRenderer_->DrawCalls();
    } else {
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    if (multisample) multisampled_->BlitToWindow(size);
}

void SdlWindowBackend::FollowTextInput() {
    // The phone's keyboard (and desktop text input) follows the focused input field.
    const bool typing = InputField::Focused() != nullptr;
    if (typing == textInput_) return;
    if (typing) SDL_StartTextInput();
    else SDL_StopTextInput();
    textInput_ = typing;
}

void SdlWindowBackend::PaintWidgets(World& world, glm::ivec2 size) {
    viewDrawCalls_ = 0;
    viewSignature_ = 0;
    // Pictures of 3D views whose camera is gone are freed.
    const auto cameras = views_.empty() ? std::vector<Camera*>{} : world.FindObjectsOfType<Camera>(true);
    for (auto it = views_.begin(); it != views_.end();) {
        if (std::find(cameras.begin(), cameras.end(), it->first) == cameras.end()) it = views_.erase(it);
        else ++it;
    }
    uiRenderer_->BeginFrame(size, 1.0f / 60.0f);
    const auto view = [&](const Camera& camera, glm::ivec2 pixels) { return DrawView(world, camera, pixels); };
    widgetPainter_.Paint(size, sceneAdapter_.MainCamera(), sceneAdapter_.FloatingTexts(), *uiRenderer_, *textures_,
                         view);
    uiRenderer_->EndFrame();
}

unsigned SdlWindowBackend::DrawView(World& world, const Camera& camera, glm::ivec2 size) {
    auto& target = views_[&camera];
    if (!target) target = std::make_unique<GlFrameTarget>();
    if (!target->Ensure(size, 0)) return 0;
    target->Bind();
    sceneAdapter_.CollectFor(world, camera, size, viewScene_);
    sceneRenderer_->Draw(viewScene_);
    viewDrawCalls_ += sceneRenderer_->DrawCalls();
    viewSignature_ = viewSignature_ * 1099511628211ULL ^ Signature(viewScene_);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    const glm::ivec2 window = window_.DrawableSize();
    glViewport(0, 0, window.x, window.y);
    return target->Texture();
}

void SdlWindowBackend::FinishFrame(glm::ivec2 size) {
    if (!options_.screenshotFile.empty() && frames_ == std::max(1L, options_.screenshotFrame)) {
        Screenshot::WriteWindow(options_.screenshotFile, size);
        quitAfterScreenshot_ = true;
    }
    if (!nextScreenshot_.empty()) {
        Screenshot::WriteWindow(nextScreenshot_, size);
        nextScreenshot_.clear();
    }
    window_.Swap();
}

void SdlWindowBackend::OutputAudio(World&, float) { AudioSystem::Instance().Flush(); }

void SdlWindowBackend::WaitUntil(std::optional<double> until) {
    if (!started_) return;
    double now = Clock::MonotonicSeconds();
    // Without vertical sync (or with a fast display) the frame rate is held at the cap while things move.
    if (FrameRateCap() > 0) {
        const double earliest = lastFrameAt_ + 1.0 / FrameRateCap();
        if (earliest > now) {
            SDL_Delay(static_cast<Uint32>((earliest - now) * 1000.0));
            now = Clock::MonotonicSeconds();
        }
    }
    // Even with nothing due, look at the world a few times a second: a component that counts time in its own
    // Update (a blink) gets its frames, and a frame that shows nothing new costs no drawing.
    const double seconds = std::min(until ? *until - now : kIdleTick, kIdleTick);
    if (seconds > 0.0) SDL_WaitEventTimeout(nullptr, static_cast<int>(seconds * 1000.0) + 1);
}

void SdlWindowBackend::Wake() {
    if (!wakeEvent_) return;
    SDL_Event event{};
    event.type = wakeEvent_;
    SDL_PushEvent(&event);
}

glm::ivec2 SdlWindowBackend::ScreenSize() const {
    return window_.IsOpen() ? window_.DrawableSize() : glm::ivec2(options_.width, options_.height);
}

bool SdlWindowBackend::OpenUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    Log::Warning(std::string("Window: cannot open the browser: ") + SDL_GetError());
    return false;
}

} // namespace eng
