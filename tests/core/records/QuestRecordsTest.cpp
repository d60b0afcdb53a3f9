/*
 * Checks the quest, level and map records: which translation they pick, what reaches their JSON,
 * and what comes back from a round trip or clone. Records are filled in memory, written through
 * ObjectHelper and read into new ones, where members that are not saved must show their initial
 * values again. The chosen culture and the device language are static settings of CultureContext,
 * so the fixture clears both after each test.
 */
#include <gtest/gtest.h>

#include "core/lang/CultureContext.h"
#include "core/storage/ObjectHelper.h"
#include "context/QuestSystemQuest.h"

namespace {

class QuestRecordsTest : public ::testing::Test {
protected:
    void TearDown() override {
        CultureContext::SetCurrentCulture("");
        CultureContext::SetDeviceLanguage("");
    }
    // The title is made from the culture, as in "title en", so a test can tell from the title
    // which entry was picked.
    static std::vector<EditorQuestTranslatedData> Texts(std::initializer_list<const char*> cultures) {
        std::vector<EditorQuestTranslatedData> items;
        for (const char* culture : cultures) {
            items.emplace_back();
            items.back().CultureId = culture;
            items.back().Title = std::string("title ") + culture;
        }
        return items;
    }
};

TEST_F(QuestRecordsTest, CurrentTranslatedDataPicksExactThenEnglishThenFirst) {
    struct Case {
        const char* culture;
        const char* device;
        std::initializer_list<const char*> entries;
        const char* expected;
    };
    const Case cases[] = {
        {"de", "", {"en-US", "de-DE"}, "en-US"},  // only English is looked for by prefix
        {"de", "", {"it", "fr"}, "it"},
        {"fr", "", {"en", "fr"}, "fr"},
        {"", "it_IT.UTF-8", {"en", "it"}, "it"},
        {"", "pt-BR", {"it", "EN-gb", "fr"}, "EN-gb"},  // unknown device language: English
        {"", "", {"es", "en"}, "en"},
    };
    // With "de" chosen, "de-DE" is no exact match, so "en-US" wins by its prefix. With nothing
    // chosen the device language stands in, cut to its language part: "it_IT.UTF-8" finds "it".
    // The English prefix is matched without regard to case, and the entry keeps its own spelling,
    // as "EN-gb" shows.
    for (const auto& c : cases) {
        CultureContext::SetCurrentCulture(c.culture);
        CultureContext::SetDeviceLanguage(c.device);
        EditorQuestInfo quest;
        quest.TranslatedItems = Texts(c.entries);
        EditorLevelInfo level;
        // The level gets the same entries because quests and levels must choose alike.
        level.TranslatedItems = quest.TranslatedItems;
        EXPECT_EQ(quest.GetCurrentTranslatedData().CultureId, c.expected) << c.culture << c.device;
        EXPECT_EQ(level.GetCurrentTranslatedData().CultureId, c.expected) << c.culture << c.device;
    }
    // With no entries there is not even a first one to fall back on, so the call throws instead of
    // giving an empty text.
    EXPECT_THROW(EditorQuestInfo().GetCurrentTranslatedData(), std::out_of_range);
}

TEST_F(QuestRecordsTest, MapItemsWriteOnlySpecifiedMembers) {
    EXPECT_EQ(ObjectHelper<MapItem>::JSonSerialize(MapItem{}), "{}");
    MapItem item;
    item.IsVSep = true;
    item.PrizeCardId = 200;
    item.Tile = std::make_shared<EditorItem>();
    item.Tile->Name = "tile1_01";
    item.Tile->FullPath = "/editor/path";
    item.Tile->IsSelected = true;
    item.Tile->WCols = 4;
    const std::string text = ObjectHelper<MapItem>::JSonSerialize(item);
    // FullPath and IsSelected were set but must not appear, and the HRows still at 0 is left out
    // too. ItemType is written although nothing here sets it. Comparing the whole string also
    // fixes the order of the members.
    EXPECT_EQ(text, R"({"IsVSep":true,"Tile":{"Name":"tile1_01","ItemType":"Tile","WCols":4},"PrizeCardId":200})");
    const auto back = ObjectHelper<MapItem>::JSonDeserialize(text);
    EXPECT_TRUE(back->IsVSep);
    EXPECT_FALSE(back->IsHSep);
    EXPECT_EQ(back->PrizeCardId, 200);
    EXPECT_EQ(back->Tile->WCols, 4);
    EXPECT_EQ(back->Tile->HRows, 0);
    EXPECT_TRUE(back->Tile->FullPath.empty());
    EXPECT_FALSE(back->Tile->IsSelected);
    EXPECT_EQ(back->Item, nullptr);
    // The member is called Character: an enumeration name that differs in case fails the whole
    // load, even deep inside a record.
    EXPECT_THROW(ObjectHelper<MapItem>::JSonDeserialize(R"({"Item":{"ItemType":"character"}})"), RecordError);
}

TEST_F(QuestRecordsTest, LevelRoundTripKeepsTheMapAndOptions) {
    EditorLevelInfo level;
    level.LevelNumber = 2;
    level.TurnsLimit = 30;
    // Three rows of four give the two dimensions different sizes, so swapping them on the way
    // through JSON would show.
    level.MapItems.assign(3, std::vector<MapItem>(4));
    level.MapItems[1][2].Item = std::make_shared<EditorItem>();
    level.MapItems[1][2].Item->ItemType = EditorItem::EditorItemTypes::Character;
    level.MapItems[1][2].Item->Name = "orc_warrior";
    level.MapItems[1][2].CustomAttackDice = 3;
    level.AutogenOptions = std::make_shared<GeneratorOptions>();
    level.AutogenOptions->MaxRow = 59;  // never saved
    level.AutogenOptions->RoomsCount = 12;
    level.AutogenOptions->BossDefenseDices = 0;
    level.AutogenOptions->AllowedEnemiesTypes = {"ogre", "daemon"};

    const auto back = ObjectHelper<EditorLevelInfo>::JSonClone(level);
    // The two levels count as equal although MaxRow is 59 in one and 0 in the other, so level
    // equality must not depend on that unsaved member.
    EXPECT_EQ(*back, level);
    EXPECT_EQ(back->LevelNumber, 2);
    EXPECT_EQ(back->TurnsLimit, 30);
    ASSERT_EQ(back->MapItems.size(), 3u);
    ASSERT_EQ(back->MapItems[1].size(), 4u);
    EXPECT_EQ(back->MapItems[1][2].Item->ItemType, EditorItem::EditorItemTypes::Character);
    EXPECT_EQ(back->MapItems[1][2].CustomAttackDice, 3);
    EXPECT_EQ(back->AutogenOptions->MaxRow, 0);
    EXPECT_EQ(back->AutogenOptions->RoomsCount, 12);
    EXPECT_EQ(back->AutogenOptions->BossDefenseDices, 0);  // an optional zero is a value, not skipped
    EXPECT_FALSE(back->AutogenOptions->BossAttackDices);
    EXPECT_EQ(back->AutogenOptions->AllowedEnemiesTypes, level.AutogenOptions->AllowedEnemiesTypes);
}

TEST_F(QuestRecordsTest, QuestRoundTripKeepsDatesAndSkipsLoadedLevels) {
    EditorQuestInfo quest;
    // The fraction counts units of 100 ns, so 1234567 is written as .1234567, and the zone is
    // given in minutes, so 120 becomes +02:00.
    quest.CurrentVersionDate = DateTime::FromCivil(2025, 6, 1, 8, 30, 0, 1234567, DateTime::Kind::Local, 120);
    quest.LevelsFileNames = {"level1", "level2"};
    quest.Levels.push_back(std::make_shared<EditorLevelInfo>());
    const std::string text = ObjectHelper<EditorQuestInfo>::JSonSerialize(quest);
    EXPECT_NE(text.find(R"("CurrentVersionDate":"2025-06-01T08:30:00.1234567+02:00")"), std::string::npos);
    // The closing quote belongs to the search text: it matches a "Levels" key but not
    // "LevelsFileNames", which is saved.
    EXPECT_EQ(text.find("Levels\""), std::string::npos);
    const auto back = ObjectHelper<EditorQuestInfo>::JSonDeserialize(text);
    // A new quest makes an id of its own, so equal ids show that reading put the saved one over
    // it.
    EXPECT_EQ(back->QuestId, quest.QuestId);
    EXPECT_EQ(back->CurrentVersionDate, quest.CurrentVersionDate);
    EXPECT_EQ(back->LevelsFileNames, quest.LevelsFileNames);
    EXPECT_TRUE(back->Levels.empty());
    EXPECT_EQ(quest.QuestId.size(), 36u);
    EXPECT_NE(EditorQuestInfo().QuestId, quest.QuestId);
}

TEST_F(QuestRecordsTest, QuestSystemQuestDerivedMembersAndClone) {
    QuestSystemQuest quest;
    quest.FileName = "TheArena";
    quest.HasLeaderboard = true;
    quest.QuestInfo = std::make_shared<EditorQuestInfo>();
    quest.QuestInfo->TranslatedItems = Texts({"en", "it"});
    quest.QuestInfo->LevelsFileNames = {"a", "b", "c"};
    quest.QuestInfo->IsLevelsAutogen = true;
    // Cultures are joined by commas in the order of the entries, without sorting.
    EXPECT_EQ(quest.QuestSupportedCultures(), "en,it");
    EXPECT_EQ(quest.QuestTitle(), "title en");
    EXPECT_EQ(quest.QuestLevelsCount(), 3);
    EXPECT_TRUE(quest.IsLevelsAutoGen());

    const auto clone = ObjectHelper<QuestSystemQuest>::JSonClone(quest);
    // Equality holds although the clone has no QuestInfo, so it must not take that member into
    // account. The derived members then have to cope with the null pointer, giving empty texts and
    // a count of 0.
    EXPECT_EQ(*clone, quest);
    EXPECT_TRUE(clone->HasLeaderboard);
    EXPECT_EQ(clone->QuestInfo, nullptr);
    EXPECT_EQ(clone->DownloadedQuest, nullptr);
    EXPECT_EQ(clone->QuestSupportedCultures(), "");
    EXPECT_EQ(clone->QuestLevelsCount(), 0);
    EXPECT_EQ(clone->QuestTitle(), "");
}

TEST_F(QuestRecordsTest, EditorItemRaisesSelectionChangesOnly) {
    EditorItem item;
    item.TriggerChanged();  // no handler: nothing happens
    std::vector<std::string> seen;
    item.PropertyChanged.Add([&](EditorItem& sender, const std::string& property) {
        EXPECT_EQ(&sender, &item);
        seen.push_back(property);
    });
    item.TriggerChanged();
    // One entry after two calls: the first call came before the handler was added and is not
    // delivered later.
    EXPECT_EQ(seen, std::vector<std::string>{"IsSelected"});
}

} // namespace
