#pragma once
#include <memory>
#include <string>

#include "engine/backend/Backend.h"

namespace eng {

// What the window back end takes from the command line.
struct SdlBackendOptions {
    int width = 1280;              // window size in screen points
    int height = 720;
    bool fullscreen = false;
    int antiAliasing = -1;         // samples 0, 2 or 4 set into the quality settings at start; -1 keeps theirs
    bool vsync = true;
    int maxFramesPerSecond = 60;   // cap while something moves; 0: none
    std::string screenshotFile;    // PNG written after `screenshotFrame` frames, then the game quits
    long screenshotFrame = 1;
    bool hidden = false;           // no visible window (benchmarks)
};

// The SDL2 + OpenGL back end with its window open; null (logged) when no window can be opened, no display or no
// OpenGL 3.3.
std::unique_ptr<Backend> CreateSdlBackend(const SdlBackendOptions& options);

} // namespace eng
