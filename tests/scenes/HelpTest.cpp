#include "core/lang/GHelpRes.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Text.h"
#include "scenes/HelpPanel.h"
#include "scenes/SceneFixture.h"

namespace {

using Help = SceneFixture;

std::string VisiblePage(const HelpPanel& panel) {
    std::string visible;
    for (const auto& page : HelpPanel::PAGES)
        if ((panel.*page.Field)->ActiveSelf()) visible += (visible.empty() ? "" : ",") + std::string(page.Code);
    return visible;
}

// A code counts as shown only once its page was on screen, and is saved then; only the first code decides whether
// a list is shown at all.
TEST_F(Help, ACodeCountsAsShownOnlyOnceItsPageWasOnScreen) {
    auto* menu = Load<MenuTestScene>();
    ASSERT_TRUE(menu->helpPanel);
    HelpPanel& panel = *menu->helpPanel;
    EXPECT_FALSE(panel.Owner()->ActiveSelf()) << "hidden when the scene starts";
    const auto& shown = SceneContext::HelpMsgs().DisplayedMessagesCodes;

    menu->CheckGameHelp(0.2f, {"gamestart", "gamecommands"});
    EXPECT_TRUE(shown.empty()) << "nothing is shown yet";
    driver.Wait(0.1f);
    EXPECT_FALSE(panel.Owner()->ActiveSelf()) << "shown before its delay";
    menu->CheckGameHelp(0.0f, {"gamestart", "gamecommands"});  // asked again while waiting: once is enough
    driver.Wait(0.2f);
    EXPECT_TRUE(panel.Owner()->ActiveSelf());
    EXPECT_EQ(VisiblePage(panel), "gamestart");
    EXPECT_EQ(panel.pnlGameStart->FindChild("Text")->GetComponent<eng::Text>()->Value,
              GHelpRes::GetString("helpgamestart"));
    EXPECT_EQ(shown, std::vector<std::string>{"gamestart"});
    EXPECT_EQ(HelpMessages::Load()->DisplayedMessagesCodes, std::vector<std::string>{"gamestart"}) << "saved then";

    driver.Wait(0.4f);  // armed
    ASSERT_TRUE(driver.ClickButton("HelpPanel"));
    EXPECT_EQ(VisiblePage(panel), "gamecommands");
    const std::vector<std::string> both{"gamestart", "gamecommands"};
    EXPECT_EQ(shown, both);
    EXPECT_EQ(HelpMessages::Load()->DisplayedMessagesCodes, both);
    ASSERT_TRUE(driver.ClickButton("HelpPanel"));
    driver.Wait(0.5f);
    EXPECT_FALSE(panel.Owner()->ActiveSelf());

    // A list starting with a shown code shows nothing, even with new codes after it.
    menu->CheckGameHelp(0.0f, {"gamecommands", "gamedice"});
    menu->CheckGameHelp(0.0f, {"gamestart"});
    driver.Wait(0.5f);
    EXPECT_FALSE(panel.Owner()->ActiveSelf());
    EXPECT_EQ(shown, both);
}

// Asked for with no help panel, a help is not lost: nothing counts as shown, so a scene with a panel shows it.
TEST_F(Help, WithoutAHelpPanelNothingCountsAsShown) {
    auto* menu = Load<MenuTestScene>();
    ASSERT_TRUE(menu->helpPanel);
    eng::Destroy(menu->helpPanel->Owner());
    driver.Step();
    ASSERT_FALSE(menu->helpPanel);
    menu->CheckGameHelp(0.0f, {"gamedice"});
    driver.Wait(0.5f);
    EXPECT_TRUE(SceneContext::HelpMsgs().DisplayedMessagesCodes.empty());
    EXPECT_TRUE(HelpMessages::Load()->DisplayedMessagesCodes.empty());
}

TEST_F(Help, TapsArmTurnPagesWithSoundAndClose) {
    auto* menu = Load<MenuTestScene>();
    HelpPanel& panel = *menu->helpPanel;
    int closed = 0;
    panel.OnPanelClosed.Add([&] { ++closed; });

    panel.Show({"gamedice", "gamecombat"});
    driver.Step();
    EXPECT_EQ(panel.helpSfx->PlayCount(), 0u) << "the first page is silent";
    panel.OnContinueTapped();  // within the first 0.3 s: only arms the panel
    EXPECT_EQ(VisiblePage(panel), "gamedice");
    panel.OnContinueTapped();
    EXPECT_EQ(VisiblePage(panel), "gamecombat");
    EXPECT_EQ(panel.helpSfx->PlayCount(), 1u);
    panel.OnContinueTapped();
    panel.OnContinueTapped();  // while closing: ignored
    driver.Wait(0.3f);
    EXPECT_FALSE(panel.Owner()->ActiveSelf());
    EXPECT_EQ(closed, 1);
}

TEST_F(Help, WithOneCodeTheFirstArmedTapClosesAndSoundOffStaysSilent) {
    SceneContext::Settings().IsSoundOn = false;
    auto* menu = Load<MenuTestScene>();
    HelpPanel& panel = *menu->helpPanel;
    panel.Show({"nosuchpage", "quests"});
    EXPECT_EQ(VisiblePage(panel), "") << "an unknown code shows only the frame";
    driver.Wait(0.4f);
    panel.OnContinueTapped();
    EXPECT_EQ(VisiblePage(panel), "quests");
    EXPECT_EQ(panel.helpSfx->PlayCount(), 0u);

    panel.Show({"quests"});
    driver.Wait(0.4f);
    panel.OnContinueTapped();
    driver.Wait(0.3f);
    EXPECT_FALSE(panel.Owner()->ActiveSelf());
}

} // namespace
