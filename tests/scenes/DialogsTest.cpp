/*
 * Opens confirm, alert and error dialogs in a test scene and plays the user through a driver that
 * advances frames, clicks buttons by name, taps and presses Back. Showing and hiding are
 * transitions, so the tests wait half a second after each before they look at the outcome. The
 * first tests cover the reported result, the texts and the blocking of the scene beneath; the last
 * three settle whether the dialog or the scene gets the Back key.
 */
#include <stdexcept>

#include "core/lang/GRes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/ConfirmDialog.h"
#include "scenes/SceneFixture.h"

namespace {

using Dialogs = SceneFixture;

// Counts the reports as well as keeping the last one, so that a missing and a doubled report both
// show. The handler captures this object, so it must stay in place while the dialog can still
// report.
struct Closing {
    int count = 0;
    bool result = false;
    void Watch(ConfirmDialog* dlg) {
        dlg->ConfirmDialogClosed.Add([this](ConfirmDialog*, bool r) {
            ++count;
            result = r;
        });
    }
};

TEST_F(Dialogs, TheResultIsReportedOnlyAfterTheHideTransition) {
    auto* menu = Load<MenuTestScene>();
    const struct {
        const char* button;  // empty: hidden by other means
        bool expected;
    } cases[] = {{"ButtonConfirm", true}, {"ButtonCancel", false}, {"", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        ConfirmDialog* dlg = menu->CreateConfirmDialog("", "Sell the sword?", 650, 450);
        ASSERT_NE(dlg, nullptr);
        Closing closing;
        closing.Watch(dlg);
        dlg->Show();
        driver.Wait(0.5f);
        if (*c.button) {
            ASSERT_TRUE(driver.ClickButton(c.button));
        } else {
            // Hiding without a button reports false, the same as Cancel.
            dlg->Hide();
        }
        EXPECT_EQ(closing.count, 0) << "reported before the window has hidden";
        driver.Wait(0.5f);
        EXPECT_EQ(closing.count, 1);
        EXPECT_EQ(closing.result, c.expected);
        EXPECT_FALSE(dlg->Owner()->ActiveSelf());
        // The dialog is removed before the next round, because buttons are looked up by name and
        // each round creates the same names again.
        BaseUIScene::DestroyDialog(dlg);
        driver.Step();
    }
}

TEST_F(Dialogs, ConfirmTakesTheStandardTitleAndOnlyTheHeight) {
    auto* menu = Load<MenuTestScene>();
    ConfirmDialog* dlg = menu->CreateConfirmDialog("", "Body", 650, 360);
    EXPECT_EQ(dlg->txtTitle->Value, GRes::GetString("stdDialogTitle"));
    // Makes sure the text table really has an entry, and that the key itself is not shown as the
    // title.
    EXPECT_NE(dlg->txtTitle->Value, "stdDialogTitle");
    EXPECT_EQ(dlg->txtBody->Value, "Body");
    // The width of 650 is not used: a horizontal SizeDelta of 0 leaves the width to the anchors.
    // Only the height of 360 is taken over.
    EXPECT_EQ(dlg->Owner()->GetComponent<eng::RectTransform>()->SizeDelta, glm::vec2(0.0f, 360.0f));
    EXPECT_EQ(dlg->Owner()->Parent(), menu->uiCanvas->Owner());

    // While it is open the scene beneath takes no pointer.
    auto* beneath = eng::GameObject::Create("SceneButton", menu->uiCanvas->Owner());
    // The button sits near the left edge, clear of the dialog, so a tap on it is stopped by what
    // the open dialog lays over the whole scene and not by the panel.
    beneath->AddComponent<eng::RectTransform>()->SetAnchoredBox({0.05f, 0.1f}, {100, 60});
    beneath->AddComponent<eng::Image>();
    int clicks = 0;
    beneath->AddComponent<eng::Button>()->Clicked.Add([&] { ++clicks; });
    beneath->SetSiblingIndex(0);
    dlg->Show();
    driver.Wait(0.5f);
    driver.Tap(eng::UITestDriver::ScreenCentre(beneath));
    EXPECT_EQ(clicks, 0);
    dlg->Hide();
    driver.Wait(0.5f);
    driver.Tap(eng::UITestDriver::ScreenCentre(beneath));
    // The same tap now gets through, which shows that the first one was blocked and did not simply
    // miss.
    EXPECT_EQ(clicks, 1);
    // An alert keeps an empty title.
    EXPECT_EQ(menu->CreateAlertDialog("", "Body")->txtTitle->Value, "");
}

TEST_F(Dialogs, TheErrorDialogShowsTheStandardTextsAndGoesWhenClosed) {
    auto* menu = Load<MenuTestScene>();
    menu->HandleException(std::runtime_error("disk gone"));
    EXPECT_TRUE(Logged("Error: disk gone"));
    ASSERT_TRUE(menu->alertDlg);
    // A second reference, because the scene clears its own when the dialog closes. Through this
    // one the test can still ask whether the object is gone.
    eng::Ref<ConfirmDialog> alert = menu->alertDlg;
    EXPECT_TRUE(alert->IsOpen());
    EXPECT_EQ(alert->txtTitle->Value, GRes::GetString("stdErrorTitle"));
    EXPECT_EQ(alert->txtBody->Value, GRes::GetString("stdErrorMessage"));
    EXPECT_NE(alert->txtBody->Value, "stdErrorMessage");
    EXPECT_EQ(alert->Owner()->GetComponent<eng::RectTransform>()->SizeDelta.y, BaseUIScene::ERROR_ALERT_HEIGHT);

    driver.Wait(0.5f);
    ASSERT_TRUE(driver.ClickButton("ButtonConfirm"));
    driver.Wait(0.5f);
    EXPECT_FALSE(menu->alertDlg);
    EXPECT_TRUE(alert.IsGone());

    menu->HandleException(std::runtime_error("x"), "Custom words");
    EXPECT_EQ(menu->alertDlg->txtBody->Value, "Custom words");
    BaseUIScene::DestroyDialog(menu->alertDlg.Get());
    driver.Step();
    // With the last argument true the error is only logged. The earlier alert was destroyed above,
    // so an alert found here could only be a new one.
    menu->HandleException(std::runtime_error("quiet"), {}, true);
    EXPECT_FALSE(menu->alertDlg);
    EXPECT_TRUE(Logged("Error: quiet"));
}

// The Back key in the three situations a scene meets it.
TEST_F(Dialogs, BackWithAnAlertOpenClosesOnlyTheAlert) {
    // Gives Back a scene to return to. The count of 1 at the end shows that closing the alert did
    // not use it up.
    SceneContext::ScenesStack.Push("ListTestScene");
    auto* menu = Load<MenuTestScene>();
    ConfirmDialog* alert = menu->CreateAlertDialog("Note", "Read me");
    alert->Show();
    driver.Wait(0.5f);
    driver.PressBack();
    driver.Wait(0.5f);
    EXPECT_EQ(menu->backClicks, 0);
    EXPECT_FALSE(menu->isInTransition);
    EXPECT_FALSE(menu->alertDlg);
    EXPECT_EQ(SceneContext::ScenesStack.Count(), 1);
}

TEST_F(Dialogs, BackHandledByTheSceneLeavesItsWindowOpen) {
    auto* menu = Load<MenuTestScene>();
    // Here the scene is asked first and takes the key, so its confirm dialog stays. An alert, as
    // in the test before, closes without the scene counting a click.
    menu->consumesBack = true;
    ConfirmDialog* dlg = menu->CreateConfirmDialog("Quit?", "Leave the dungeon?", 650, 360);
    dlg->Show();
    driver.Wait(0.5f);
    driver.PressBack();
    driver.Wait(0.5f);
    EXPECT_EQ(menu->backClicks, 1);
    EXPECT_TRUE(dlg->IsOpen());
}

TEST_F(Dialogs, BackWithNothingOpenGoesBackOnceEvenIfPressedDuringTheFade) {
    SceneContext::ScenesStack.Push("ListTestScene");
    auto* menu = Load<MenuTestScene>();
    driver.PressBack();
    EXPECT_EQ(menu->backClicks, 1);
    EXPECT_TRUE(menu->isInTransition);
    // The transition started by the first press is still running, so this press must neither reach
    // the scene nor go back a second time.
    driver.PressBack();
    EXPECT_EQ(menu->backClicks, 1);
    FinishFade();
    EXPECT_EQ(eng::SceneManager::Current().ActiveSceneName(), "ListTestScene");
}

} // namespace
