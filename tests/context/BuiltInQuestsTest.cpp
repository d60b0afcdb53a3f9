#include "ContextFixture.h"
#include "board/Level.h"
#include "board/LevelHelper.h"
#include "characters/CardsHelper.h"
#include "characters/Hero.h"
#include "context/QuestSystemQuest.h"
#include "context/QuestsHelper.h"
#include "core/EnumNames.h"
#include "core/records/EditorLevelInfo.h"
#include "core/records/EditorQuestInfo.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/objects/World.h"
#include "generator/GeneratedLevelCheck.h"
#include "generator/GeneratorEngine.h"

// Every built-in quest as the game ships it: its records load with their texts in the five languages, each
// level keeps the rules' invariants and sets up as a board, and each quest after the Tutorial holds what its
// levels must offer.
namespace {

using ItemTypes = GVConsts::LevelItemTypes;

class BuiltInQuestsTest : public ContextTest {
protected:
    struct LoadedQuest {
        std::shared_ptr<QuestSystemQuest> Quest;
        std::vector<std::shared_ptr<EditorLevelInfo>> Levels;
    };

    static std::vector<LoadedQuest> LoadAll() {
        std::vector<LoadedQuest> all;
        for (const auto& quest : QuestsHelper::GetEmbeddedQuests(true)) {
            LoadedQuest loaded{quest, {}};
            if (quest->QuestInfo)
                for (const auto& name : quest->QuestInfo->LevelsFileNames)
                    loaded.Levels.push_back(LevelHelper::LoadLevel(QuestsHelper::GetQuestFolder(quest->FileName), name));
            all.push_back(std::move(loaded));
        }
        return all;
    }

    static bool IsTutorial(const QuestSystemQuest& quest) { return quest.FileName == GVConsts::Quests::IntroQuest; }

    // The suggested team as the game counts it: 0 means four, and a party has one to four heroes.
    static int TeamSize(const EditorQuestInfo& quest) {
        return quest.SuggestedTeamSize <= 0 ? 4 : std::clamp(quest.SuggestedTeamSize, 1, 4);
    }
};

// Every text of the entries in all five languages, and each language's text its own, not a copy of English.
void ExpectTranslated(const std::vector<EditorQuestTranslatedData>& items, bool isQuest, const std::string& where) {
    const EditorQuestTranslatedData* english = nullptr;
    for (const auto& item : items)
        if (item.CultureId == "en") english = &item;
    ASSERT_TRUE(english) << where;
    for (const auto& language : GVConsts::GameLanguages::GetLanguages()) {
        const auto found = std::find_if(items.begin(), items.end(), [&](const auto& i) { return i.CultureId == language; });
        ASSERT_NE(found, items.end()) << where << ": no texts in " << language;
        EXPECT_FALSE(found->Title.empty() || found->Description.empty()) << where << " " << language;
        if (isQuest) {
            EXPECT_FALSE(found->GameEndDescription.empty() || found->GameOverDescription.empty()) << where << " " << language;
        }
        if (language != "en") {
            EXPECT_NE(found->Description, english->Description) << where << " " << language;
        }
    }
}

TEST_F(BuiltInQuestsTest, EveryQuestHasItsRecordsAndTextsInFiveLanguages) {
    for (const auto& [quest, levels] : LoadAll()) {
        SCOPED_TRACE(quest->FileName);
        ASSERT_TRUE(quest->QuestInfo) << "no quest record among the resources";
        const EditorQuestInfo& info = *quest->QuestInfo;
        EXPECT_EQ(info.FileName, quest->FileName);
        EXPECT_GE(info.SuggestedTeamSize, 1);
        EXPECT_LE(info.SuggestedTeamSize, 4);
        if (!IsTutorial(*quest)) {
            EXPECT_GE(levels.size(), 4u);
            EXPECT_LE(levels.size(), 6u);
        }
        ExpectTranslated(info.TranslatedItems, true, quest->FileName);
        for (std::size_t i = 0; i < levels.size(); ++i) {
            ASSERT_TRUE(levels[i]) << info.LevelsFileNames[i];
            EXPECT_EQ(levels[i]->LevelNumber, static_cast<int>(i) + 1);
            EXPECT_GE(levels[i]->TurnsLimit, 0);
            ExpectTranslated(levels[i]->TranslatedItems, false, quest->FileName + "/" + info.LevelsFileNames[i]);
        }
    }
}

// What a level's map holds, by the board's item types.
struct LevelContents {
    int secretDoors = 0, traps = 0, chests = 0, bosses = 0, enemies = 0;
};

LevelContents Survey(const EditorLevelInfo& level, const std::string& where) {
    LevelContents contents;
    for (const auto& row : level.MapItems)
        for (const MapItem& cell : row) {
            if (cell.PrizeCardId > 0) {
                EXPECT_TRUE(CardsHelper::GetSpecialCardType(cell.PrizeCardId)) << where << ": card " << cell.PrizeCardId;
            }
            if (!cell.Item) continue;
            const EditorItem& item = *cell.Item;
            if (item.ItemType == EditorItem::EditorItemTypes::Character) {
                if (LevelHelper::GetHeroAssetLocation(item.Name) >= 0) continue;
                // An enemy kind the board knows by its exact name, and one a level may place (no evoked creature).
                GVConsts::EnemiesTypes type{};
                EXPECT_NO_THROW(type = EnumFromName<GVConsts::EnemiesTypes>(item.Name)) << where << ": " << item.Name;
                EXPECT_LT(static_cast<int>(type), GeneratorEngine::PLACEABLE_ENEMY_TYPES) << where << ": " << item.Name;
                ++contents.enemies;
                contents.bosses += cell.IsSpecial;
                continue;
            }
            const ItemTypes type = LevelHelper::GetItemTypeByName(item.Name);
            contents.secretDoors += type == ItemTypes::secretDoor;
            contents.traps += type == ItemTypes::trapDamage;
            contents.chests += type == ItemTypes::chest;
        }
    return contents;
}

TEST_F(BuiltInQuestsTest, EveryLevelKeepsTheRulesInvariants) {
    for (const auto& [quest, levels] : LoadAll()) {
        ASSERT_TRUE(quest->QuestInfo) << quest->FileName;
        LevelContents total;
        for (std::size_t i = 0; i < levels.size(); ++i) {
            const std::string where = quest->FileName + "/" + quest->QuestInfo->LevelsFileNames[i];
            const EditorLevelInfo& level = *levels[i];
            // One exit, a start for each of four heroes, every piece on the floor, doors between floor squares,
            // and the exit reachable from every start.
            EXPECT_THAT(GeneratedLevelCheck::Faults(level.MapItems), ::testing::IsEmpty()) << where;
            ASSERT_FALSE(level.MapItems.empty()) << where;
            EXPECT_LE(level.MapItems.size(), static_cast<std::size_t>(GeneratorEngine::MAX_GRID_SIZE)) << where;
            for (const auto& row : level.MapItems) {
                EXPECT_EQ(row.size(), level.MapItems[0].size()) << where;
                EXPECT_LE(row.size(), static_cast<std::size_t>(GeneratorEngine::MAX_GRID_SIZE)) << where;
            }
            const LevelContents contents = Survey(level, where);
            EXPECT_LE(contents.bosses, 1) << where;
            total.secretDoors += contents.secretDoors;
            total.traps += contents.traps;
            total.chests += contents.chests;
            if (i + 1 == levels.size()) total.bosses = contents.bosses;
        }
        if (IsTutorial(*quest)) continue;
        SCOPED_TRACE(quest->FileName);
        EXPECT_GE(total.secretDoors, 1);
        EXPECT_GE(total.traps, 1);
        EXPECT_GE(total.chests, 1);
        EXPECT_EQ(total.bosses, 1) << "a boss in the last level";
    }
}

// Each level builds on the board with a party of the quest's size: every hero on its start, every enemy on the
// board, a boss that closes the exit, and no piece the catalogues do not know (a missing one logs an error).
TEST_F(BuiltInQuestsTest, EveryLevelSetsUpAsABoard) {
    eng::Runtime runtime;
    CreateBoardScene();
    std::vector<std::string> errors;
    eng::Log::SetListener([&](eng::Log::Level level, const std::string& text) {
        if (level >= eng::Log::Level::Warning) errors.push_back(text);
    });
    for (auto& [quest, levels] : LoadAll()) {
        ASSERT_TRUE(quest->QuestInfo) << quest->FileName;
        std::vector<std::shared_ptr<LevelCharacter>> party;
        for (auto& hero : GVContext::GetAllHeroes())
            if (static_cast<int>(party.size()) < TeamSize(*quest->QuestInfo)) party.push_back(hero);
        for (std::size_t i = 0; i < levels.size(); ++i) {
            SCOPED_TRACE(quest->FileName + "/" + quest->QuestInfo->LevelsFileNames[i]);
            const LevelContents contents = Survey(*levels[i], quest->FileName);
            Level* level = eng::GameObject::Create("Level")->AddComponent<Level>();
            errors.clear();
            ASSERT_NO_THROW(level->InitNewGame(quest->QuestInfo.get(), *levels[i], party));
            EXPECT_THAT(errors, ::testing::IsEmpty());
            EXPECT_EQ(level->Heroes.size(), party.size());
            for (const auto& hero : party) {
                const LevelSquare* square = level->GetSquare(hero->Row, hero->Col);
                ASSERT_TRUE(square);
                EXPECT_EQ(square->Character.get(), hero.get());
            }
            EXPECT_EQ(static_cast<int>(level->Enemies.size()), contents.enemies);
            EXPECT_EQ(level->IsBossRequiredToExitAndAlive, contents.bosses > 0);
            eng::Destroy(level->Owner());
            runtime.Step(0.0f);
        }
    }
    eng::Log::SetListener(nullptr);
}

} // namespace
