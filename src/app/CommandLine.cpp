/*
 * Ties each command-line option to a field of CommandLine, so that parsing writes straight into
 * the object; FrameDelta then derives the time step from the parsed values.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>

#include <cstdio>

// The app keeps references to these fields, and two callbacks keep this, so the object must stay
// in place until parsing is done.
void CommandLine::Register(CLI::App& app) {
    app.add_flag("--headless", headless, "Run without a window (fixed time steps, no drawing, no sound)");
    app.add_option("--data-dir", dataDir, "Use this folder for saves and settings instead of the default");
    // Zero is a valid seed, so the value alone cannot show whether the option was given; the
    // callback records that.
    app.add_option("--seed", seed, "Seed of the game's random sources")->each([this](const std::string&) {
        hasSeed = true;
    });
    // The check covers typed values only, so the default of -1 stays reserved for a missing
    // option.
    app.add_option("--frames", frames, "Stop after this many frames")->check(CLI::NonNegativeNumber);
    app.add_option("--fixed-dt", fixedDt, "Step every frame by this many seconds")->check(CLI::Range(0.0, 1.0));
    app.add_option("--scene", scene, "Start in this scene");
    app.add_option("--assets", assetsDir, "Read the game's assets from this folder")->check(CLI::ExistingDirectory);
    app.add_option("--screenshot", screenshot, "Write the window's picture to this PNG file after --frames frames");
    app.add_option("--window", windowSize, "Window size in screen points, WIDTHxHEIGHT")
        ->check(CLI::Validator(
            [](std::string& text) {
                // An empty string means accepted: 1280x720 yields two positive numbers, while 1280
                // yields one and 0x720 a zero width, so both are refused.
                int w = 0, h = 0;
                return std::sscanf(text.c_str(), "%dx%d", &w, &h) == 2 && w > 0 && h > 0 ? std::string()
                                                                                       : "expected WIDTHxHEIGHT";
            },
            "WIDTHxHEIGHT"));
    app.add_flag("--fullscreen", fullscreen, "Start in fullscreen (F11 switches)");
    app.add_flag("--autoplay", autoplay, "Play the level automatically to its end and print the result line");
    app.add_flag("--generated", generated, "Play a generated level of the default options");
    app.add_option("--quest", quest, "Play this quest");
    app.add_option("--level", level, "Play this level of the quest")->check(CLI::PositiveNumber);
    // Exclusions are looked up by name, so --quest and --generated must be registered before this.
    app.add_flag("--continue", continueGame, "Resume the game saved last in the data folder")
        ->excludes("--quest")
        ->excludes("--generated");
    app.add_option("--generate", generateSeed, "Print the level generated from this seed and exit")
        ->each([this](const std::string&) { hasGenerate = true; });
    app.add_option("--aa", antiAliasing, "Anti-aliasing samples: 0, 2 or 4")->check(CLI::IsMember({0, 2, 4}));
}

float CommandLine::FrameDelta(bool headlessRun) const {
    // A typed 0 counts as not given and falls through to the mode's default.
    if (fixedDt > 0.0) return static_cast<float>(fixedDt);
    return headlessRun ? 1.0f / 60.0f : 0.0f;
}
