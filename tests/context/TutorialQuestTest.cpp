/*
 * Checks the quest catalogue and the tutorial's content, from the list of quests through texts and
 * level maps to levels built on the board. QuestsHelper and LevelHelper load the records, Survey
 * counts what a map holds, and the last test hands such records to Level::InitNewGame. Some tests
 * change static state; the resource folder and the downloaded quests are put back before any
 * assertion that could end the test early.
 */
#include <set>

#include "ContextFixture.h"
#include "board/Level.h"
#include "board/LevelHelper.h"
#include "characters/Enemy.h"
#include "characters/Hero.h"
#include "core/records/EditorLevelInfo.h"
#include "core/records/EditorQuestInfo.h"
#include "context/QuestSystemQuest.h"
#include "context/QuestsHelper.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/objects/World.h"
#include "online/PCContext.h"

namespace {

const char* const kLanguages[] = {"en", "it", "fr", "de", "es"};

class TutorialQuestTest : public ContextTest {};

TEST_F(TutorialQuestTest, CatalogueListsTheSixBuiltInQuestsInOrder) {
    const auto quests = QuestsHelper::GetEmbeddedQuests(true);
    const char* const names[] = {"Tutorial", "Aworldindanger", "TheLostRune", "Latorreoscura", "TheArena",
                                 "TheLostTreasure"};
    ASSERT_EQ(quests.size(), std::size(names));
    for (size_t i = 0; i < quests.size(); ++i) {
        EXPECT_EQ(quests[i]->FileName, names[i]);
        EXPECT_EQ(quests[i]->QuestType, GVConsts::QuestTypes::Embedded);
        // Index 0 is the tutorial, the one built-in quest without a leaderboard.
        EXPECT_EQ(quests[i]->HasLeaderboard, i > 0);
    }
    for (const auto& quest : quests) EXPECT_TRUE(quest->QuestInfo) << quest->FileName;
    // The flag decides whether the quest records are loaded; with false the entries are listed
    // without a QuestInfo.
    EXPECT_FALSE(QuestsHelper::GetEmbeddedQuests(false)[0]->QuestInfo);
    EXPECT_FALSE(QuestsHelper::GetEmbeddedQuestInfo("tutorial")) << "file names match exactly";
    EXPECT_EQ(QuestsHelper::GetAllQuestsForList().size(), std::size(names)) << "no downloaded quests yet";

    QuestSystemQuest bare;
    // Only the name and a completion count are set. Loading must fill in the record and keep the
    // 3, not hand back the catalogue entry's own count.
    bare.FileName = "Tutorial";
    bare.CompletedCount = 3;
    const auto loaded = QuestsHelper::GetLoadedQuest(bare);
    ASSERT_TRUE(loaded->QuestInfo);
    EXPECT_EQ(loaded->CompletedCount, 3);
}

TEST_F(TutorialQuestTest, QuestTextsInFiveLanguages) {
    const auto tutorial = QuestsHelper::GetEmbeddedQuestInfo("Tutorial");
    ASSERT_TRUE(tutorial && tutorial->QuestInfo);
    const auto& info = *tutorial->QuestInfo;
    EXPECT_EQ(info.LevelsFileNames, (std::vector<std::string>{"level1", "level2"}));
    EXPECT_EQ(tutorial->QuestLevelsCount(), 2);
    std::set<std::string> titles;
    for (const char* language : kLanguages) {
        GVContext::SetCurrentCulture(language);
        const auto& texts = info.GetCurrentTranslatedData();
        EXPECT_EQ(texts.CultureId, language);
        EXPECT_FALSE(texts.Title.empty() || texts.Description.empty() || texts.GameEndDescription.empty() ||
                     texts.GameOverDescription.empty())
            << language;
        // The set holds the descriptions and drops equal ones, so a text reused for another
        // language would make it smaller than five.
        titles.insert(texts.Description);
    }
    EXPECT_EQ(titles.size(), std::size(kLanguages)) << "each language has its own text";
}

// What a level of the tutorial holds, by the board's item types.
struct LevelContents {
    int starts = 0, enemies = 0, exits = 0, doors = 0, chests = 0, traps = 0;
    std::vector<std::pair<int, int>> startCells, enemyCells;
};

// Counts a level's contents cell by cell. A character is a start if its name begins with "start"
// and an enemy otherwise, and an enemy's name must be one of EnemiesTypes. Characters skip the
// item lookup at the end; for other items each comparison adds 0 or 1, and types not listed there
// are ignored.
LevelContents Survey(const EditorLevelInfo& level) {
    LevelContents contents;
    for (int r = 0; r < static_cast<int>(level.MapItems.size()); ++r) {
        for (int c = 0; c < static_cast<int>(level.MapItems[r].size()); ++c) {
            const auto& item = level.MapItems[r][c].Item;
            if (!item) continue;
            if (item->ItemType == EditorItem::EditorItemTypes::Character) {
                const bool isStart = item->Name.starts_with("start");
                (isStart ? contents.starts : contents.enemies)++;
                (isStart ? contents.startCells : contents.enemyCells).emplace_back(r, c);
                if (!isStart) {
                    EXPECT_NO_THROW((void)EnumFromName<GVConsts::EnemiesTypes>(item->Name)) << item->Name;
                }
                continue;
            }
            const auto type = LevelHelper::GetItemTypeByName(item->Name);
            contents.exits += type == GVConsts::LevelItemTypes::exit;
            contents.doors += type == GVConsts::LevelItemTypes::door;
            contents.chests += type == GVConsts::LevelItemTypes::chest;
            contents.traps += type == GVConsts::LevelItemTypes::trapDamage;
        }
    }
    return contents;
}

TEST_F(TutorialQuestTest, BothLevelsLoadAsLevelRecords) {
    int doors = 0, chests = 0, traps = 0;
    for (int number = 1; number <= 2; ++number) {
        SCOPED_TRACE(number);
        const auto level = LevelHelper::LoadLevel("Tutorial", "level" + std::to_string(number));
        ASSERT_TRUE(level);
        EXPECT_EQ(level->LevelNumber, number);
        for (const char* language : kLanguages) {
            GVContext::SetCurrentCulture(language);
            EXPECT_EQ(level->GetCurrentTranslatedData().CultureId, language);
        }
        const LevelContents contents = Survey(*level);
        // One start for each hero of a party of four. Doors, chests and traps are required only of
        // the two levels together, so they are summed across the loop.
        EXPECT_EQ(contents.starts, 4);
        EXPECT_EQ(contents.exits, 1);
        EXPECT_GE(contents.enemies, 3);
        doors += contents.doors;
        chests += contents.chests;
        traps += contents.traps;
        // Each row must be as long as the first, which makes the map a full rectangle.
        for (const auto& row : level->MapItems) EXPECT_EQ(row.size(), level->MapItems[0].size());
    }
    EXPECT_GE(doors, 2);
    EXPECT_GE(chests, 1);
    EXPECT_GE(traps, 1);
}

TEST_F(TutorialQuestTest, FirstLevelHasAnEnemyWithinReachOfAStart) {
    const auto level = LevelHelper::LoadLevel("Tutorial", "level1");
    const LevelContents contents = Survey(*level);
    // One step is two map cells; within two steps in the same open room the enemy is seen and reached at once.
    bool inReach = false;
    // Row and column distances are added, so a start at (3, 5) and an enemy at (5, 7) are 2 + 2 =
    // 4 cells apart and in reach, while an enemy at (6, 7) is 5 away and is not.
    for (const auto& [sr, sc] : contents.startCells)
        for (const auto& [er, ec] : contents.enemyCells)
            inReach |= std::abs(sr - er) + std::abs(sc - ec) <= 4;
    EXPECT_TRUE(inReach);
}

} // namespace

namespace {

// A built-in quest whose resource is missing stays in the list, without a record.
TEST_F(TutorialQuestTest, QuestWithoutItsResourceStaysListedWithoutARecord) {
    const std::filesystem::path assets = eng::Resources::Folder();
    const std::filesystem::path partial = folder_.Path() / "assets";
    // The parent folder has to exist, because the copy creates only the last directory. Without
    // the recursive option it takes the files directly in Tutorial but no subfolders.
    std::filesystem::create_directories(partial / "Levels");
    std::filesystem::copy(assets / "Levels" / "Tutorial", partial / "Levels" / "Tutorial");
    eng::Resources::SetFolder(partial);
    const auto quests = QuestsHelper::GetEmbeddedQuests(true);
    const auto arena = QuestsHelper::GetEmbeddedQuestInfo("TheArena");
    // Restored before the assertions: a failed ASSERT leaves the test at once, and later tests in
    // the same run would then read from the partial folder.
    eng::Resources::SetFolder(assets);
    ASSERT_EQ(quests.size(), 6u);
    EXPECT_TRUE(quests[0]->QuestInfo);
    for (std::size_t i = 1; i < quests.size(); ++i) EXPECT_FALSE(quests[i]->QuestInfo) << quests[i]->FileName;
    ASSERT_TRUE(arena);
    EXPECT_FALSE(arena->QuestInfo);
}

TEST_F(TutorialQuestTest, DownloadedQuestsFollowTheBuiltInOnes) {
    auto downloaded = std::make_shared<DownloadedQuest>();
    downloaded->QuestId = "q42";
    downloaded->QuestFileName = "DL_q42.gvs";
    PCContext::Quests = {downloaded};
    PCContext::IsLoaded = true;
    const auto quests = QuestsHelper::GetAllQuestsForList();
    // The list and the flag are static and are reset ahead of the ASSERT, so a failure does not
    // leave a seventh quest behind for later tests.
    PCContext::Quests.clear();
    PCContext::IsLoaded = false;
    ASSERT_EQ(quests.size(), 7u);
    EXPECT_EQ(quests.back()->FileName, "DL_q42.gvs");
    EXPECT_TRUE(quests.back()->IsDownloaded);
    EXPECT_EQ(quests.back()->QuestType, GVConsts::QuestTypes::Downloaded);
}

} // namespace

namespace {

// Each tutorial level builds on the board with a party of four; in the first an enemy is seen at once.
TEST_F(TutorialQuestTest, LevelsBuildOnTheBoard) {
    eng::Runtime runtime;
    CreateBoardScene();
    const auto quest = QuestsHelper::GetEmbeddedQuestInfo("Tutorial");
    std::vector<std::shared_ptr<LevelCharacter>> party;
    // Each hero is marked, but just the first four join the party.
    for (auto& hero : GVContext::GetAllHeroes()) {
        hero->IsHero = true;
        if (party.size() < 4) party.push_back(hero);
    }
    for (int number = 1; number <= 2; ++number) {
        SCOPED_TRACE(number);
        auto levelInfo = LevelHelper::LoadLevel("Tutorial", "level" + std::to_string(number));
        Level* level = eng::GameObject::Create("Level")->AddComponent<Level>();
        ASSERT_NO_THROW(level->InitNewGame(quest->QuestInfo.get(), *levelInfo, party));
        EXPECT_EQ(level->Heroes.size(), 4u);
        EXPECT_GE(level->Enemies.size(), 3u);
        if (number == 1) {
            EXPECT_FALSE(level->PlayingEnemies.empty()) << "an enemy is in view of the start";
        }
        // The level is destroyed and the runtime stepped by zero seconds before the next pass
        // creates another, so the second level is not built beside the first.
        eng::Destroy(level->Owner());
        runtime.Step(0.0f);
    }
}

} // namespace
