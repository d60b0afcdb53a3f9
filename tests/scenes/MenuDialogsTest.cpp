/*
 * Drives the menu's dialogs directly, without loading a scene: a window is built on a bare object,
 * shown, and its button handlers are called as a tap would call them. Closing takes time, so the
 * tests wait between steps and read the reported results afterwards. The link test needs no window
 * and checks which addresses are accepted.
 */
#include "engine/objects/GameObject.h"
#include "engine/services/Analytics.h"
#include "scenes/DownloadedQuestRateDialog.h"
#include "scenes/ExternalLink.h"
#include "scenes/MainReviewDialog.h"
#include "scenes/MakerGamesDialog.h"
#include "scenes/SceneFixture.h"

namespace {

using MenuDialogs = SceneFixture;

// The object is switched off before the component is added, so the window starts hidden and it is
// Show() that brings it up.
template <class W>
W* MakeWindow(const char* name) {
    auto* o = eng::GameObject::Create(name);
    o->SetActive(false);
    return o->AddComponent<W>();
}

TEST_F(MenuDialogs, RatingDialogReportsTheStarOrZeroAfterHiding) {
    auto* dlg = MakeWindow<DownloadedQuestRateDialog>("Rate");
    std::vector<int> reported;
    dlg->DownloadedQuestRateDialogClosed.Add([&](DownloadedQuestRateDialog*, int r) { reported.push_back(r); });
    dlg->Show();
    driver.Wait(0.5f);
    dlg->ButtonRatingClicked(4);
    // The choice is not reported at the click; the event comes during the wait that follows.
    EXPECT_TRUE(reported.empty());
    driver.Wait(0.5f);
    dlg->Show();
    driver.Wait(0.5f);
    dlg->Hide();
    driver.Wait(0.5f);
    // The second round is closed without a star and reports 0, so the 4 from the first round is
    // not carried over to the next showing.
    EXPECT_EQ(reported, (std::vector<int>{4, 0}));
}

TEST_F(MenuDialogs, ReviewDialogStartsAtLaterAndReportsTheAnswer) {
    auto* dlg = MakeWindow<MainReviewDialog>("Review");
    int closed = 0;
    dlg->MainReviewDialogClosed.Add([&] { ++closed; });
    dlg->Show();
    EXPECT_EQ(dlg->DialogResult, MainReviewDialogResults::Later);
    driver.Wait(0.5f);
    dlg->ButtonYesClicked();
    driver.Wait(0.5f);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(dlg->DialogResult, MainReviewDialogResults::Yes);
}

TEST_F(MenuDialogs, MakerGamesShowsTheNewGameOnlyOnceReleased) {
    auto* dlg = MakeWindow<MakerGamesDialog>("MakerGames");
    dlg->btnGV4 = eng::GameObject::Create("ButtonGV4", dlg->Owner());
    dlg->Show();
    EXPECT_FALSE(dlg->btnGV4->ActiveSelf());
    SceneContext::Settings().SetGV4ReleaseLink("https://play.google.com/store/apps/details?id=new", "");
    // The button's visibility is settled in Show(), so the dialog is shown again after the link is
    // set.
    dlg->Show();
    EXPECT_TRUE(dlg->btnGV4->ActiveSelf());
}

TEST_F(MenuDialogs, OnlyHttpsLinksAreOpened) {
    const struct {
        const char* url;
        bool opened;
    } cases[] = {{"https://play.google.com/store", true}, {"http://play.google.com/store", false},
                 {"file:///etc/passwd", false}, {"", false}};
    for (const auto& c : cases) EXPECT_EQ(ExternalLink::Open(c.url), c.opened) << c.url;
}

} // namespace
