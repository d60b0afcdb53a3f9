/*
 * Drives the settings window through its switches and buttons in a loaded menu scene, then
 * compares the settings in memory and in the store with what the player chose. Each test puts a
 * fresh settings object into the shared SceneContext before it opens the window, flips switches,
 * and closes with either the close or the cancel button. Closing has to store the choices, while
 * cancelling has to restore the earlier settings and culture and leave no file.
 */
#include <functional>
#include <memory>
#include <string>

#include "core/lang/CultureContext.h"
#include "core/lang/GRes.h"
#include "core/records/GameSettings.h"
#include "core/storage/ObjectHelper.h"
#include "core/storage/StorageEngine.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "scenes/SceneFixture.h"
#include "scenes/game/SettingsDialog.h"

namespace {

using ToggleField = eng::Ref<eng::Toggle> SettingsDialog::*;

// One window is created per test and may be opened several times. The closings counter is fed by
// the window's closed event, which lets a test see that one button press raises it exactly once.
struct SettingsDialogTest : SceneFixture {
    SettingsDialog* dlg = nullptr;
    int closings = 0;

    // The base set-up comes first because the menu scene is loaded through it, and the window
    // needs that scene's canvas as its parent.
    void SetUp() override {
        SceneFixture::SetUp();
        eng::Log::SetLevel(eng::Log::Level::Debug);  // the language change is a debug line
        CultureContext::SetCurrentCulture("en");
        auto* menu = Load<MenuTestScene>();
        dlg = SettingsDialog::Create(menu->uiCanvas->Owner());
        dlg->SettingsDialogClosed.Add([this](bool) { ++closings; });
    }
    // Culture and log level are process-wide, so they are put back here; otherwise a test that
    // ended in Italian would hand that language to the next one.
    void TearDown() override {
        CultureContext::SetCurrentCulture("en");
        eng::Log::SetLevel(eng::Log::Level::Info);
        SceneFixture::TearDown();
    }
    // The half second lets the window finish opening before a test reads or flips its switches.
    void Open() {
        dlg->Show();
        driver.Wait(0.5f);
    }
    // A button that cannot be clicked ends only this helper with a fatal failure; the calling test
    // carries on to its own checks.
    void Close(const char* button) {
        ASSERT_TRUE(driver.ClickButton(button));
        driver.Wait(0.5f);
    }
    // Comparing the whole serialized text covers all stored fields at once, so a switch that also
    // alters some other setting fails the test.
    static std::string Json(const GameSettings& s) { return ObjectHelper<GameSettings>::JSonSerialize(s); }
    static bool FileExists() { return StorageEngine::FileExists("gvsettings", "usrsets"); }
};

// Each row flips one switch on top of default settings and expects the defaults with just that one
// change. For "AA 2x" the result must equal a default GameSettings whose QualityAALevel is 2, both
// in memory and when loaded again.
TEST_F(SettingsDialogTest, EachSwitchIsStoredAsItsSettingWhenClosed) {
    const struct {
        const char* name;
        // A pointer to member lets the table name a switch without a window at hand; it is applied
        // to dlg inside the loop.
        ToggleField toggle;
        bool on;
        std::function<void(GameSettings&)> expected;  // applied to the settings the window opened with
        bool isSfxChanged;
    } cases[] = {
        {"dice hidden", &SettingsDialog::chkGameplayDiceNone, true, [](GameSettings& s) { s.IsDiceHidden = true; }, false},
        {"dice long", &SettingsDialog::chkGameplayDiceLong, true, [](GameSettings& s) { s.IsDiceLongDisplay = true; }, false},
        {"move dice hidden", &SettingsDialog::chkGameplayMoveDiceNone, true,
         [](GameSettings& s) { s.IsMoveDiceHidden = true; }, false},
        {"move dice long", &SettingsDialog::chkGameplayMoveDiceLong, true,
         [](GameSettings& s) { s.IsMoveDiceLongDisplay = true; }, false},
        {"fast", &SettingsDialog::chkGameplaySpeedFast, true, [](GameSettings& s) { s.IsMovementsFast = true; }, false},
        {"super", &SettingsDialog::chkGameplaySpeedSuper, true, [](GameSettings& s) { s.IsMovementsSuper = true; }, false},
        {"camera buttons", &SettingsDialog::chkGameplayCameraControls, true,
         [](GameSettings& s) { s.IsGameCameraControlsEnabled = true; }, false},
        {"static enemy camera", &SettingsDialog::chkGameplayStaticEnemyCamera, true,
         [](GameSettings& s) { s.IsEnemyCameraStatic = true; }, false},
        {"low quality", &SettingsDialog::chkQualityLow, true, [](GameSettings& s) { s.QualityLevel = 0; }, false},
        {"AA 2x", &SettingsDialog::chkQualityAA2X, true, [](GameSettings& s) { s.QualityAALevel = 2; }, false},
        {"AA 4x", &SettingsDialog::chkQualityAA4x, true, [](GameSettings& s) { s.QualityAALevel = 4; }, false},
        {"music off", &SettingsDialog::chkMusic, false, [](GameSettings& s) { s.IsMusicOn = false; }, false},
        {"sound off", &SettingsDialog::chkSfx, false, [](GameSettings& s) { s.IsSoundOn = false; }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The window is reused for all rows, so the settings are replaced before each opening to
        // keep one row's change out of the next.
        SceneContext::settings = std::make_shared<GameSettings>();
        GameSettings expected;
        c.expected(expected);
        Open();
        (dlg->*c.toggle)->SetIsOn(c.on);
        Close("ButtonClose");
        EXPECT_EQ(closings, 1);
        // Reset for the next row, which again expects exactly one closing.
        closings = 0;
        EXPECT_EQ(Json(SceneContext::Settings()), Json(expected));
        EXPECT_EQ(Json(*GameSettings::Load()), Json(expected)) << "the store is saved";
        EXPECT_EQ(dlg->IsSfxChanged, c.isSfxChanged);
        EXPECT_FALSE(dlg->IsHighlightChanged);
    }
}

TEST_F(SettingsDialogTest, TheSwitchesShowTheSettingsAndCloseKeepsWhatTheWindowDoesNotOffer) {
    // The reference names the same object that SceneContext holds, so the values set below are
    // what the window reads when it opens.
    auto& s = *(SceneContext::settings = std::make_shared<GameSettings>());
    s.IsDiceLongDisplay = true;
    s.IsMovementsSuper = true;
    s.QualityLevel = 2;  // a level the window has no switch for
    s.QualityAALevel = 4;
    Open();
    EXPECT_TRUE(dlg->chkGameplayDiceLong->IsOn());
    EXPECT_FALSE(dlg->chkGameplayDiceNormal->IsOn());
    EXPECT_TRUE(dlg->chkGameplayMoveDiceNormal->IsOn()) << "never set: Normal";
    EXPECT_TRUE(dlg->chkGameplaySpeedSuper->IsOn());
    EXPECT_FALSE(dlg->chkQualityLow->IsOn());
    EXPECT_TRUE(dlg->chkQualityAA4x->IsOn());
    EXPECT_TRUE(dlg->chkLanguageEnglish->IsOn());
    EXPECT_FALSE(dlg->IsSfxChanged) << "filling is no change";
    EXPECT_TRUE(dlg->grpGameSpeed->ActiveSelf());
    EXPECT_FALSE(dlg->grpLanguage->ActiveSelf()) << "no language choice in a game";
    Close("ButtonClose");
    // The low quality switch was off on closing, yet the level must still be 2: a value without a
    // switch survives the save and is not replaced by a default.
    EXPECT_EQ(GameSettings::Load()->QualityLevel, 2);
    EXPECT_TRUE(GameSettings::Load()->IsMovementsSuper);

    // The language group appears only after this call, which is made while the window is closed
    // and shows its effect at the next opening.
    dlg->SetFromMainMenu();
    Open();
    EXPECT_TRUE(dlg->grpLanguage->ActiveSelf());
}

TEST_F(SettingsDialogTest, CancelPutsBackWhatTookEffectAtOnceAndWritesNothing) {
    SceneContext::settings = std::make_shared<GameSettings>();
    // A text copy is taken, not a reference, because the switches change the live settings object
    // while the window is still open.
    const std::string before = Json(SceneContext::Settings());
    dlg->SetFromMainMenu();
    Open();
    dlg->chkMusic->SetIsOn(false);
    dlg->chkSfx->SetIsOn(false);
    dlg->chkGameplayCameraControls->SetIsOn(true);
    dlg->chkLanguageGerman->SetIsOn(true);
    // These checks run before any button is pressed. They prove that music and language really did
    // change, so that the later comparison with the earlier state shows an undo and not a change
    // that never happened.
    EXPECT_FALSE(SceneContext::Settings().IsMusicOn) << "music follows the switch at once";
    EXPECT_EQ(CultureContext::CurrentCulture(), "de");
    EXPECT_EQ(SceneContext::Settings().AppLanguage, "de");
    EXPECT_TRUE(Logged("Culture changed to: de"));
    Close("ButtonCancel");
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(Json(SceneContext::Settings()), before);
    EXPECT_EQ(CultureContext::CurrentCulture(), "en");
    // No file may exist at all, which rules out a save at the moment a switch was flipped as well
    // as one on cancelling.
    EXPECT_FALSE(FileExists());
}

TEST_F(SettingsDialogTest, ChoosingTheLanguageInUseChangesNothing) {
    SceneContext::settings = std::make_shared<GameSettings>();
    dlg->SetFromMainMenu();
    Open();
    // Lines logged during set-up and opening are dropped, so the check below sees only what the
    // switch itself causes.
    log.clear();
    dlg->chkLanguageEnglish->SetIsOn(true);
    dlg->ToggleLanguageValueChanged(true);  // raised again by the group
    EXPECT_FALSE(Logged("Culture changed"));
    EXPECT_EQ(CultureContext::CurrentCulture(), "en");
    dlg->chkLanguageItalian->SetIsOn(true);
    EXPECT_TRUE(Logged("Culture changed to: it"));
    // The button's text must follow the new language while the window stays open. Equality alone
    // would also hold if both sides were still English, which is why the next check rules out
    // "Cancel".
    EXPECT_EQ(dlg->btnCancel->Owner()->GetComponentInChildren<eng::Text>(true)->Value, GRes::GetString("stdCancel"));
    EXPECT_NE(GRes::GetString("stdCancel"), "Cancel") << "the Italian table is in use";
    Close("ButtonClose");
    EXPECT_EQ(GameSettings::Load()->AppLanguage, "it");
}

}  // namespace
