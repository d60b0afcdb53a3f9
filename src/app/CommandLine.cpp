#include "app/CommandLine.h"

#include <CLI/CLI.hpp>

void CommandLine::Register(CLI::App& app) {
    app.add_flag("--headless", headless, "Run without a window (fixed time steps, no drawing, no sound)");
    app.add_option("--data-dir", dataDir, "Use this folder for saves and settings instead of the default");
    app.add_option("--seed", seed, "Seed of the game's random sources")->each([this](const std::string&) {
        hasSeed = true;
    });
    app.add_option("--frames", frames, "Stop after this many frames")->check(CLI::NonNegativeNumber);
    app.add_option("--fixed-dt", fixedDt, "Step every frame by this many seconds")->check(CLI::Range(0.0, 1.0));
    app.add_option("--scene", scene, "Start in this scene");
    app.add_option("--assets", assetsDir, "Read the game's assets from this folder")->check(CLI::ExistingDirectory);
}

float CommandLine::FrameDelta(bool headlessRun) const {
    if (fixedDt > 0.0) return static_cast<float>(fixedDt);
    return headlessRun ? 1.0f / 60.0f : 0.0f;
}
