#pragma once
#include <string>

#include "core/records/GameSettings.h"
#include "engine/events/Event.h"
#include "engine/objects/Ref.h"
#include "scenes/BaseUIWindow.h"

namespace eng {
class Button;
class GameObject;
class Toggle;
}

// The window in which the player changes the settings. Music, sound and language take effect at once; the
// other switches are written into the settings when the window closes with its close button, and the store
// saved. Cancel (or Back) puts back the settings as they were when the window opened and writes nothing.
class SettingsDialog : public BaseUIWindow {
public:
    // Raised after the window has hidden: true when closed with the close button (the settings were saved).
    eng::Event<bool> SettingsDialogClosed;

    eng::Ref<eng::Button> btnClose, btnCancel;
    bool result = false;
    // The sound switch changed while the window was open: the scene sets up its sound sources again.
    bool IsSfxChanged = false;
    // The board's highlight settings changed; no switch of this window changes them.
    bool IsHighlightChanged = false;

    eng::Ref<eng::Toggle> chkMusic, chkSfx;
    eng::Ref<eng::Toggle> chkGameplayDiceNone, chkGameplayDiceNormal, chkGameplayDiceLong;
    eng::Ref<eng::Toggle> chkGameplayMoveDiceNone, chkGameplayMoveDiceNormal, chkGameplayMoveDiceLong;
    eng::Ref<eng::Toggle> chkGameplayCameraControls, chkGameplayStaticEnemyCamera;
    eng::Ref<eng::Toggle> chkQualityLow, chkQualityAANone, chkQualityAA2X, chkQualityAA4x;
    eng::Ref<eng::Toggle> chkGameplaySpeedNormal, chkGameplaySpeedFast, chkGameplaySpeedSuper;
    eng::Ref<eng::Toggle> chkLanguageEnglish, chkLanguageItalian, chkLanguageFrench, chkLanguageGerman,
        chkLanguageSpanish;
    // The speed row (always shown) and the language row (only from the main menu).
    eng::Ref<eng::GameObject> grpGameSpeed, grpLanguage;

    // The dialog under `parent`, hidden.
    static SettingsDialog* Create(eng::GameObject* parent);

    // The main menu calls it before Show: the language row is shown.
    void SetFromMainMenu() { isFromMainMenu = true; }
    bool IsFromMainMenu() const { return isFromMainMenu; }
    // Shows the window with the switches filled from the settings.
    void Show() override;
    // Fills every switch from the settings and remembers them for Cancel.
    void InitGUI();

    void ToggleMusicValueChanged(bool value);
    void ToggleSfxValueChanged(bool value);
    void ToggleLanguageValueChanged(bool value);
    void ButtonCloseClicked();
    void ButtonCancelClicked();

    // Writes the switches into the settings, saves the store and applies the quality settings.
    void SaveSettings();
    // The switches into the settings record.
    void LoadUISettings();
    // The language switch that is on becomes the settings' language and the current culture.
    void LoadLanguageUI();

protected:
    void Start() override;
    void WindowTransitionCompleted(eng::UIWindow* win, VisualState state) override;

private:
    // Music on or off in the game scene when there is one, else in the menus' music manager.
    static void ApplyMusic(bool isOn);
    // Puts back the settings, music, sound and language of the moment the window opened.
    void RevertSettings();
    void SetCulture(const std::string& culture);
    // Every text of the scene, this window's included, in the current language.
    void ReloadLanguageTexts();

    bool isLoadingUI = false;
    bool isFromMainMenu = false;
    GameSettings openedSettings;
    std::string openedCulture;
};
