#include <gtest/gtest.h>

#include "core/TempDataFolder.h"
#include "context/GameSlots.h"
#include "core/storage/ObjectHelper.h"
#include "context/SaveSlotStatus.h"
#include "core/storage/StorageEngine.h"

namespace {

class SaveSlotsTest : public ::testing::Test {
protected:
    void TearDown() override {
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
        if (playing) status.QuestStatus->PlayingDungeonStatus = std::make_shared<DungeonStatus>();
        SaveSlotInfo info;
        info.SlotId = status.SlotId;
        info.SlotFileName = status.SlotFileName();
        info.QuestTitle = quest + " title";
        info.QuestFileName = quest;
        EXPECT_TRUE(slots.StoreSlot(info, status));
        return {info, status};
    }

    TempDataFolder folder_;
};

TEST_F(SaveSlotsTest, StatusFileIsWrittenBeforeTheList) {
    GameSlots slots;
    std::vector<std::string> written;
    StorageEngine::SetBeforeReplaceHook(
        [&](const std::filesystem::path& temporary) { written.push_back(temporary.filename().string()); });
    const auto [info, status] = StoreGame(slots, "TheArena", 0, false);
    ASSERT_EQ(written.size(), 2u);
    EXPECT_TRUE(written[0].starts_with(".gvss_" + status.SlotId + ".gvqs.tmp")) << written[0];
    EXPECT_TRUE(written[1].starts_with(".gvsixs.tmp")) << written[1];

    // A failed status write leaves the list as it was: no entry without its status file.
    StorageEngine::SetBeforeReplaceHook([](const auto& temporary) {
        if (temporary.filename().string().starts_with(".gvss_")) throw StorageError("disk full");
    });
    GameSlots other = *GameSlots::Load();
    SaveSlotStatus failing;
    SaveSlotInfo failingInfo;
    failingInfo.SlotId = failing.SlotId;
    failingInfo.SlotFileName = failing.SlotFileName();
    EXPECT_FALSE(other.StoreSlot(failingInfo, failing));
    StorageEngine::SetBeforeReplaceHook(nullptr);
    EXPECT_EQ(GameSlots::Load()->SavedSlotsInfos.size(), 1u);
}

TEST_F(SaveSlotsTest, DamagedListIsKeptAndRebuiltFromStatusFiles) {
    GameSlots slots;
    const auto arena = StoreGame(slots, "TheArena", 2, true).first;
    const auto rune = StoreGame(slots, "TheLostRune", 0, false).first;
    StorageEngine::WriteFile("gvsvs", "gvss_broken.gvqs", "{\"sd\":");  // unreadable, still listed
    StorageEngine::WriteFile("gvsvs", "gvsixs", "{\"sgxss\":[{\"ssid\":");

    const auto rebuilt = GameSlots::Load();
    EXPECT_TRUE(StorageEngine::FileExists("gvsvs", "gvsixs.damaged"));
    ASSERT_EQ(rebuilt->SavedSlotsInfos.size(), 3u);
    const SaveSlotInfo* arenaInfo = rebuilt->GetSlotById(arena.SlotId);
    ASSERT_NE(arenaInfo, nullptr);
    EXPECT_EQ(arenaInfo->QuestFileName, "TheArena");
    EXPECT_EQ(arenaInfo->DungeonNumber, 3);
    EXPECT_TRUE(arenaInfo->IsPlayingDungeon);
    EXPECT_EQ(arenaInfo->GameMode, 1);
    EXPECT_EQ(arenaInfo->QuestTitle, "?");
    EXPECT_FALSE(arenaInfo->SaveTime.IsMinValue());
    ASSERT_NE(rebuilt->GetSlotById(rune.SlotId), nullptr);
    EXPECT_FALSE(rebuilt->GetSlotById(rune.SlotId)->IsPlayingDungeon);
    const SaveSlotInfo* broken = rebuilt->GetSlotById("broken");
    ASSERT_NE(broken, nullptr);
    EXPECT_THROW(SaveSlotStatus::Load(*broken), RecordError);  // shown as damaged by the saved-games list

    // The rebuilt list was written, and every listed game still loads.
    EXPECT_EQ(GameSlots::Load()->SavedSlotsInfos.size(), 3u);
    const auto loaded = SaveSlotStatus::Load(*arenaInfo);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->QuestStatus->QuestSystemFileName, "TheArena");
}

TEST_F(SaveSlotsTest, ListEdgeCases) {
    EXPECT_TRUE(GameSlots::Load()->SavedSlotsInfos.empty());  // no file
    StorageEngine::WriteFile("gvsvs", "gvsixs", "null");
    EXPECT_TRUE(GameSlots::Load()->SavedSlotsInfos.empty());
    EXPECT_FALSE(StorageEngine::FileExists("gvsvs", "gvsixs.damaged"));

    GameSlots slots;
    const auto kept = StoreGame(slots, "TheArena", 0, false).first;
    StorageEngine::DeleteFile("gvsvs", "gvsixs");
    slots.DeleteSlotById("unknown");
    EXPECT_TRUE(StorageEngine::FileExists("gvsvs", "gvsixs"));  // rewritten anyway
    EXPECT_TRUE(StorageEngine::FileExists("gvsvs", kept.SlotFileName));
    slots.DeleteSlotById(kept.SlotId);
    EXPECT_FALSE(StorageEngine::FileExists("gvsvs", kept.SlotFileName));
    EXPECT_TRUE(GameSlots::Load()->SavedSlotsInfos.empty());

    SaveSlotInfo missing;
    missing.SlotFileName = "gvss_none.gvqs";
    EXPECT_EQ(SaveSlotStatus::Load(missing), nullptr);
    missing.SlotFileName = "../gvsixs";
    EXPECT_THROW(SaveSlotStatus::Load(missing), StorageError);
}

TEST_F(SaveSlotsTest, InitAfterLoadRepairsTheRecord) {
    const std::string text = R"({"sd":"s1","ccqq":{"qqsfn":"TheArena","qstts":null,"qhs":[null,{"ht":"dwarf"}],
        "qees":[{"et":"Shield1"}],"qpddss":{"dwln":2,"dwhs":[{"ht":"wizard"}],"dwsttts":null}}})";
    const auto status = ObjectHelper<SaveSlotStatus>::JSonDeserialize(text);
    std::vector<std::string> located;
    QuestStatus::QuestLocator = [&](QuestStatus& quest) { located.push_back(quest.QuestSystemFileName); };
    status->InitAfterLoad();

    const auto& quest = *status->QuestStatus;
    EXPECT_EQ(located, std::vector<std::string>{"TheArena"});
    ASSERT_TRUE(quest.Stats);
    ASSERT_EQ(quest.Heroes.size(), 1u);
    EXPECT_EQ(quest.Heroes[0]->HeroType, GVConsts::HeroesTypes::dwarf);
    EXPECT_TRUE(quest.Heroes[0]->IsHero);
    EXPECT_TRUE(quest.Heroes[0]->GameStats);
    ASSERT_EQ(quest.Equipments.size(), 1u);
    EXPECT_EQ(quest.Equipments[0]->EquipmentCategory, GVConsts::EquipCategories::Shield);  // from the table
    const auto& dungeon = *quest.PlayingDungeonStatus;
    ASSERT_TRUE(dungeon.Stats);
    EXPECT_EQ(dungeon.LevelNumber, 2);
    ASSERT_EQ(dungeon.Heroes.size(), 1u);
    EXPECT_TRUE(dungeon.Heroes[0]->IsHero);
    EXPECT_EQ(status->LevelStatus(), quest.PlayingDungeonStatus);
    EXPECT_EQ(status->QuestInfo(), nullptr);

    const auto bare = ObjectHelper<SaveSlotStatus>::JSonDeserialize(R"({"ccqq":{"qqsfn":"x"}})");
    bare->InitAfterLoad();  // no heroes member: an empty party
    EXPECT_TRUE(bare->QuestStatus->Heroes.empty());
    EXPECT_EQ(bare->QuestStatus->GetNextDungeonNumber(), 1);
}

TEST_F(SaveSlotsTest, RecordsKeepTheirKeysAndNotSavedMembers) {
    DungeonStatus dungeon;
    dungeon.LevelNumber = 4;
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
    for (const char* key : {"\"dwln\":4", "\"dwgmgs\":\"CpuTurn\"", "\"ht\":\"warmage\"", "\"cuhp\":9",
                            "\"cuhpp\":9", "\"ih\":true", "\"immm\":false", "\"et\":\"ogre\"", "\"itms\":["})
        EXPECT_NE(text.find(key), std::string::npos) << key;
    // Only a JSON value follows a colon; the random card ids in the text may hold "550" themselves.
    EXPECT_EQ(text.find(":550"), std::string::npos);

    const auto back = ObjectHelper<DungeonStatus>::JSonDeserialize(text);
    EXPECT_EQ(back->ResultBonusGold, 0);
    EXPECT_EQ(back->GameStatus, GVConsts::GameStatuses::CpuTurn);
    ASSERT_EQ(back->Heroes.size(), 1u);
    EXPECT_EQ(*back->Heroes[0], *hero);
    EXPECT_EQ(back->Heroes[0]->CurrentHealthPoints(), 9);
    ASSERT_EQ(back->Heroes[0]->Items.size(), 1u);
    EXPECT_EQ(back->Level->Enemies[0]->EnemyType, GVConsts::EnemiesTypes::ogre);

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
    const auto back = ObjectHelper<Hero>::JSonClone(hero);
    ASSERT_TRUE(back->TransformationEffect);
    EXPECT_EQ(back->TransformationEffect->TransformAtkValue, 3);
    EXPECT_EQ(back->TransformationCreature, GVConsts::EnemiesTypes::transf_wolf);
}

} // namespace
