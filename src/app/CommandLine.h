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
    std::string scene;     // the start scene; empty: the main menu
    std::string assetsDir; // empty: the assets folder the build knows
    // The window's options.
    std::string screenshot;      // PNG of the window written after --frames frames (or the first), then quit
    std::string windowSize = "1280x720";
    bool fullscreen = false;
    int antiAliasing = -1;       // samples 0, 2 or 4; -1: the quality settings decide
    // Automatic play and the generator.
    bool autoplay = false;       // play the level by itself and print its result line
    bool generated = false;      // a generated level of the default options
    std::string quest;           // the quest to play
    int level = 1;               // its level number
    bool continueGame = false;   // resume the saved game of the data folder saved last
    uint32_t generateSeed = 0;
    bool hasGenerate = false;    // print the generated level of --generate SEED and exit

    void Register(CLI::App& app);
    // The seconds each frame steps by: --fixed-dt, else 1/60 s headless and 0 (real time) in a window.
    float FrameDelta(bool headlessRun) const;
};
