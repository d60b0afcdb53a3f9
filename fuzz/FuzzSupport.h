#pragma once
// What the fuzz targets share: a quiet log, the game's rules, a data folder of their own, and the road a board
// takes from a level record to play, to a save and back.
#include <stdlib.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "board/Level.h"
#include "board/LevelState.h"
#include "characters/Hero.h"
#include "context/CharacterSetup.h"
#include "core/records/EditorLevelInfo.h"
#include "core/storage/ObjectHelper.h"
#include "engine/core/DataFolder.h"
#include "engine/core/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"

namespace fuzz {

// Once per process: no console output (the log file and the listener stay), the rules installed, and a fresh
// temporary data folder (removed at exit) so nothing a target writes reaches a player's saves.
inline void Prepare() {
    static const bool prepared = [] {
        eng::Log::SetConsole(false);
        CharacterSetup::InstallRules();
        static std::string folder = (std::filesystem::temp_directory_path() / "deepward-fuzz-XXXXXX").string();
        if (!mkdtemp(folder.data())) return false;
        eng::DataFolder::SetOverride(folder);
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(folder, ignored);
        });
        return true;
    }();
    (void)prepared;
}

inline std::string_view Text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// The first four heroes, as a fresh game takes them.
inline std::vector<std::shared_ptr<LevelCharacter>> Party() {
    std::vector<std::shared_ptr<LevelCharacter>> party;
    for (const auto type : {GVConsts::HeroesTypes::barbarian, GVConsts::HeroesTypes::dwarf,
                            GVConsts::HeroesTypes::wizard, GVConsts::HeroesTypes::paladin}) {
        auto hero = std::make_shared<Hero>(type);
        hero->Init();
        party.push_back(hero);
    }
    return party;
}

// A saved board restored on a board of its own in the world, with the party, as the game scene resumes it.
inline void Restore(const LevelState& state, const std::vector<std::shared_ptr<LevelCharacter>>& party) {
    const auto copy = ObjectHelper<LevelState>::JSonClone(state);
    if (!copy) return;
    Level* board = eng::GameObject::Create("Restored")->AddComponent<Level>();
    board->LoadFromSavedStatus(*copy);
    board->InitSavedGame(party);
}

// A board built from the level record, saved, and the saved form restored, in a world of its own.
inline void BuildSaveAndRestore(EditorLevelInfo level) {
    eng::World world;
    world.MakeCurrent();
    const auto party = Party();
    Level* board = eng::GameObject::Create("Level")->AddComponent<Level>();
    try {
        board->InitNewGame(nullptr, level, party);
    } catch (const std::exception&) {
        return;  // refused level data (an empty map): the game shows its error
    }
    Restore(board->CreateSaveSnapshot(), party);
}

} // namespace fuzz
