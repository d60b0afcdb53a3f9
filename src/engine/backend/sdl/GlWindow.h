#pragma once
#include <glm/vec2.hpp>
#include <string>

struct SDL_Window;

namespace eng {

// The SDL window and its OpenGL 3.3 core context (functions loaded through libepoxy). High-DPI aware: the
// window size is in screen points, the drawable size in pixels.
class GlWindow {
public:
    struct Settings {
        std::string title = "Deepward";
        int width = 1280;
        int height = 720;
        bool fullscreen = false;
        bool vsync = true;
        bool hidden = false;  // benchmarks and tests may run without showing the window
    };

    GlWindow() = default;
    ~GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    // Opens the window and its context; false (with the reason logged) when there is no display or no GL 3.3.
    // A display that is there but does not answer is tried a few times more (DisplayRetry).
    bool Open(const Settings& settings);
    void Close();
    bool IsOpen() const { return window_ != nullptr; }

    // Borderless fullscreen on the window's display, or back to the windowed size (F11).
    void ToggleFullscreen();
    bool IsFullscreen() const;

    glm::ivec2 WindowSize() const;    // screen points
    glm::ivec2 DrawableSize() const;  // pixels
    float PixelScale() const;         // drawable pixels per screen point
    void Swap();

    SDL_Window* Handle() const { return window_; }
    // The first line of our shaders: desktop GL now, "#version 300 es" on a phone.
    static const char* ShaderVersionLine();

private:
    // Starts SDL's video on a display; false with the reason in `failure` when there is none (its video is then
    // stopped again).
    bool StartVideo(std::string& failure);
    // Opens the window and its current context with the attributes set; false with the reason in `error`.
    bool OpenWindowAndContext(const Settings& settings, std::string& error);

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool videoStarted_ = false;
};

} // namespace eng
