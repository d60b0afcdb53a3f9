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
    std::string scene;

    void Register(CLI::App& app);
};
