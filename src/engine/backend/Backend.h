#pragma once
#include <glm/glm.hpp>

#include <optional>
#include <string>
#include <vector>

#include "engine/input/InputEvent.h"

namespace eng {

class Runtime;
class World;

// What the runtime needs of a platform: input in, pictures and sound out, a way to sleep, and the screen size.
// The headless back end (tests, automatic play) and the window back end (SDL2 + OpenGL) implement it; game code
// never sees either. All calls come from the main thread, except Wake.
//
// Runtime::Run calls, per frame: PollInput, (the frame's steps), Draw, OutputAudio, then WaitUntil when the
// runtime has nothing to animate until a later time.
class Backend {
public:
    virtual ~Backend() = default;

    // Once, before the first frame; false when the platform cannot start (the runtime then stops at once).
    virtual bool Start(Runtime& /*runtime*/) { return true; }
    // Once, after the last frame.
    virtual void Shutdown() {}

    // Appends the input that arrived since the last call to `events`, oldest first. Escape and the phone Back key
    // arrive as Key::Back; focus loss and minimise as their events (the runtime turns them into application pause);
    // closing the window as QuitRequest.
    virtual void PollInput(std::vector<InputEvent>& events) = 0;

    // Draws the world as it stands after the frame's steps (scene objects with their meshes, lights, cameras and
    // widgets). The headless back end draws nothing.
    virtual void Draw(World& world) = 0;

    // Hands the frame's audio state (audio sources and music streams of the world) to the sound device.
    virtual void OutputAudio(World& /*world*/, float /*unscaledDeltaTime*/) {}

    // Sleeps until the monotonic time `until` (Clock::MonotonicSeconds) or until input arrives or Wake is called,
    // whichever comes first. nullopt: nothing is due, sleep until input or Wake. Returns at once when `until` has
    // passed. The headless back end never sleeps.
    virtual void WaitUntil(std::optional<double> until) = 0;

    // Ends a WaitUntil early; thread-safe (called when a task is posted to the main thread).
    virtual void Wake() {}

    // The drawable size in pixels (headless: the configured size).
    virtual glm::ivec2 ScreenSize() const = 0;

    // Opens a web page in the system browser; false when the platform cannot (the headless one only logs).
    virtual bool OpenUrl(const std::string& /*url*/) { return false; }
};

} // namespace eng
