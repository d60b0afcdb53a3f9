// Makes the fuzz targets' seed corpora again from real files, into fuzz/corpus/<target>/:
//   level_record     the built-in quests' levels and the quest service fixtures' levels
//   quest_archive    the fixtures packed as the quest service delivers them, and an archive without a quest
//   service_replies  every page's replies of the local quest service, errors included
//   saved_slot       the slot list and saved games of the Tutorial written by the game itself, one with each
//                    level in play and one between levels
// Build and run: cmake --build build-check --target fuzz_make_corpora && build-check/fuzz_make_corpora fuzz/corpus
#include <httplib.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "FuzzSupport.h"
#include "QuestArchive.h"
#include "QuestServer.h"
#include "context/GVContext.h"
#include "context/GameSlots.h"
#include "context/QuestStatus.h"
#include "context/SaveSlotStatus.h"
#include "core/storage/StorageEngine.h"
#include "scenes/game/GameSceneBuilder.h"

namespace fs = std::filesystem;

namespace {

const fs::path kSource = DEEPWARD_SOURCE_DIR;

void Write(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void LevelRecords(const fs::path& out) {
    for (const auto& entry : fs::recursive_directory_iterator(kSource / "assets" / "Levels"))
        if (entry.path().filename().string().starts_with("level"))
            Write(out / (entry.path().parent_path().filename().string() + "-" + entry.path().filename().string()),
                  Read(entry.path()));
    for (const auto& entry : fs::recursive_directory_iterator(kSource / "tools" / "quest-server" / "fixtures"))
        if (entry.path().extension() == ".gvl")
            Write(out / (entry.path().parent_path().filename().string() + "-" + entry.path().filename().string()),
                  Read(entry.path()));
}

void QuestArchives(const fs::path& out) {
    for (const auto& entry : fs::directory_iterator(kSource / "tools" / "quest-server" / "fixtures"))
        if (entry.is_directory())
            Write(out / (entry.path().filename().string() + ".zip"),
                  QuestArchive::Build(QuestArchive::ReadFolder(entry.path())));
    Write(out / "without-quest.zip", QuestArchive::Build({{"readme.txt", "no quest in here"}}));
}

void ServiceReplies(const fs::path& out) {
    QuestServer server;
    server.LoadFixtures(kSource / "tools" / "quest-server" / "fixtures");
    server.SetInfoMessage(1, "Welcome to the deep");
    const int port = server.Start("127.0.0.1", 0);
    httplib::Client client("127.0.0.1", port);
    const auto get = [&](const std::string& name, const std::string& path) {
        const auto reply = client.Get(path);
        if (reply) Write(out / name, reply->body);
        else std::cerr << "no reply to " << path << "\n";
        return reply ? reply->body : std::string();
    };
    const std::string login = get("login", "/gamelogin.php?z=fuzzdevice&w=1&c=0");
    // Every request names the device and the application version, as the game sends them, and most the player.
    const std::string asPlayer = "fuzzdevice&w=1&u=" + login.substr(0, login.find('#'));
    get("login-unknown", "/gamelogin.php?z=");
    get("list", "/listlevels.php?z=" + asPlayer);
    get("download", "/getlevel.php?z=" + asPlayer + "&j=SunkenVault-01");
    get("download-missing", "/getlevel.php?z=" + asPlayer + "&j=none");
    get("rename", "/updateplayer.php?z=" + asPlayer + "&n=Fuzzer");
    get("rate", "/ratelevel.php?z=fuzzdevice&w=1&g=SunkenVault-01&h=1&v=4");
    server.SetFault("getlevel.php", QuestServer::Fault::ZipWithoutQuest);
    get("download-without-quest", "/getlevel.php?z=" + asPlayer + "&j=SunkenVault-01");
    server.Stop();
}

// The Tutorial's levels saved as the game saves them: a fresh slot, the dungeon in play with its board.
void SavedSlots(const fs::path& out) {
    for (const int number : {1, 2}) {
        if (!GameSceneBuilder::CreateFreshSlot("Tutorial", number)) continue;
        Write(out / ("tutorial-" + std::to_string(number) + "-between-levels"),
              Read(StorageEngine::BuildPath(SaveSlotStatus::PREF_FOLDER, GVContext::Slot->SlotFileName())));
        GVContext::CreateNewDungeonStatus(number);
        auto& dungeon = *GVContext::Slot->QuestStatus->PlayingDungeonStatus;
        eng::World world;
        world.MakeCurrent();
        Level* board = eng::GameObject::Create("Level")->AddComponent<Level>();
        EditorLevelInfo level = *GVContext::Slot->LevelInfo();
        board->InitNewGame(GVContext::Slot->QuestInfo().get(), level, {dungeon.Heroes.begin(), dungeon.Heroes.end()});
        dungeon.Level = std::make_shared<LevelState>(board->CreateSaveSnapshot());
        if (!GVContext::SaveCurrentSlot()) continue;
        Write(out / ("tutorial-" + std::to_string(number) + "-in-play"),
              Read(StorageEngine::BuildPath(SaveSlotStatus::PREF_FOLDER, GVContext::Slot->SlotFileName())));
    }
    Write(out / "slot-list", Read(StorageEngine::BuildPath(GameSlots::PREF_FOLDER, GameSlots::PREF_NAME)));
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: fuzz_make_corpora OUTPUT_FOLDER\n";
        return 2;
    }
    fuzz::Prepare();
    const fs::path out = argv[1];
    LevelRecords(out / "level_record");
    QuestArchives(out / "quest_archive");
    ServiceReplies(out / "service_replies");
    SavedSlots(out / "saved_slot");
    std::cout << "corpora written to " << out << "\n";
    return 0;
}
