/*
 * Checks the retrying of a display at two depths. The first tests feed the retry loop and the
 * server lookup with lambdas and tables, so no display, file or real waiting is involved. The last
 * one opens a real window against a socket that refuses connections, then against a display number
 * without a socket, and counts the logged warnings and errors to see how often it tried.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

#include "engine/backend/sdl/DisplayRetry.h"
#include "engine/backend/sdl/GlWindow.h"
#include "engine/core/Log.h"

namespace {

using eng::DisplayRetry;

TEST(DisplayRetry, TriesAgainOnlyWhileAFailureMayPass) {
    struct Case {
        const char* name;
        std::vector<bool> starts;   // each try's result, in order (further tries fail)
        std::vector<bool> mayPass;  // after each failed try (further ones may pass)
        bool started;
        int tries;
        std::vector<int> pauses;
    };
    // A pause lies between two tries, so four failed tries give three pauses, each twice the one
    // before: 50, 100, 200. In the last case the first failure may pass, which costs a pause of
    // 50, and the second may not, which ends it after two tries.
    const std::vector<Case> cases = {
        {"the first try starts", {true}, {}, true, 1, {}},
        {"busy twice, then started", {false, false, true}, {}, true, 3, {50, 100}},
        {"busy at every try", {}, {}, false, 4, {50, 100, 200}},
        {"no display", {}, {false}, false, 1, {}},
        {"the server goes away while tried", {false, false}, {true, false}, false, 2, {50}},
    };
    for (const Case& c : cases) {
        int tries = 0, failures = 0;
        std::vector<int> pauses;
        const bool started = DisplayRetry::Start(
            [&] {
                // Counting up here, inside the try, means that by the time of the pause the
                // counter equals the number of failed tries, which the pause callback checks.
                const size_t index = static_cast<size_t>(tries++);
                return index < c.starts.size() && c.starts[index];
            },
            [&] {
                const size_t index = static_cast<size_t>(failures++);
                // Past the end of the list a failure may pass, so an empty list lets the loop run
                // until its own limit.
                return index >= c.mayPass.size() || c.mayPass[index];
            },
            [&](int milliseconds, int failedTries) {
                EXPECT_EQ(failedTries, tries) << c.name;
                pauses.push_back(milliseconds);
            });
        EXPECT_EQ(started, c.started) << c.name;
        EXPECT_EQ(tries, c.tries) << c.name;
        EXPECT_EQ(pauses, c.pauses) << c.name;
    }
}

TEST(DisplayRetry, ServerListeningWhereTheDisplayIsNamed) {
    const std::set<std::string> sockets = {"/tmp/.X11-unix/X7", "/run/user/1000/wayland-0", "/srv/compositor"};
    // Stands in for the look at the file system, so the answers do not depend on the displays of
    // the machine running the test.
    const auto exists = [&](const std::string& path) { return sockets.count(path) > 0; };
    struct Case {
        DisplayRetry::Environment environment;
        bool listening;
    };
    // The fields are the X display, the Wayland display and the runtime folder; those left out are
    // null. A screen suffix or a "unix" host still leads to socket X7. A relative Wayland name
    // needs the runtime folder, an absolute one is used as it is. In the last case X8 is missing,
    // but the Wayland socket is enough.
    const std::vector<Case> cases = {
        {{":7"}, true},
        {{":7.0"}, true},
        {{"unix:7"}, true},
        {{":8"}, false},
        {{"otherhost:0"}, true},  // cannot be looked at: tried as listening
        {{""}, false},
        {{}, false},
        {{nullptr, "wayland-0", "/run/user/1000"}, true},
        {{nullptr, "wayland-1", "/run/user/1000"}, false},
        {{nullptr, "wayland-0", nullptr}, false},
        {{nullptr, "/srv/compositor", nullptr}, true},
        {{":8", "wayland-0", "/run/user/1000"}, true},
    };
    for (const Case& c : cases) {
        const auto& e = c.environment;
        EXPECT_EQ(DisplayRetry::ServerListening(e, exists), c.listening)
            << (e.x11Display ? e.x11Display : "-") << " " << (e.waylandDisplay ? e.waylandDisplay : "-");
    }
}

// An X display of this process whose socket is bound but never listened on: connecting to it is refused at
// once, as a server whose queue of new connections is full refuses it.
class UnansweredDisplay {
public:
    // Process id 12345 gives number 7345 and socket X7345. Numbers stay within 7000 to 7999, so
    // the missing display, 1000 higher, never meets the socket of another process using this
    // class.
    UnansweredDisplay() : number_(7000 + getpid() % 1000), path_("/tmp/.X11-unix/X" + std::to_string(number_)) {
        fd_ = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // One byte less than the field is copied, so the zeroed address keeps its terminator.
        path_.copy(address.sun_path, sizeof address.sun_path - 1);
        // Binding creates the socket file and fails if the path is taken or its folder is absent;
        // the test is then skipped.
        bound_ = fd_ >= 0 && bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    ~UnansweredDisplay() {
        // Closing a bound socket leaves its file behind, so it is removed by hand, but only if
        // this object made it: otherwise the path may belong to another process.
        if (bound_) unlink(path_.c_str());
        if (fd_ >= 0) close(fd_);
    }
    // A copy would unlink the path and close the descriptor a second time.
    UnansweredDisplay(const UnansweredDisplay&) = delete;
    UnansweredDisplay& operator=(const UnansweredDisplay&) = delete;

    bool Bound() const { return bound_; }
    std::string Name() const { return ":" + std::to_string(number_); }
    // A display number next to it with no socket at all.
    std::string Missing() const { return ":" + std::to_string(number_ + 1000); }

private:
    // Must stay declared before the path, which is built from it during construction.
    int number_;
    std::string path_;
    int fd_ = -1;
    bool bound_ = false;
};

// The window's own start: a display whose server's socket is there is tried again before the window gives up;
// one with no server fails at the first try.
TEST(Window, TriesADisplayWhoseServerListensAgainAndFailsAtOnceWithoutOne) {
    UnansweredDisplay display;
    if (!display.Bound()) GTEST_SKIP() << "cannot make a socket in /tmp/.X11-unix";
    // Either variable from the session running the test could lead the window away from the X
    // display named below.
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
    struct Case {
        std::string display;
        int retries;
    };
    // Three retries are the three pauses of a display busy at every try, with one warning for
    // each; without a socket the first failure is final.
    for (const Case& c : {Case{display.Name(), 3}, Case{display.Missing(), 0}}) {
        const std::string& name = c.display;
        setenv("DISPLAY", name.c_str(), 1);
        std::vector<std::string> warnings, errors;
        eng::Log::SetListener([&](eng::Log::Level level, const std::string& text) {
            if (level == eng::Log::Level::Warning) warnings.push_back(text);
            if (level == eng::Log::Level::Error) errors.push_back(text);
        });
        eng::GlWindow window;
        const bool opened = window.Open(eng::GlWindow::Settings{});
        // Taken off before the checks, because a failing ASSERT leaves the test at once and the
        // listener refers to vectors that end with this pass.
        eng::Log::SetListener(nullptr);
        EXPECT_FALSE(opened) << name;
        ASSERT_EQ(static_cast<int>(warnings.size()), c.retries) << name;
        for (const std::string& warning : warnings) EXPECT_EQ(warning.rfind("Window: try ", 0), 0u) << warning;
        ASSERT_EQ(errors.size(), 1u) << name;
        EXPECT_EQ(errors[0].rfind("Window: no display", 0), 0u) << errors[0];
    }
}

} // namespace
