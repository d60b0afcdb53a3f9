#include "engine/backend/sdl/GlWindow.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <unistd.h>
#include <utility>

#include "engine/backend/sdl/DisplayRetry.h"
#include "engine/core/Log.h"

namespace eng {
namespace {

bool DrawsNowhere(const std::string& driver) { return driver == "offscreen" || driver == "dummy"; }

std::string CurrentDriver() { return SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : ""; }

// SDL's X11 video opens the X input method, which reads the compose table (dead keys and accented letters for the
// text fields) at every start: about 10 ms. libX11 keeps a compiled copy in the folder XCOMPOSECACHE names (for
// users other than root), so unless the player chose one it names the game's own in $XDG_CACHE_HOME/deepward
// (~/.cache/deepward; the software OpenGL keeps its shader cache beside it). It is set once, before the first
// window, and kept: the environment is not changed again while other threads may read it.
void PointComposeCacheIntoOurs() {
    static bool done = false;
    if (std::exchange(done, true) || geteuid() == 0 || std::getenv("XCOMPOSECACHE")) return;
    const char* cacheHome = std::getenv("XDG_CACHE_HOME");
    const char* home = std::getenv("HOME");
    std::filesystem::path folder;
    if (cacheHome && *cacheHome == '/') folder = std::filesystem::path(cacheHome);
    else if (home && *home) folder = std::filesystem::path(home) / ".cache";
    else return;
    folder /= "deepward/x11-compose";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!error) setenv("XCOMPOSECACHE", folder.c_str(), 1);
}

} // namespace

GlWindow::~GlWindow() { Close(); }

bool GlWindow::StartVideo(std::string& failure) {
    PointComposeCacheIntoOurs();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        failure = std::string("cannot start SDL video: ") + SDL_GetError();
        return false;
    }
    // Without a display SDL falls back to a driver that draws nowhere: that is no window, and the game runs
    // headless instead of rendering unseen.
    const std::string driver = CurrentDriver();
    if (DrawsNowhere(driver)) {
        failure = "no display (SDL's video driver is \"" + driver + "\")";
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    videoStarted_ = true;
    return true;
}

bool GlWindow::Open(const Settings& settings) {
    std::string failure;
    const auto mayPass = [] {
        const char* chosen = SDL_GetHint(SDL_HINT_VIDEODRIVER);  // a run that asked for no display gets none
        return !(chosen && DrawsNowhere(chosen)) && DisplayRetry::ServerListening();
    };
    const auto pause = [&failure](int milliseconds, int failedTries) {
        Log::Warning("Window: try " + std::to_string(failedTries) + ": " + failure +
                     "; the display's server is listening, so again in " + std::to_string(milliseconds) + " ms");
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    };
    if (!DisplayRetry::Start([&] { return StartVideo(failure); }, mayPass, pause)) {
        Log::Error("Window: " + failure);
        return false;
    }
    const std::string driver = CurrentDriver();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    // Anti-aliasing is done in our own multisampled frame buffer, so it can change without a new window.
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);

    // On X11 the context comes through GLX. EGL would start a few tens of milliseconds sooner (SDL's GLX way
    // first makes a trial context), but with software OpenGL its buffer swap sends the whole picture through the
    // X connection, where GLX shares memory with the server: 3 ms more at every 1280 x 720 frame.
    // SDL_VIDEO_X11_FORCE_EGL=1 in the environment asks for EGL; where it gives no desktop OpenGL, GLX is used.
    const bool x11 = driver == "x11";
    std::string error;
    bool opened = OpenWindowAndContext(settings, error);
    if (!opened && x11 && SDL_GetHintBoolean(SDL_HINT_VIDEO_X11_FORCE_EGL, SDL_FALSE)) {
        Log::Debug("Window: no OpenGL through EGL (" + error + "), trying GLX");
        SDL_SetHintWithPriority(SDL_HINT_VIDEO_X11_FORCE_EGL, "0", SDL_HINT_OVERRIDE);  // over the environment
        opened = OpenWindowAndContext(settings, error);
    }
    if (!opened) {
        Log::Error("Window: " + error);
        Close();
        return false;
    }
    if (SDL_GL_SetSwapInterval(settings.vsync ? 1 : 0) != 0 && settings.vsync) {
        Log::Debug("Window: no vertical sync on this display");
    }
    Log::Info(std::string("Window: OpenGL ") + reinterpret_cast<const char*>(glGetString(GL_VERSION)) + " on " +
              reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    return true;
}

bool GlWindow::OpenWindowAndContext(const Settings& settings, std::string& error) {
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (settings.hidden) flags |= SDL_WINDOW_HIDDEN;
    window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width,
                               settings.height, flags);
    if (!window_) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        error = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
        SDL_DestroyWindow(window_);  // and with it SDL's OpenGL library, loaded again by the next window
        window_ = nullptr;
        return false;
    }
    SDL_GL_MakeCurrent(window_, context_);
    return true;
}

void GlWindow::Close() {
    if (context_) SDL_GL_DeleteContext(context_);
    context_ = nullptr;
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    window_ = nullptr;
    videoStarted_ = false;
}

void GlWindow::ToggleFullscreen() {
    if (!window_) return;
    SDL_SetWindowFullscreen(window_, IsFullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool GlWindow::IsFullscreen() const {
    return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

glm::ivec2 GlWindow::WindowSize() const {
    glm::ivec2 size{0, 0};
    if (window_) SDL_GetWindowSize(window_, &size.x, &size.y);
    return size;
}

glm::ivec2 GlWindow::DrawableSize() const {
    glm::ivec2 size{0, 0};
    if (window_) SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
    return size;
}

float GlWindow::PixelScale() const {
    const glm::ivec2 window = WindowSize();
    return window.x > 0 ? static_cast<float>(DrawableSize().x) / static_cast<float>(window.x) : 1.0f;
}

void GlWindow::Swap() {
    if (window_) SDL_GL_SwapWindow(window_);
}

const char* GlWindow::ShaderVersionLine() { return "#version 330 core\n"; }

} // namespace eng
