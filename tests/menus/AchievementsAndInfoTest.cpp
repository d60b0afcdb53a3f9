/*
 * Opens the achievements and information scenes through the menu fixture and reads back what their
 * widgets show. The achievements tests set up the shared AchievementContext before opening the
 * scene, then find rows by achievement code and compare texts and visibility. The other tests tap
 * buttons and follow Back through the alert and the scene stack.
 */
#include "context/AchievementContext.h"
#include "context/AchievementHelper.h"
#include "context/AchievementStats.h"
#include "core/AchievementConsts.h"
#include "core/lang/GRes.h"
#include "engine/ui/Image.h"
#include "menus/AchievementGridItem.h"
#include "menus/AchievementListPanel.h"
#include "menus/AchievementsScene.h"
#include "menus/InfoScene.h"
#include "menus/MenuFixture.h"
#include "scenes/ConfirmDialog.h"

namespace {

using AchievementsAndInfo = MenuFixture;
using AC = AchievementConsts;

// Searches the rows in order, passing over empty entries and rows without an item. The result
// still belongs to the scene's list panel, and it is null when no row has the code, so callers
// assert on it before use.
const AchievementGridItem* RowOf(const AchievementsScene& scene, const std::string& code) {
    for (const auto& row : scene.listPanel->itemsButtons)
        if (row && row->Item && row->Item->Code == code) return row.Get();
    return nullptr;
}

TEST_F(AchievementsAndInfo, EveryAchievementIsListedWithItsProgressAndTheBossesKeepTheirSecret) {
    GVContext::Initialize();
    // The counter is raised before the scene opens, so the rows are set up with it.
    AchievementContext::Stats->creaturesKilled = AC::KILLED_CREATURES_LOW_LIMIT * 3;  // beyond the target
    auto* scene = Open<AchievementsScene>("AchievementsScene");
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->listPanel->itemsButtons.size(), AchievementHelper::GetAllCodes().size());
    EXPECT_TRUE(IsShown("ButtonGameServices"));
    EXPECT_FALSE(IsShown("ButtonOtherGameServices"));

    const std::string limit = std::to_string(AC::KILLED_CREATURES_LOW_LIMIT);
    const struct {
        const char* code;
        bool progressShown;
        std::string progress;
        bool secret;
    } cases[] = {
        {AC::KILLED_CREATURES_LOW_CODE, true, limit + "/" + limit, false},  // capped at the target
        {AC::DUNGEON_COMPLETED_CODE, false, "", false},                     // no target: no progress
        {AC::KILLED_BOSS1_CODE, false, "", true},
    };
    for (const auto& c : cases) {
        const AchievementGridItem* row = RowOf(*scene, c.code);
        ASSERT_NE(row, nullptr) << c.code;
        EXPECT_EQ(row->txtProgress->Owner()->ActiveSelf(), c.progressShown) << c.code;
        if (c.progressShown) {
            EXPECT_EQ(row->txtProgress->Value, c.progress) << c.code;
        }
        EXPECT_EQ(row->txtDescription->Value == "???", c.secret) << c.code;
        EXPECT_EQ(row->imgAchievement->Owner()->ActiveSelf(), !c.secret) << c.code;
        // All three rows keep their cover, even the one whose counter is past its target, since
        // nothing has been unlocked yet.
        EXPECT_TRUE(row->imgCover->Owner()->ActiveSelf()) << c.code;
    }

    // Once won, a boss achievement shows its own description and no cover.
    AchievementContext::UnlockAchievment(AC::KILLED_BOSS1_CODE);
    // Opening the scene again gives rows set up after the unlock, and the pointer is replaced so
    // that the checks below read those.
    scene = Open<AchievementsScene>("AchievementsScene");
    const AchievementGridItem* boss = RowOf(*scene, AC::KILLED_BOSS1_CODE);
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->txtDescription->Value, AchievementHelper::GetAchievementDescription(AC::KILLED_BOSS1_CODE));
    EXPECT_FALSE(boss->imgCover->Owner()->ActiveSelf());
}

TEST_F(AchievementsAndInfo, TheServicesButtonSaysTheLocalServicesHaveNoScreenOfTheirOwn) {
    auto* scene = Open<AchievementsScene>("AchievementsScene");
    ASSERT_TRUE(Tap("ButtonGameServices"));
    ASSERT_TRUE(scene->alertDlg);
    EXPECT_EQ(scene->alertDlg->txtBody->Value, GRes::GetString("servicesLocalView"));
    // Back closes the alert first, then leaves.
    GVContext::ScenesStack.Push(MenuScenes::START_SCENE);
    // The first Back must leave the scene name unchanged; the second one returns to the start
    // scene pushed above.
    Back();
    EXPECT_EQ(SceneName(), "AchievementsScene");
    Back();
    EXPECT_EQ(SceneName(), MenuScenes::START_SCENE);
}

TEST_F(AchievementsAndInfo, TheInformationShowsTheCreditsAndItsLinks) {
    Open<InfoScene>("InfoScene");
    EXPECT_EQ(TextOf("Info"), GRes::GetString("infoCreditsText") + "\n\n");
    // A link passes when its tap is accepted, and a failure names the button and lets the
    // remaining ones be tried.
    for (const char* button : {"ButtonSocialPage", "ButtonNewsPage", "ButtonWeb", "ButtonPrivacy"})
        EXPECT_TRUE(Tap(button)) << button;
}

} // namespace
