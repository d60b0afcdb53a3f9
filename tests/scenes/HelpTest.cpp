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

TEST_F(Help, ShownOncePerFirstCodeAndStoredAtOnce) {
    auto* menu = Load<MenuTestScene>();
    ASSERT_TRUE(menu->helpPanel);
    HelpPanel& panel = *menu->helpPanel;
    EXPECT_FALSE(panel.Owner()->ActiveSelf()) << "hidden when the scene starts";

    menu->CheckGameHelp(0.2f, {"gamestart", "gamecommands"});
    const std::vector<std::string> stored{"gamestart", "gamecommands"};
    EXPECT_EQ(SceneContext::HelpMsgs().DisplayedMessagesCodes, stored);
    EXPECT_EQ(HelpMessages::Load()->DisplayedMessagesCodes, stored) << "saved at once";
    driver.Wait(0.1f);
    EXPECT_FALSE(panel.Owner()->ActiveSelf()) << "shown before its delay";
    driver.Wait(0.2f);
    EXPECT_TRUE(panel.Owner()->ActiveSelf());
    EXPECT_EQ(VisiblePage(panel), "gamestart");
    EXPECT_EQ(panel.pnlGameStart->FindChild("Text")->GetComponent<eng::Text>()->Value,
              GHelpRes::GetString("helpgamestart"));

    // Only the first code decides: a list starting with a shown code shows nothing, even with new codes after it.
    panel.Owner()->SetActive(false);
    menu->CheckGameHelp(0.0f, {"gamecommands", "gamedice"});
    menu->CheckGameHelp(0.0f, {"gamestart"});
    driver.Wait(0.5f);
    EXPECT_FALSE(panel.Owner()->ActiveSelf());
    EXPECT_EQ(SceneContext::HelpMsgs().DisplayedMessagesCodes, stored);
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
