#include "app/CommandLine.h"

#include <CLI/CLI.hpp>

void CommandLine::Register(CLI::App& app) {
    app.add_flag("--headless", headless, "Run without a window (fixed time steps, no drawing, no sound)");
    app.add_option("--data-dir", dataDir, "Use this folder for saves and settings instead of the default");
    app.add_option("--seed", seed, "Seed of the game's random sources")->each([this](const std::string&) {
        hasSeed = true;
    });
    app.add_option("--frames", frames, "Stop after this many frames");
    app.add_option("--fixed-dt", fixedDt, "Step every frame by this many seconds");
    app.add_option("--scene", scene, "Start in this scene");
}
