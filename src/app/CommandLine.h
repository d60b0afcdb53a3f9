#pragma once
#include <cstdint>
#include <string>

namespace CLI {
class App;
}

// The options of the deepward command line.
struct CommandLine {
    bool headless = false;
    std::string dataDir;
    uint32_t seed = 0;
    bool hasSeed = false;
    long frames = -1;      // stop after this many frames; -1 runs until quit
    double fixedDt = 0.0;  // 0: the window runs at the display rate, headless at 1/60 s
    std::string scene;     // the start scene; empty: "Boot"
    std::string assetsDir; // empty: the assets folder the build knows

    void Register(CLI::App& app);
    // The seconds each frame steps by: --fixed-dt, else 1/60 s headless and 0 (real time) in a window.
    float FrameDelta(bool headlessRun) const;
};
