#pragma once
#include <functional>
#include <string>

namespace eng {

// Starting the window's video again when the display was busy. Under load an X server's queue of new
// connections can be full for a moment; SDL then finds no display at all and the game would go on without a
// window. A display whose server is listening is tried again a few times, pausing longer each time; with no
// display named, or none listening where it is named, the first failure is the last.
class DisplayRetry {
public:
    struct Policy {
        int tries = 4;
        int firstPauseMs = 50;  // doubles after every failed try
    };
    struct Environment {
        const char* x11Display = nullptr;      // $DISPLAY
        const char* waylandDisplay = nullptr;  // $WAYLAND_DISPLAY
        const char* runtimeDir = nullptr;      // $XDG_RUNTIME_DIR, where a relative Wayland socket is
    };
    using Attempt = std::function<bool()>;  // one start; true when it found a display
    using MayPass = std::function<bool()>;  // after a failed start: whether another could succeed
    using Pause = std::function<void(int milliseconds, int failedTries)>;
    using SocketExists = std::function<bool(const std::string& path)>;

    // Runs `attempt` until it succeeds, a failure cannot pass, or the tries are spent; `pause` waits between
    // tries (and says so). True when a start succeeded.
    static bool Start(const Attempt& attempt, const MayPass& mayPass, const Pause& pause, const Policy& policy);
    static bool Start(const Attempt& attempt, const MayPass& mayPass, const Pause& pause);  // the default policy

    // Whether a display is named and a server may answer there: a local X display or a Wayland display whose
    // socket exists, or an X display on another host (which cannot be looked at from here).
    static bool ServerListening(const Environment& environment, const SocketExists& socketExists);
    // The same for this process's environment and file system.
    static bool ServerListening();
};

} // namespace eng
