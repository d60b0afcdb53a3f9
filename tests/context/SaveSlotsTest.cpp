/*
 * Checks that saved games survive damage on disk. A save consists of a status file per slot and
 * one list file that names the slots; the tests store games through GameSlots, break one of the
 * two with StorageEngine, the filesystem or edited JSON, and load again. The list can be rebuilt
 * from the status files, so these are written first and decide what exists. Other tests cover the
 * repair of a loaded record and the JSON keys that saved games depend on.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <limits>
#include <utility>

#include <nlohmann/json.hpp>

#include "TempDataFolder.h"
#include "context/GameSlots.h"
#include "core/storage/ObjectHelper.h"
#include "context/SaveSlotStatus.h"
#include "core/storage/StorageEngine.h"

namespace {

class SaveSlotsTest : public ::testing::Test {
protected:
    void TearDown() override {
        // The hook and the locator are process-wide and may hold references to locals of a
        // finished test, so they are dropped after each one.
        StorageEngine::SetBeforeReplaceHook(nullptr);
        QuestStatus::QuestLocator = nullptr;
    }

    // A saved game of the quest with one hero and one spare card, stored through the slot list.
    static std::pair<SaveSlotInfo, SaveSlotStatus> StoreGame(GameSlots& slots, const std::string& quest,
                                                             int lastCompleted, bool playing) {
        SaveSlotStatus status;
        status.GameMode = 1;
        status.QuestStatus = std::make_shared<QuestStatus>();
        status.QuestStatus->QuestSystemFileName = quest;
        status.QuestStatus->LastCompletedDungeonNumber = lastCompleted;
        status.QuestStatus->Heroes.push_back(std::make_shared<Hero>());
        status.QuestStatus->Equipments.push_back(
            std::make_shared<GameCardEquipment>(GVConsts::EquipCardTypes::Shield1));
        // Without this the quest is between dungeons, which the list shows as IsPlayingDungeon
        // being false.
        if (playing) status.QuestStatus->PlayingDungeonStatus = std::make_shared<DungeonStatus>();
        SaveSlotInfo info;
        // Entry and status must agree on id and file name, since the entry is how the status file
        // is found again.
        info.SlotId = status.SlotId;
        info.SlotFileName = status.SlotFileName();
        info.QuestTitle = quest + " title";
        info.QuestFileName = quest;
        EXPECT_TRUE(slots.StoreSlot(info, status));
        // The copy of the status shares its QuestStatus with the original, as that is a shared
        // pointer.
        return {info, status};
    }

    // The storage folder "gvsvs" lies below this path, so tests can also reach the files directly.
    TempDataFolder folder_;
};

TEST_F(SaveSlotsTest, StatusFileIsWrittenBeforeTheList) {
    GameSlots slots;
    std::vector<std::string> written;
    // Called with the temporary file just before it replaces the real one, so the order of the
    // calls is the order of the writes.
    StorageEngine::SetBeforeReplaceHook(
        [&](const std::filesystem::path& temporary) { written.push_back(temporary.filename().string()); });
    const auto [info, status] = StoreGame(slots, "TheArena", 0, false);
    ASSERT_EQ(written.size(), 2u);
    // Only the start is compared, which leaves room for a varying ending after ".tmp". The status
    // file comes first: a stop between the two writes leaves a game that can be found again, not
    // an entry that leads nowhere.
    EXPECT_TRUE(written[0].starts_with(".gvss_" + status.SlotId + ".gvqs.tmp")) << written[0];
    EXPECT_TRUE(written[1].starts_with(".gvsixs.tmp")) << written[1];

    // A failed status write leaves the list as it was: no entry without its status file.
    StorageEngine::SetBeforeReplaceHook([](const auto& temporary) {
        // Fails only the status write. A list write would go through, so an entry added despite
        // the failure would be seen below.
        if (temporary.filename().string().starts_with(".gvss_")) throw StorageError("disk full");
    });
    // A copy loaded from disk, so it knows the first game and would write a list with two entries
    // if it went on.
    GameSlots other = *GameSlots::Load();
    SaveSlotStatus failing;
    SaveSlotInfo failingInfo;
    failingInfo.SlotId = failing.SlotId;
    failingInfo.SlotFileName = failing.SlotFileName();
    // The storage error is turned into a false result and does not reach the caller.
    EXPECT_FALSE(other.StoreSlot(failingInfo, failing));
    StorageEngine::SetBeforeReplaceHook(nullptr);
    EXPECT_EQ(GameSlots::Load()->SavedSlotsInfos.size(), 1u);
}

TEST_F(SaveSlotsTest, DamagedListIsKeptAndRebuiltFromStatusFiles) {
    GameSlots slots;
    const auto arena = StoreGame(slots, "TheArena", 2, true).first;
    const auto rune = StoreGame(slots, "TheLostRune", 0, false).first;
    StorageEngine::WriteFile("gvsvs", "gvss_broken.gvqs", "{\"sd\":");  // unreadable, still listed
    // The list is cut off in the middle of an entry, so nothing in it can be parsed and the
    // entries must come from the status files.
    StorageEngine::WriteFile("gvsvs", "gvsixs", "{\"sgxss\":[{\"ssid\":");

    const auto rebuilt = GameSlots::Load();
    EXPECT_TRUE(StorageEngine::FileExists("gvsvs", "gvsixs.damaged"));
    // Two good games and the unreadable one, which is listed so that the player sees it is damaged
    // and not gone.
    ASSERT_EQ(rebuilt->SavedSlotsInfos.size(), 3u);
    const SaveSlotInfo* arenaInfo = rebuilt->GetSlotById(arena.SlotId);
    ASSERT_NE(arenaInfo, nullptr);
    EXPECT_EQ(arenaInfo->QuestFileName, "TheArena");
    // The number of the dungeon to play is derived: the last completed one is 2, so the entry says
    // 3.
    EXPECT_EQ(arenaInfo->DungeonNumber, 3);
    EXPECT_TRUE(arenaInfo->IsPlayingDungeon);
    EXPECT_EQ(arenaInfo->GameMode, 1);
    // The title was kept only in the lost list, so a rebuilt entry gets a placeholder.
    EXPECT_EQ(arenaInfo->QuestTitle, "?");
    EXPECT_FALSE(arenaInfo->SaveTime.IsMinValue());
    ASSERT_NE(rebuilt->GetSlotById(rune.SlotId), nullptr);
    EXPECT_FALSE(rebuilt->GetSlotById(rune.SlotId)->IsPlayingDungeon);
    // Its content cannot be read, so the id comes from the file name: "gvss_broken.gvqs" gives
    // "broken".
    const SaveSlotInfo* broken = rebuilt->GetSlotById("broken");
    ASSERT_NE(broken, nullptr);
    EXPECT_THROW(SaveSlotStatus::Load(*broken), RecordError);  // shown as damaged by the saved-games list

    // The rebuilt list was written, and every listed game still loads.
    EXPECT_EQ(GameSlots::Load()->SavedSlotsInfos.size(), 3u);
    // Loading through the rebuilt entry proves that its file name is right too.
    const auto loaded = SaveSlotStatus::Load(*arenaInfo);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->QuestStatus->QuestSystemFileName, "TheArena");
}

TEST_F(SaveSlotsTest, ListEdgeCases) {
    EXPECT_TRUE(GameSlots::Load()->SavedSlotsInfos.empty());  // no file
    // Valid JSON without a list in it. It counts as empty and not as damaged, so no copy is put
    // aside.
    StorageEngine::WriteFile("gvsvs", "gvsixs", "null");
    EXPECT_TRUE(GameSlots::Load()->SavedSlotsInfos.empty());
    EXPECT_FALSE(StorageEngine::FileExists("gvsvs", "gvsixs.damaged"));

    GameSlots slots;
    const auto kept = StoreGame(slots, "TheArena", 0, false).first;
    // The list in memory still holds the game. Removing the file makes the write by the next call
    // visible.
    StorageEngine::DeleteFile("gvsvs", "gvsixs");
    slots.DeleteSlotById("unknown");
    EXPECT_TRUE(StorageEngine::FileExists("gvsvs", "gvsixs"));  // rewritten anyway
    EXPECT_TRUE(StorageEngine::FileExists("gvsvs", kept.SlotFileName));
    // Deleting a known slot removes its status file as well. If that stayed, the next load would
    // list the game again.
    slots.DeleteSlotById(kept.SlotId);
    EXPECT_FALSE(StorageEngine::FileExists("gvsvs", kept.SlotFileName));
    EXPECT_TRUE(GameSlots::Load()->SavedSlotsInfos.empty());

    SaveSlotInfo missing;
    missing.SlotFileName = "gvss_none.gvqs";
    // A missing file is an ordinary answer, a null pointer, while the other failures throw.
    EXPECT_EQ(SaveSlotStatus::Load(missing), nullptr);
    // A slot file name comes from a file on disk, so one that leads out of the folder is refused
    // even though it names no existing slot.
    missing.SlotFileName = "../gvsixs";
    EXPECT_THROW(SaveSlotStatus::Load(missing), StorageError);
}

// Whatever happened to the slot list, every saved game stays listed and readable, and the list is written back
// whole: missing, null, a folder, a null entry, damaged, or without a slot whose status file was written (a kill
// between the two writes of a save).
TEST_F(SaveSlotsTest, EveryGameStaysListedWhateverHappenedToTheList) {
    namespace fs = std::filesystem;
    const fs::path list = folder_.Path() / "gvsvs" / "gvsixs";
    // Makes a damage step that overwrites the list with the given text when it is run.
    const auto write = [](const char* text) { return [text] { StorageEngine::WriteFile("gvsvs", "gvsixs", text); }; };
    const struct {
        const char* what;
        std::function<void()> damage;
        // True where the list could not be read at all, so the old one must be found again under
        // ".damaged".
        bool keptAsDamaged;
    } cases[] = {
        {"missing", [] { StorageEngine::DeleteFile("gvsvs", "gvsixs"); }, false},
        {"null", write("null"), false},
        {"a null entry", write(R"({"sgxss":[null]})"), false},
        {"damaged", write(R"({"sgxss":[{"ssid":)"), true},
        {"a folder", [&] {
             fs::remove(list);
             // The folder is not empty, so it cannot be replaced by a file or removed by a plain
             // delete; it has to be moved aside.
             fs::create_directories(list / "inside");
         }, true},
        {"one slot short", [] {
             // Drops one entry and saves the shorter list, while the status file of that game
             // stays. This is the state after a stop between the two writes of a save.
             auto slots = GameSlots::Load();
             slots->SavedSlotsInfos.erase(slots->SavedSlotsInfos.begin());
             ASSERT_TRUE(slots->Save());
         }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts without files, so neither games nor a ".damaged" copy of the previous
        // case can affect it.
        fs::remove_all(folder_.Path() / "gvsvs");
        GameSlots slots;
        const std::string arena = StoreGame(slots, "TheArena", 2, true).first.SlotId;
        const std::string rune = StoreGame(slots, "TheLostRune", 0, false).first.SlotId;
        c.damage();

        // One load has to find the damage, mend the list and write it back; the checks below look
        // at both the object and the disk.
        const auto loaded = GameSlots::Load();
        EXPECT_EQ(fs::exists(list.string() + ".damaged"), c.keptAsDamaged);
        ASSERT_EQ(loaded->SavedSlotsInfos.size(), 2u);
        // Both games are read through their entries, so a mended list with a wrong file name fails
        // here.
        for (const auto& [id, quest] : {std::pair{arena, "TheArena"}, std::pair{rune, "TheLostRune"}}) {
            const SaveSlotInfo* info = loaded->GetSlotById(id);
            ASSERT_NE(info, nullptr) << quest;
            EXPECT_EQ(info->QuestFileName, quest);
            const auto status = SaveSlotStatus::Load(*info);
            ASSERT_TRUE(status) << quest;
            EXPECT_EQ(status->QuestStatus->QuestSystemFileName, quest);
        }
        EXPECT_TRUE(loaded->GetSlotById(arena)->IsPlayingDungeon) << "an entry made again reads its status file";
        EXPECT_TRUE(fs::is_regular_file(list)) << "the mended list is written back";
        // A second load shows that the written list is complete and that mending does not add a
        // game twice.
        EXPECT_EQ(GameSlots::Load()->SavedSlotsInfos.size(), 2u);
    }
}

// A slot file whose content is damaged shows as damaged (it throws), never as missing, and never hides the others.
// Numbers beyond the game's limits: dice and gold are clamped as level data is; a counter the rules' arithmetic
// cannot take refuses the slot. Null entries of the saved lists are dropped.
TEST_F(SaveSlotsTest, DamagedSlotContentsAreClampedOrRefused) {
    using Json = nlohmann::json;
    // Static, so the lambdas in the table can use it without a capture.
    static constexpr int kMax = std::numeric_limits<int>::max();
    const struct {
        const char* what;
        std::function<void(Json&)> edit;
        // True when the slot must load with the value corrected, false when Load must refuse it.
        // Only the first kind has a check, which is why the others pass nullptr.
        bool readable;
        std::function<void(const SaveSlotStatus&)> check;
    } cases[] = {
        {"2^31 attack dice", [](Json& j) { j["ccqq"]["qhs"][0]["ccad"] = kMax; }, true,
         [](const SaveSlotStatus& s) { EXPECT_EQ(s.QuestStatus->Heroes[0]->CustomAttackDice, 12); }},
        {"gold beyond the limit", [](Json& j) { j["ccqq"]["qppg"] = kMax; }, true,
         [](const SaveSlotStatus& s) { EXPECT_EQ(s.QuestStatus->PlayerGold, 1'000'000); }},
        {"an enemy's kill gold", [](Json& j) { j["ccqq"]["qpddss"]["dwllv"]["Enemies"][0]["gpk"] = kMax; }, true,
         [](const SaveSlotStatus& s) { EXPECT_EQ(s.LevelStatus()->Level->Enemies[0]->GoldPerKill, 1'000'000); }},
        {"null characters", [](Json& j) {
             // Nulls are added to the enemies, the hero creatures and the quest's heroes. The
             // count of 1 shows that only the real hero is left, and InitAfterLoad must get past
             // the nulls on the board as well.
             auto& board = j["ccqq"]["qpddss"]["dwllv"];
             board["Enemies"].push_back(nullptr);
             board["HeroCreatures"] = Json::array({nullptr});
             j["ccqq"]["qhs"].push_back(nullptr);
         }, true, [](const SaveSlotStatus& s) { EXPECT_EQ(s.QuestStatus->Heroes.size(), 1u); }},
        {"the next dungeon overflows", [](Json& j) { j["ccqq"]["qcld"] = kMax; }, false, nullptr},
        {"the dungeon prize overflows", [](Json& j) { j["ccqq"]["qpddss"]["dwln"] = kMax; }, false, nullptr},
        {"the turn counter overflows", [](Json& j) { j["ccqq"]["qpddss"]["dwllv"]["CurrentTurn"] = kMax; }, false,
         nullptr},
        {"health overflows", [](Json& j) { j["ccqq"]["qhs"][0]["cuhp"] = kMax; }, false, nullptr},
        {"a board larger than any map", [](Json& j) {
             j["ccqq"]["qpddss"]["dwllv"]["Squares"] = Json::array();
             // A hundred empty rows: the row count alone must be enough to refuse the board.
             for (int r = 0; r < 100; ++r) j["ccqq"]["qpddss"]["dwllv"]["Squares"].push_back(Json::array());
         }, false, nullptr},
        {"null", [](Json& j) { j = nullptr; }, false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(folder_.Path() / "gvsvs");
        GameSlots slots;
        SaveSlotStatus status;
        status.QuestStatus = std::make_shared<QuestStatus>();
        status.QuestStatus->QuestSystemFileName = "TheArena";
        // Hero, dungeon, level and enemy are there because the edits address them by key and
        // index. On a missing element the JSON library's operator[] would create one, and the case
        // would test a different record.
        status.QuestStatus->Heroes.push_back(std::make_shared<Hero>(GVConsts::HeroesTypes::dwarf));
        auto dungeon = std::make_shared<DungeonStatus>();
        dungeon->Level = std::make_shared<LevelState>();
        dungeon->Level->Enemies.push_back(std::make_shared<Enemy>());
        status.QuestStatus->PlayingDungeonStatus = dungeon;
        SaveSlotInfo info;
        info.SlotId = status.SlotId;
        info.SlotFileName = status.SlotFileName();
        ASSERT_TRUE(slots.StoreSlot(info, status));
        // An undamaged neighbour, to show that one bad slot does not keep the others from being
        // listed or loaded.
        const std::string other = StoreGame(slots, "TheLostRune", 0, false).first.SlotId;

        // The edit is made on the stored text, past the classes, since this is how a value out of
        // range gets into a record.
        Json json = Json::parse(StorageEngine::ReadFile("gvsvs", info.SlotFileName));
        c.edit(json);
        StorageEngine::WriteFile("gvsvs", info.SlotFileName, json.dump());

        const auto listed = GameSlots::Load();
        // Listing must not depend on the content being good: a refused slot still has its entry.
        ASSERT_NE(listed->GetSlotById(info.SlotId), nullptr);
        ASSERT_NE(listed->GetSlotById(other), nullptr);
        EXPECT_TRUE(SaveSlotStatus::Load(*listed->GetSlotById(other)));
        if (c.readable) {
            const auto loaded = SaveSlotStatus::Load(info);
            ASSERT_TRUE(loaded);
            // The checks look at the state a resumed game would have, after loading and repair
            // together.
            loaded->InitAfterLoad();
            c.check(*loaded);
        } else {
            // Only Load is inside the try, so a bad record must be refused there and not later in
            // InitAfterLoad. Written out instead of EXPECT_THROW to look at the message too;
            // another type of exception is not caught and fails the test.
            try {
                SaveSlotStatus::Load(info);
                ADD_FAILURE() << "the slot was read";
            } catch (const RecordError& error) {
                // Skips the five characters of "gvss_" and takes the first eight after them, so
                // the message need only hold the start of the slot's id.
                EXPECT_NE(std::string(error.what()).find(info.SlotFileName.substr(5, 8)), std::string::npos)
                    << "the error names the slot: " << error.what();
            }
        }
    }

    // A folder in a slot file's place is damaged too, not missing.
    SaveSlotInfo folderSlot;
    folderSlot.SlotFileName = "gvss_folder.gvqs";
    std::filesystem::create_directories(folder_.Path() / "gvsvs" / folderSlot.SlotFileName);
    EXPECT_THROW(SaveSlotStatus::Load(folderSlot), StorageError);
}

TEST_F(SaveSlotsTest, InitAfterLoadRepairsTheRecord) {
    // Holds the gaps to be repaired: null statistics for quest and dungeon, a null hero, and
    // heroes and a card reduced to their type.
    const std::string text = R"({"sd":"s1","ccqq":{"qqsfn":"TheArena","qstts":null,"qhs":[null,{"ht":"dwarf"}],
        "qees":[{"et":"Shield1"}],"qpddss":{"dwln":2,"dwhs":[{"ht":"wizard"}],"dwsttts":null}}})";
    const auto status = ObjectHelper<SaveSlotStatus>::JSonDeserialize(text);
    std::vector<std::string> located;
    // Stands in for the lookup of the quest and only notes the name it was asked for, so no quest
    // is attached.
    QuestStatus::QuestLocator = [&](QuestStatus& quest) { located.push_back(quest.QuestSystemFileName); };
    status->InitAfterLoad();

    const auto& quest = *status->QuestStatus;
    // Asked exactly once, for the quest of the slot.
    EXPECT_EQ(located, std::vector<std::string>{"TheArena"});
    ASSERT_TRUE(quest.Stats);
    // The null entry is gone and the dwarf moved to the front.
    ASSERT_EQ(quest.Heroes.size(), 1u);
    EXPECT_EQ(quest.Heroes[0]->HeroType, GVConsts::HeroesTypes::dwarf);
    // Missing in the text, so it was set by the repair, as were the hero's statistics.
    EXPECT_TRUE(quest.Heroes[0]->IsHero);
    EXPECT_TRUE(quest.Heroes[0]->GameStats);
    ASSERT_EQ(quest.Equipments.size(), 1u);
    EXPECT_EQ(quest.Equipments[0]->EquipmentCategory, GVConsts::EquipCategories::Shield);  // from the table
    const auto& dungeon = *quest.PlayingDungeonStatus;
    ASSERT_TRUE(dungeon.Stats);
    EXPECT_EQ(dungeon.LevelNumber, 2);
    ASSERT_EQ(dungeon.Heroes.size(), 1u);
    EXPECT_TRUE(dungeon.Heroes[0]->IsHero);
    // Compares pointers: the level status is the playing dungeon itself, not a copy, so changes
    // through one are seen through the other.
    EXPECT_EQ(status->LevelStatus(), quest.PlayingDungeonStatus);
    // No quest was attached by the locator above, and the accessor answers null instead of
    // failing.
    EXPECT_EQ(status->QuestInfo(), nullptr);

    const auto bare = ObjectHelper<SaveSlotStatus>::JSonDeserialize(R"({"ccqq":{"qqsfn":"x"}})");
    bare->InitAfterLoad();  // no heroes member: an empty party
    EXPECT_TRUE(bare->QuestStatus->Heroes.empty());
    // Nothing has been completed yet, so the next dungeon is 0 + 1 = 1.
    EXPECT_EQ(bare->QuestStatus->GetNextDungeonNumber(), 1);
}

TEST_F(SaveSlotsTest, RecordsKeepTheirKeysAndNotSavedMembers) {
    DungeonStatus dungeon;
    dungeon.LevelNumber = 4;
    // Set on purpose to a value that can be searched for: it is a result of the finished dungeon
    // and must not reach the file.
    dungeon.ResultBonusGold = 550;
    dungeon.GameStatus = GVConsts::GameStatuses::CpuTurn;
    dungeon.Level = std::make_shared<LevelState>();
    dungeon.Level->Enemies.push_back(std::make_shared<Enemy>());
    dungeon.Level->Enemies[0]->EnemyType = GVConsts::EnemiesTypes::ogre;
    auto hero = std::make_shared<Hero>();
    hero->HeroType = GVConsts::HeroesTypes::warmage;
    hero->IsHero = true;
    hero->SetCurrentHealthPoints(9);
    hero->Items.push_back(std::make_shared<GameCardItem>(GVConsts::ItemCardTypes::GoldPurse, 27));
    dungeon.Heroes.push_back(hero);

    const std::string text = ObjectHelper<DungeonStatus>::JSonSerialize(dungeon);
    // These keys and the enum names are the file format. Renaming one would make existing saves
    // lose the value, so they are compared as literal text. Health points appear under two keys
    // with the same value.
    for (const char* key : {"\"dwln\":4", "\"dwgmgs\":\"CpuTurn\"", "\"ht\":\"warmage\"", "\"cuhp\":9",
                            "\"cuhpp\":9", "\"ih\":true", "\"immm\":false", "\"et\":\"ogre\"", "\"itms\":["})
        EXPECT_NE(text.find(key), std::string::npos) << key;
    // Only a JSON value follows a colon; the random card ids in the text may hold "550" themselves.
    EXPECT_EQ(text.find(":550"), std::string::npos);

    const auto back = ObjectHelper<DungeonStatus>::JSonDeserialize(text);
    // Left out of the text, so the record read back has the default and not 550.
    EXPECT_EQ(back->ResultBonusGold, 0);
    EXPECT_EQ(back->GameStatus, GVConsts::GameStatuses::CpuTurn);
    ASSERT_EQ(back->Heroes.size(), 1u);
    // Compares the heroes by value; the checks after it name single members, so a failure is
    // easier to place.
    EXPECT_EQ(*back->Heroes[0], *hero);
    EXPECT_EQ(back->Heroes[0]->CurrentHealthPoints(), 9);
    ASSERT_EQ(back->Heroes[0]->Items.size(), 1u);
    EXPECT_EQ(back->Level->Enemies[0]->EnemyType, GVConsts::EnemiesTypes::ogre);

    // The bonus that is not saved with the dungeon lives on as the gold of the completed record,
    // and the completion date is filled in by the conversion.
    const CompletedDungeonStatus completed = dungeon.ToCompletedStatus();
    EXPECT_EQ(completed.LevelGold, 550);
    EXPECT_EQ(completed.LevelNumber, 4);
    EXPECT_FALSE(completed.CompletedDate.IsMinValue());
}

TEST_F(SaveSlotsTest, TransformedHeroKeepsItsSpellEffect) {
    Hero hero;
    hero.IsTransformed = true;
    hero.TransformationCreature = GVConsts::EnemiesTypes::transf_wolf;
    hero.TransformationEffect = std::make_shared<GameCardSpellEffect>();
    hero.TransformationEffect->TransformAtkValue = 3;
    hero.TransformationEffect->TransformToCreatureType = GVConsts::EnemiesTypes::transf_wolf;
    // The effect is behind a shared pointer, so the clone must carry its content and not just the
    // flag and creature on the hero.
    const auto back = ObjectHelper<Hero>::JSonClone(hero);
    ASSERT_TRUE(back->TransformationEffect);
    EXPECT_EQ(back->TransformationEffect->TransformAtkValue, 3);
    EXPECT_EQ(back->TransformationCreature, GVConsts::EnemiesTypes::transf_wolf);
}

} // namespace
