/*
 * Repeats a start with growing pauses, and judges from the environment's display names and socket
 * files whether a server could answer. The two parts do not call each other: a caller can hand
 * ServerListening to Start as its mayPass test.
 */
#include "engine/backend/sdl/DisplayRetry.h"

#include <cstdlib>
#include <filesystem>
#include <string_view>

namespace eng {
namespace {

// The socket of an X display named "[host]:number[.screen]", empty for one on another host.
std::string X11Socket(std::string_view display) {
    const size_t colon = display.rfind(':');
    if (colon == std::string_view::npos) return {};
    const std::string_view host = display.substr(0, colon);
    if (!host.empty() && host != "unix") return {};
    std::string_view number = display.substr(colon + 1);
    // Without a screen, find gives npos and the whole number stays; ":1.0" ends as
    // /tmp/.X11-unix/X1.
    number = number.substr(0, number.find('.'));
    return "/tmp/.X11-unix/X" + std::string(number);
}

bool Named(const char* value) { return value && *value; }

} // namespace

bool DisplayRetry::Start(const Attempt& attempt, const MayPass& mayPass, const Pause& pause, const Policy& policy) {
    int pauseMs = policy.firstPauseMs;
    for (int tried = 1;; ++tried) {
        if (attempt()) return true;
        // Checked before pausing, so the last failure returns at once: the default policy makes up
        // to 4 tries with pauses of 50, 100 and 200 ms.
        if (tried >= policy.tries || !mayPass()) return false;
        pause(pauseMs, tried);
        pauseMs *= 2;
    }
}

bool DisplayRetry::Start(const Attempt& attempt, const MayPass& mayPass, const Pause& pause) {
    return Start(attempt, mayPass, pause, Policy{});
}

bool DisplayRetry::ServerListening(const Environment& environment, const SocketExists& socketExists) {
    if (Named(environment.x11Display)) {
        const std::string socket = X11Socket(environment.x11Display);
        // An empty path cannot be checked and counts as listening; a missing local socket still
        // leaves the Wayland display to be tried.
        if (socket.empty() || socketExists(socket)) return true;
    }
    if (Named(environment.waylandDisplay)) {
        const std::string name = environment.waylandDisplay;
        if (name.front() == '/') return socketExists(name);
        if (Named(environment.runtimeDir)) return socketExists(std::string(environment.runtimeDir) + "/" + name);
    }
    return false;
}

bool DisplayRetry::ServerListening() {
    const Environment environment{std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"),
                                  std::getenv("XDG_RUNTIME_DIR")};
    return ServerListening(environment, [](const std::string& path) {
        // With an error code a failed lookup gives false instead of throwing.
        std::error_code error;
        return std::filesystem::is_socket(path, error);
    });
}

} // namespace eng
