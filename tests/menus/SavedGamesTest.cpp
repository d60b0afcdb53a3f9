/*
 * Tests the scene that lists the saved games: their order and labels, continuing one, deleting
 * one, and a game whose file is unreadable. Each test writes real slots through GVContext::Slots,
 * then opens the scene and works on its rows by position. Save sets the time of each game by hand,
 * because that time decides which row it gets. Games therefore have to be saved before the scene
 * is opened.
 */
#include <fstream>

#include "core/lang/GRes.h"
#include "engine/core/DataFolder.h"
#include "engine/ui/Button.h"
#include "menus/MenuFixture.h"
#include "menus/QuestLoadGameScene.h"
#include "menus/QuestSavedGameListItem.h"
#include "menus/QuestSavedGameListPanel.h"
#include "scenes/ConfirmDialog.h"

namespace {

// GVContext is initialised after the base fixture is set up and before a test saves anything,
// because Save works on GVContext::Slots.
struct SavedGames : MenuFixture {
    void SetUp() override {
        MenuFixture::SetUp();
        GVContext::Initialize();
    }
    // A saved game, its save time moved to `hour` o'clock.
    std::string Save(int completed, bool inDungeon, int hour, int mode = GVConsts::GameModes::ModeNormal) {
        const std::string id = SaveTutorialSlot(completed, inDungeon, mode);
        // Games saved within one test would have almost the same time, so a fixed hour makes the
        // order certain. The new time is written with a second Save of the slot list, as the slot
        // was stored before it changed.
        GVContext::Slots->GetSlotById(id)->SaveTime = DateTime::FromCivil(2026, 5, 4, hour, 0, 0, 0, DateTime::Kind::Local);
        EXPECT_TRUE(GVContext::Slots->Save());
        return id;
    }
    QuestLoadGameScene* OpenSaved() {
        GVContext::ScenesStack.Push(MenuScenes::START_SCENE);
        return Open<QuestLoadGameScene>("QuestLoadGameScene");
    }
    static std::vector<std::string> Listed(const QuestLoadGameScene& scene) {
        std::vector<std::string> ids;
        for (const auto& row : scene.slotsPanel->listItems)
            if (row) ids.push_back(row->slot.SlotId);
        return ids;
    }
};

TEST_F(SavedGames, EveryGameIsListedLatestFirstWithItsModeAndPlace) {
    EXPECT_TRUE(Listed(*OpenSaved()).empty());
    const std::string ten = Save(0, false, 10);
    const std::string eleven = Save(1, true, 11, GVConsts::GameModes::ModeHardcore);
    auto* scene = OpenSaved();
    // Eleven o'clock is later than ten, so the game saved at eleven takes row 0.
    ASSERT_EQ(Listed(*scene), (std::vector<std::string>{eleven, ten}));
    const QuestSavedGameListItem& hardcore = *scene->slotsPanel->listItems[0];
    EXPECT_EQ(hardcore.txtQuestTitle->Value, "Tutorial (2/2)");
    EXPECT_TRUE(hardcore.txtHardcore->Owner()->ActiveSelf());
    ASSERT_TRUE(hardcore.txtInGame->Owner()->ActiveSelf());
    EXPECT_EQ(hardcore.txtInGame->Value, GRes::GetString("gameSaveInGame"));
    const QuestSavedGameListItem& normal = *scene->slotsPanel->listItems[1];
    EXPECT_FALSE(normal.txtHardcore->Owner()->ActiveSelf());
    EXPECT_FALSE(normal.txtInGame->Owner()->ActiveSelf());
    EXPECT_FALSE(normal.txtDamaged->Owner()->ActiveSelf());
}

TEST_F(SavedGames, AGameSavedInADungeonOpensTheGameAndOneFromTheHubOpensTheHub) {
    const struct {
        bool inDungeon;
        const char* scene;
    } cases[] = {{true, GameSceneBuilder::SCENE_NAME}, {false, "QuestHubScene"}};
    for (const auto& c : cases) {
        ResetGame();
        GVContext::Initialize();
        // The loop runs over a copy of the list, because DeleteGameSlot removes entries from the
        // original. With the old games gone, the one saved next is sure to be row 0.
        for (const auto& info : std::vector<SaveSlotInfo>(GVContext::Slots->SavedSlotsInfos))
            GVContext::DeleteGameSlot(info.SlotId);
        const std::string id = Save(0, c.inDungeon, 9);
        OpenSaved();
        ASSERT_TRUE(Tap("SlotRow0/ButtonPlay"));
        for (int i = 0; i < 300 && SceneName() != c.scene; ++i) driver.Step();
        EXPECT_EQ(SceneName(), c.scene);
        ASSERT_TRUE(GVContext::Slot);
        EXPECT_EQ(GVContext::Slot->SlotId, id);
        EXPECT_EQ(GVContext::ScenesStack.size(), 1u);  // the saved games are not kept
    }
}

TEST_F(SavedGames, DeletingAsksFirstAndConfirmingRemovesTheGameAtOnce) {
    // The nine o'clock game is the later of the two and so is row 0, the one deleted below; the
    // eight o'clock game must remain.
    const std::string first = Save(0, false, 9);
    const std::string second = Save(0, false, 8);
    auto* scene = OpenSaved();
    ASSERT_TRUE(Tap("SlotRow0/ButtonDelete"));
    ASSERT_TRUE(scene->winDeleteConfirm);
    Back();  // Back answers no: the saved games stay, and the scene too
    EXPECT_EQ(SceneName(), "QuestLoadGameScene");
    EXPECT_EQ(Listed(*scene).size(), 2u);
    ASSERT_TRUE(Tap("SlotRow0/ButtonDelete"));
    ASSERT_TRUE(Tap("WindowConfirm/Panel/ButtonConfirm"));
    EXPECT_EQ(Listed(*scene), std::vector<std::string>{second});
    EXPECT_EQ(GameSlots::Load()->GetSlotById(first), nullptr);
}

TEST_F(SavedGames, AGameWhoseFileCannotBeReadIsListedAsDamagedAndCanBeDeleted) {
    const std::string id = Save(0, false, 9);
    // Opening the stream empties the file, and the temporary is destroyed at the end of this
    // statement, which closes it before the scene reads it. The entry in the slot list is left
    // alone, so the game still gets a row.
    std::ofstream(eng::DataFolder::Root() / SaveSlotStatus::PREF_FOLDER / GVContext::Slots->GetSlotById(id)->SlotFileName)
        << "{ not a saved game";
    auto* scene = OpenSaved();
    ASSERT_EQ(Listed(*scene).size(), 1u);
    const QuestSavedGameListItem& row = *scene->slotsPanel->listItems[0];
    EXPECT_TRUE(row.txtDamaged->Owner()->ActiveSelf());
    EXPECT_FALSE(row.btnPlay->Owner()->ActiveSelf());
    ASSERT_TRUE(Tap("SlotRow0/ButtonDelete"));
    ASSERT_TRUE(Tap("WindowConfirm/Panel/ButtonConfirm"));
    EXPECT_TRUE(Listed(*scene).empty());
}

} // namespace
