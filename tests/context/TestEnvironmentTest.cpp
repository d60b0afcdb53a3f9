/*
 * Runs LoadTestEnvironment once and checks both what it leaves in GVContext and the game it saved,
 * which is read back through GameSlots and SaveSlotStatus, so the values must have survived
 * storage.
 */
#include "ContextFixture.h"
#include "TestEnvironment.h"
#include "characters/Hero.h"
#include "core/records/GameSettings.h"
#include "context/GameSlots.h"
#include "core/records/QuestStats.h"
#include "context/QuestSystemQuest.h"
#include "context/SaveSlotStatus.h"

namespace {

class TestEnvironmentTest : public ContextTest {};

TEST_F(TestEnvironmentTest, FillsTheContextWithASavedTestGame) {
    LoadTestEnvironment();
    EXPECT_EQ(GVContext::CurrentCulture(), "de");
    EXPECT_TRUE(GVContext::Settings->IsMovementsFast);
    ASSERT_TRUE(GVContext::TmpQuest);
    EXPECT_EQ(GVContext::TmpQuest->FileName, "Tutorial");
    EXPECT_EQ(GVContext::TmpQuestStats->EnemiesKilled, 24);

    const auto slots = GameSlots::Load();
    ASSERT_EQ(slots->SavedSlotsInfos.size(), 1u);
    EXPECT_EQ(slots->SavedSlotsInfos[0].QuestTitle, "Einführung");
    const auto saved = SaveSlotStatus::Load(slots->SavedSlotsInfos[0]);
    ASSERT_TRUE(saved && saved->QuestStatus);
    const auto& quest = *saved->QuestStatus;
    EXPECT_EQ(quest.PlayerGold, 15750);
    ASSERT_EQ(quest.Heroes.size(), 4u);
    EXPECT_EQ(quest.Heroes[0]->HeroType, GVConsts::HeroesTypes::barbarian);
    // The three items, and the wizard's water category checked next, were set before RandomizeHero
    // ran, so these lines also show that it leaves them in place.
    EXPECT_EQ(quest.Heroes[0]->Items.size(), 3u);
    EXPECT_EQ(quest.Heroes[3]->SpellsCategories.front(), GVConsts::SpellCategories::water);
    EXPECT_GT(quest.Equipments.size(), 20u);
    for (const auto& hero : quest.Heroes) EXPECT_FALSE(hero->Equipments.empty());
}

} // namespace
