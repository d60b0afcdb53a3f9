#include "window/Xvfb.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

namespace xvfb {

bool Available() { return std::system("command -v xvfb-run >/dev/null 2>&1") == 0; }

bool RequiredByCi() {
    const char* ci = std::getenv("CI");
    return ci && std::string(ci) == "true";
}

std::string Quote(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

std::string SelfPath() { return std::filesystem::read_symlink("/proc/self/exe").string(); }

Result RunOnce(const std::string& command) {
    // Parallel tests each start their own server: begin the search for a free display at one of our own.
    const std::string display = std::to_string(100 + getpid() % 5000);
    const std::string line = "xvfb-run -a -n " + display + " -s '-screen 0 1280x720x24' env LIBGL_ALWAYS_SOFTWARE=1 " +
                             command + " 2>&1";
    Result result;
    FILE* pipe = popen(line.c_str(), "r");
    if (!pipe) return result;
    std::array<char, 4096> chunk{};
    size_t read = 0;
    while ((read = fread(chunk.data(), 1, chunk.size(), pipe)) > 0) result.output.append(chunk.data(), read);
    const int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

Result Run(const std::string& command) {
    // Two servers starting at once may still pick the same display; the loser says so (or its window finds no
    // display to open on) and is started again, after a pause that grows, since on a busy machine a server can
    // be slow to come up for a while.
    // A command that chose SDL's driver itself (one that draws nowhere) is expected to find no display.
    const bool displayWanted = command.find("SDL_VIDEODRIVER=") == std::string::npos;
    Result result;
    for (int attempt = 0; attempt < 5; ++attempt) {
        if (attempt > 0) usleep(static_cast<useconds_t>(attempt) * 500'000);
        result = RunOnce(command);
        if (result.output.find("Xvfb failed to start") == std::string::npos &&
            (!displayWanted || result.output.find("Window: no display") == std::string::npos))
            break;
    }
    return result;
}

Result RunInsideTests(const std::string& filter) {
    return Run(Quote(SelfPath()) + " --gtest_also_run_disabled_tests --gtest_filter=" + Quote(filter));
}

void RunInsideTest(const std::string& name) {
    SKIP_WITHOUT_XVFB();
    const Result result = RunInsideTests("InsideXvfb.DISABLED_" + name);
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_NE(result.output.find("[  PASSED  ] 1 test"), std::string::npos) << result.output;
}

} // namespace xvfb
