// Deepward: the command line, the back end choice and the start scene.
#include <CLI/CLI.hpp>

#include <iostream>
#include <optional>

#include "app/CommandLine.h"
#include "engine/core/DataFolder.h"
#include "engine/core/Log.h"

int main(int argc, char** argv) {
    CommandLine options;
    CLI::App app{"Deepward: a turn-based fantasy dungeon-crawler"};
    options.Register(app);
    CLI11_PARSE(app, argc, argv);

    if (!options.dataDir.empty()) eng::DataFolder::SetOverride(options.dataDir);
    eng::Log::OpenFile(eng::DataFolder::Root() / "logs" / "deepward.log");
    eng::Log::Info("Deepward starting, data folder " + eng::DataFolder::Root().string());
    return 0;
}
