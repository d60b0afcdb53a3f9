// levelmaker: makes the built-in quests' records under assets/Levels (and the local quest server's shared quests)
// from their text sources, or checks that the shipped records are what the sources make.
#include <CLI/CLI.hpp>

#include <filesystem>
#include <iostream>

#include "QuestSources.h"
#include "SourceText.h"
#include "engine/core/Files.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    std::string sources, out;
    bool check = false, archive = false;
    CLI::App app{"Makes the built-in quests' level records from their text maps"};
    app.add_option("--sources", sources, "Folder of the quest sources, one folder per quest")
        ->required()
        ->check(CLI::ExistingDirectory);
    app.add_option("--out", out, "Folder of the records (assets/Levels)")->required();
    app.add_flag("--check", check, "Write nothing; fail when a shipped record differs from its source");
    app.add_flag("--archive", archive,
                 "Name the records as the entries of a shared quest's archive (the local quest server's fixtures)");
    // The macro returns from main itself when the arguments are faulty or help is asked for, so
    // below it both folders are given.
    CLI11_PARSE(app, argc, argv);

    const auto naming = archive ? QuestSources::Naming::Archive : QuestSources::Naming::BuiltIn;
    int stale = 0;
    try {
        // Each quest is read and written before the next is read; a source fault in the third
        // folder stops the run with the first two quests' records already written.
        for (const fs::path& folder : QuestSources::Folders(sources)) {
            const auto quest = QuestSources::Read(folder);
            const fs::path target = fs::path(out) / quest.Info->FileName;
            for (const auto& [name, contents] : QuestSources::RecordFiles(quest, naming)) {
                const fs::path file = target / name;
                if (check) {
                    // The comparison is of the whole text, so a difference in spacing alone makes
                    // a record stale.
                    if (eng::Files::Read(file) != contents) {
                        std::cout << file.string() << " differs from its source: run the levels target" << std::endl;
                        // Counting instead of stopping lets one check list every stale record; a
                        // failed write, in contrast, ends the run at once.
                        ++stale;
                    }
                    continue;
                }
                std::string error;
                // Does nothing when the folder is already there, so it can run for each record.
                fs::create_directories(target);
                if (!eng::Files::WriteAtomic(file, contents, &error)) {
                    std::cerr << file.string() << ": " << error << std::endl;
                    return 1;
                }
            }
            std::cout << quest.Info->FileName << ": " << quest.Levels.size() << " levels" << std::endl;
        }
    } catch (const SourceError& error) {
        std::cerr << error.what() << std::endl;
        return 1;
    }
    // The count rises only under --check, so a finished writing run returns 0; three stale records
    // return 1, not 3.
    return stale == 0 ? 0 : 1;
}
