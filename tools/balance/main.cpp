// balance: plays every built-in level automatically over many seeds, with the party of the quest's size in
// Normal mode, and prints the exits reached, the turns, the share over the turn limit and the hero falls.
// Automatic play revives a fallen hero and counts the fall; it moves each hero one step a turn.
#include <CLI/CLI.hpp>

#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "LevelBalance.h"
#include "context/GVContext.h"
#include "context/QuestSystemQuest.h"
#include "context/QuestsHelper.h"
#include "context/SaveSlotStatus.h"
#include "core/GVGameContext.h"
#include "core/records/EditorLevelInfo.h"
#include "core/records/EditorQuestInfo.h"
#include "engine/core/DataFolder.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "scenes/game/AutoPlayRun.h"
#include "scenes/game/GameSceneBuilder.h"

namespace {

// The turn limit of a level as the quest's records give it.
int TurnsLimitOf(const QuestSystemQuest& quest, int level) {
    std::shared_ptr<EditorQuestInfo> record;
    EditorLevelInfo levelInfo;
    return GameSceneBuilder::LoadQuestLevel(quest.FileName, level, record, levelInfo) ? levelInfo.TurnsLimit : 0;
}

// One run as `deepward --autoplay --quest Q --level L --seed S` plays it: a fresh slot, then the level.
AutoPlayStats PlayOnce(eng::Runtime& runtime, const std::string& quest, int level, uint32_t seed) {
    GVGameContext::Rnd.Seed(seed);
    eng::Random::SeedLooks(seed);
    if (!GameSceneBuilder::CreateFreshSlot(quest, level)) return {};
    const std::string slotId = GVContext::Slot->SlotId;
    const AutoPlayStats stats = AutoPlayRun::PlayCurrentSlot(runtime);
    GVContext::DeleteGameSlot(slotId);  // keeps the slot list short over thousands of runs
    return stats;
}

} // namespace

int main(int argc, char** argv) {
    int seeds = 100;
    std::string onlyQuest;
    int onlyLevel = 0;
    CLI::App app{"Automatic play of every built-in level over many seeds"};
    app.add_option("--seeds", seeds, "Runs per level, seeds 1 to N")->check(CLI::PositiveNumber);
    app.add_option("--quest", onlyQuest, "Only this quest");
    app.add_option("--level", onlyLevel, "Only this level of the quest")->check(CLI::PositiveNumber);
    CLI11_PARSE(app, argc, argv);

    // Runs never touch a player's data folder.
    std::string folder = (std::filesystem::temp_directory_path() / "deepward-balance-XXXXXX").string();
    if (!mkdtemp(folder.data())) {
        std::cerr << "No temporary data folder" << std::endl;
        return 1;
    }
    eng::DataFolder::SetOverride(folder);
    eng::Log::SetLevel(eng::Log::Level::Error);  // the runs' own lines would drown the table
    GVContext::Initialize();

    eng::Runtime runtime;
    std::cout << LevelBalance::Header() << std::endl;
    for (const auto& quest : QuestsHelper::GetEmbeddedQuests(true)) {
        if (!quest->QuestInfo || (!onlyQuest.empty() && quest->FileName != onlyQuest)) continue;
        const int levels = static_cast<int>(quest->QuestInfo->LevelsFileNames.size());
        for (int level = 1; level <= levels; ++level) {
            if (onlyLevel > 0 && level != onlyLevel) continue;
            LevelBalance balance(quest->FileName, level, TurnsLimitOf(*quest, level));
            for (int seed = 1; seed <= seeds; ++seed)
                balance.Add(PlayOnce(runtime, quest->FileName, level, static_cast<uint32_t>(seed)));
            std::cout << balance.Row() << std::endl;
        }
    }
    std::filesystem::remove_all(folder);
    return 0;
}
