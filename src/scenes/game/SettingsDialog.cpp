/*
 * Builds the settings window from a table of rows, shows the current settings in its switches and
 * keeps or undoes the player's changes. Music, sound and language take effect as soon as their
 * switch changes, while the other switches are only read when the window is confirmed. Show takes
 * a copy of the settings and the culture before the player can touch anything. The buttons merely
 * record the answer and hide the window; once it is hidden, the settings are saved or put back
 * from that copy, and then the closing event is raised.
 */
#include "scenes/game/SettingsDialog.h"

#include <exception>
#include <vector>

#include "core/lang/GRes.h"
#include "context/GVContext.h"
#include "core/LogHelper.h"
#include "core/lang/ResourceText.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "scenes/DialogLook.h"
#include "scenes/game/GameScene.h"
#include "scenes/MusicManager.h"
#include "context/SceneContext.h"
#include "scenes/UIHelper.h"
#include "scenes/game/GameWidgets.h"

namespace {

using ToggleField = eng::Ref<eng::Toggle> SettingsDialog::*;
using RowField = eng::Ref<eng::GameObject> SettingsDialog::*;

// A switch to build and the dialog's field that will refer to it. The field is a pointer to
// member, so the table needs no dialog to exist and can serve each one built.
struct ToggleSpec {
    ToggleField field;
    const char* name;
    const char* captionKey;  // empty: a bare switch
};

// One row of the window: its label and its switches; a row of several switches is an exclusive group.
struct RowSpec {
    const char* name;
    const char* labelKey;
    std::vector<ToggleSpec> toggles;
    // Set just for rows the dialog must reach later to show or hide; null means that the built row
    // is not kept.
    RowField row = nullptr;
};

// Built on the first call and kept. The order here is the order on screen, from the top, and a new
// row also needs room: the ten rows start at 84 and the last one runs from 534 to 578 of the
// window's 700 units.
const std::vector<RowSpec>& Rows() {
    using D = SettingsDialog;
    static const std::vector<RowSpec> rows = {
        {"RowMusic", "settingsMusic", {{&D::chkMusic, "ToggleMusic", ""}}},
        {"RowSound", "settingsSound", {{&D::chkSfx, "ToggleSfx", ""}}},
        {"RowDice",
         "settingsDice",
         {{&D::chkGameplayDiceNone, "ToggleDiceNone", "settingsDiceNone"},
          {&D::chkGameplayDiceNormal, "ToggleDiceNormal", "settingsDiceNormal"},
          {&D::chkGameplayDiceLong, "ToggleDiceLong", "settingsDiceLong"}}},
        {"RowMoveDice",
         "settingsMoveDice",
         {{&D::chkGameplayMoveDiceNone, "ToggleMoveDiceNone", "settingsDiceNone"},
          {&D::chkGameplayMoveDiceNormal, "ToggleMoveDiceNormal", "settingsDiceNormal"},
          {&D::chkGameplayMoveDiceLong, "ToggleMoveDiceLong", "settingsDiceLong"}}},
        {"RowSpeed",
         "settingsSpeed",
         {{&D::chkGameplaySpeedNormal, "ToggleSpeedNormal", "settingsSpeedNormal"},
          {&D::chkGameplaySpeedFast, "ToggleSpeedFast", "settingsSpeedFast"},
          {&D::chkGameplaySpeedSuper, "ToggleSpeedSuper", "settingsSpeedSuper"}},
         &D::grpGameSpeed},
        {"RowCameraControls", "settingsCameraControls", {{&D::chkGameplayCameraControls, "ToggleCameraControls", ""}}},
        {"RowStaticEnemyCamera",
         "settingsStaticEnemyCamera",
         {{&D::chkGameplayStaticEnemyCamera, "ToggleStaticEnemyCamera", ""}}},
        {"RowQualityLow", "settingsQualityLow", {{&D::chkQualityLow, "ToggleQualityLow", ""}}},
        {"RowAntiAliasing",
         "settingsAntiAliasing",
         {{&D::chkQualityAANone, "ToggleAANone", "settingsAANone"},
          {&D::chkQualityAA2X, "ToggleAA2X", "settingsAA2X"},
          {&D::chkQualityAA4x, "ToggleAA4x", "settingsAA4x"}}},
        {"RowLanguage",
         "settingsLanguage",
         {{&D::chkLanguageEnglish, "ToggleLanguageEnglish", "settingsLanguageEnglish"},
          {&D::chkLanguageItalian, "ToggleLanguageItalian", "settingsLanguageItalian"},
          {&D::chkLanguageFrench, "ToggleLanguageFrench", "settingsLanguageFrench"},
          {&D::chkLanguageGerman, "ToggleLanguageGerman", "settingsLanguageGerman"},
          {&D::chkLanguageSpanish, "ToggleLanguageSpanish", "settingsLanguageSpanish"}},
         &D::grpLanguage},
    };
    return rows;
}

namespace Layout {
constexpr glm::vec2 WindowSize{1000.0f, 700.0f};
constexpr float TitleTop = 16.0f;
constexpr float FirstRowTop = 84.0f;
constexpr float RowSpacing = 50.0f;
constexpr float RowHeight = 44.0f;
constexpr float LabelWidth = 300.0f;
// With the 620 units of TogglesWidth the switches end at 960, leaving 40 free at the right edge of
// the window.
constexpr float TogglesLeft = 340.0f;
constexpr float ToggleSpacing = 8.0f;
constexpr float TogglesWidth = 620.0f;  // shared by the switches of a row
constexpr float BareToggleWidth = 80.0f;
constexpr glm::vec4 ToggleColour{0.22f, 0.18f, 0.14f, 1.0f};
}  // namespace Layout

// A language text from the interface table that follows language changes.
eng::Text* ResourceLabel(eng::GameObject* parent, const std::string& key, float left, eng::TextAlignment alignment) {
    // `left` is the inset from the parent's left edge: none for a row's label, one row height for
    // a caption that must clear the check mark.
    eng::GameObject* o = GameWidgets::Widget("Label", parent);
    o->GetComponent<eng::RectTransform>()->SetStretched(left, 2.0f, 8.0f, 2.0f);
    auto* text = o->AddComponent<eng::Text>();
    text->Color = DialogLook::BodyText;
    text->Alignment = alignment;
    text->IsBestFit = true;
    text->MinSize = 14.0f;
    text->MaxSize = 24.0f;
    o->AddComponent<ResourceText>(key);
    return text;
}

// Builds one row of the table, stores its switches in the dialog's fields and returns the row so
// that Create can keep it if the table asks for it.
eng::GameObject* BuildRow(SettingsDialog* dlg, eng::GameObject* panel, const RowSpec& spec, float top) {
    eng::GameObject* row = GameWidgets::Widget(spec.name, panel);
    row->GetComponent<eng::RectTransform>()->SetAnchoredBox({0.0f, 0.0f}, {Layout::WindowSize.x, Layout::RowHeight},
                                                          {0.0f, top});
    eng::GameObject* label = GameWidgets::Widget("RowLabel", row);
    label->GetComponent<eng::RectTransform>()->SetAnchoredBox({0.0f, 0.0f}, {Layout::LabelWidth, Layout::RowHeight},
                                                            {DialogLook::Margin, 0.0f});
    ResourceLabel(label, spec.labelKey, 0.0f, eng::TextAlignment::Left);

    // The number of switches alone decides: two or more exclude one another, a single one can be
    // turned on and off freely.
    eng::ToggleGroup* group = spec.toggles.size() > 1 ? row->AddComponent<eng::ToggleGroup>() : nullptr;
    const float count = static_cast<float>(spec.toggles.size());
    // The gaps are taken off before dividing: three switches get (620 - 16) / 3, about 201 units,
    // and five get (620 - 32) / 5 = 117.6.
    const float width = group ? (Layout::TogglesWidth - Layout::ToggleSpacing * (count - 1.0f)) / count
                              : Layout::BareToggleWidth;
    float left = Layout::TogglesLeft;
    for (const ToggleSpec& t : spec.toggles) {
        eng::GameObject* o = GameWidgets::Box(t.name, row, {0.0f, 0.0f}, {width, Layout::RowHeight}, {left, 0.0f},
                                              Layout::ToggleColour);
        auto* toggle = o->AddComponent<eng::Toggle>();
        if (group) toggle->SetGroup(group);
        // The check mark sits at the left; the caption after it.
        if (*t.captionKey) ResourceLabel(o, t.captionKey, Layout::RowHeight, eng::TextAlignment::Left);
        dlg->*t.field = toggle;
        left += width + Layout::ToggleSpacing;
    }
    return row;
}

// Anchored to the panel's bottom edge, hence the negative margin, which lifts the button up from
// it. `anchorX` is a fraction of the width: 0.3 and 0.7 are 300 and 700 units across.
eng::Button* BuildButton(eng::GameObject* panel, const std::string& name, const std::string& captionKey,
                         glm::vec4 colour, float anchorX) {
    eng::GameObject* o = GameWidgets::Widget(name, panel);
    o->GetComponent<eng::RectTransform>()->SetAnchoredBox({anchorX, 1.0f}, DialogLook::ButtonSize,
                                                        {0.0f, -DialogLook::Margin});
    o->AddComponent<eng::Image>()->Color = colour;
    // The caption is read once, here, and does not follow the language as the ResourceText labels
    // do; ReloadLanguageTexts has to set it again.
    GameWidgets::Label(o, GRes::GetString(captionKey), 28.0f)->Color = DialogLook::BodyText;
    return o->AddComponent<eng::Button>();
}

// A reference that is empty counts as off, so callers need no check of their own.
bool IsOn(const eng::Ref<eng::Toggle>& toggle) { return toggle && toggle->IsOn(); }
// Fills a switch without raising its change: filling is not a change by the player.
void Fill(const eng::Ref<eng::Toggle>& toggle, bool on) {
    if (toggle) toggle->SetIsOn(on, false);
}

}  // namespace

SettingsDialog* SettingsDialog::Create(eng::GameObject* parent) {
    eng::GameObject* panel = nullptr;
    eng::GameObject* root = GameWidgets::Window("SettingsDialog", parent, Layout::WindowSize, panel);
    auto* dlg = root->AddComponent<SettingsDialog>();
    eng::Text* title = GameWidgets::TextRow(panel, "Title", Layout::TitleTop, 56.0f, 40.0f, true);
    title->Owner()->AddComponent<ResourceText>("settingsTitle");
    float top = Layout::FirstRowTop;
    // One pass over the table builds every switch, so the handlers below must be added after it,
    // when the fields are set.
    for (const RowSpec& spec : Rows()) {
        eng::GameObject* row = BuildRow(dlg, panel, spec, top);
        if (spec.row) dlg->*spec.row = row;
        top += Layout::RowSpacing;
    }
    dlg->btnCancel = BuildButton(panel, "ButtonCancel", "stdCancel", DialogLook::CancelButton, 0.3f);
    dlg->btnClose = BuildButton(panel, "ButtonClose", "stdOk", DialogLook::ConfirmButton, 0.7f);
    dlg->btnCancel->Clicked.Add([dlg] { dlg->ButtonCancelClicked(); });
    dlg->btnClose->Clicked.Add([dlg] { dlg->ButtonCloseClicked(); });
    // Only music, sound and the languages get handlers. The other switches have no effect until
    // LoadUISettings reads them.
    dlg->chkMusic->ValueChanged.Add([dlg](bool on) { dlg->ToggleMusicValueChanged(on); });
    dlg->chkSfx->ValueChanged.Add([dlg](bool on) { dlg->ToggleSfxValueChanged(on); });
    for (const auto* language : {&dlg->chkLanguageEnglish, &dlg->chkLanguageItalian, &dlg->chkLanguageFrench,
                                 &dlg->chkLanguageGerman, &dlg->chkLanguageSpanish})
        (*language)->ValueChanged.Add([dlg](bool on) { dlg->ToggleLanguageValueChanged(on); });
    return dlg;
}

void SettingsDialog::Start() { UIHelper::InitComponentSfx(this); }

// Filling on each showing makes the window start from the settings of that moment and renews the
// copy that cancelling goes back to.
void SettingsDialog::Show() {
    SetActive(Owner(), true);
    BaseUIWindow::Show();
    InitGUI();
}

// Copies the state to return to, then sets the switches from the settings. In every exclusive
// group the conditions are written so that exactly one switch comes on, whatever the stored
// values. A new choice in a group must keep that true.
void SettingsDialog::InitGUI() {
    isLoadingUI = true;
    try {
        const GameSettings& s = SceneContext::Settings();
        // Must come before any change by the player, as RevertSettings both compares with this
        // copy and restores it.
        openedSettings = s;
        openedCulture = GVContext::CurrentCulture();
        // Starts as a cancel, so a window hidden without the confirm button undoes its changes.
        result = false;
        IsSfxChanged = false;
        IsHighlightChanged = false;
        Fill(chkMusic, s.IsMusicOn);
        Fill(chkSfx, s.IsSoundOn);
        Fill(chkGameplayDiceNone, s.IsDiceHidden);
        // Hidden wins over long: with both flags set, the None switch is the one that comes on.
        Fill(chkGameplayDiceLong, !s.IsDiceHidden && s.IsDiceLongDisplay);
        Fill(chkGameplayDiceNormal, !s.IsDiceHidden && !s.IsDiceLongDisplay);
        Fill(chkGameplayMoveDiceNone, s.IsMoveDiceHidden);
        Fill(chkGameplayMoveDiceLong, !s.IsMoveDiceHidden && s.IsMoveDiceLongDisplay);
        Fill(chkGameplayMoveDiceNormal, !s.IsMoveDiceHidden && !s.IsMoveDiceLongDisplay);
        Fill(chkGameplayCameraControls, s.IsGameCameraControlsEnabled);
        Fill(chkGameplayStaticEnemyCamera, s.IsEnemyCameraStaticGet());
        Fill(chkQualityLow, s.QualityLevel == 0);
        Fill(chkGameplaySpeedFast, s.IsMovementsFast);
        // Fast wins when both speed flags are set; LoadUISettings keeps the same precedence.
        Fill(chkGameplaySpeedSuper, !s.IsMovementsFast && s.IsMovementsSuper);
        Fill(chkGameplaySpeedNormal, !s.IsMovementsFast && !s.IsMovementsSuper);
        Fill(chkQualityAA2X, s.QualityAALevel == 2);
        Fill(chkQualityAA4x, s.QualityAALevel == 4);
        // A level other than 2 or 4 is shown as None, and confirming the window then stores 0.
        Fill(chkQualityAANone, s.QualityAALevel != 2 && s.QualityAALevel != 4);
        // The culture in use comes first; the language of the settings is taken only while no
        // culture is set.
        const std::string language = openedCulture.empty() ? s.GetAppLanguage() : openedCulture;
        Fill(chkLanguageItalian, language == "it");
        Fill(chkLanguageFrench, language == "fr");
        Fill(chkLanguageGerman, language == "de");
        Fill(chkLanguageSpanish, language == "es");
        // Takes any language without a switch of its own, so "pt" would show as English.
        Fill(chkLanguageEnglish, language != "it" && language != "fr" && language != "de" && language != "es");
        SetActive(grpGameSpeed.Get(), true);
        // The language can be changed only when the window is opened from the main menu, so
        // isFromMainMenu has to be set before Show.
        SetActive(grpLanguage.Get(), isFromMainMenu);
    } catch (const std::exception& e) {
        LogHelper::LogException(e);
    }
    // Stands after the catch, so a failed filling cannot leave the handlers switched off.
    isLoadingUI = false;
}

// Changes the shared settings and the playing music at once, but nothing is written to the file
// until the window is confirmed.
void SettingsDialog::ToggleMusicValueChanged(bool value) {
    if (isLoadingUI) return;
    try {
        SceneContext::Settings().IsMusicOn = value;
        ApplyMusic(value);
    } catch (const std::exception& e) {
        LogHelper::LogException(e);
    }
}

void SettingsDialog::ToggleSfxValueChanged(bool value) {
    try {
        // Set before InitSceneSfx runs, so the scene's sounds are set up with the new value in
        // place.
        SceneContext::Settings().IsSoundOn = value;
        UIHelper::InitSceneSfx();
        IsSfxChanged = true;
    } catch (const std::exception& e) {
        LogHelper::LogException(e);
    }
}

void SettingsDialog::ToggleLanguageValueChanged(bool value) {
    // Only the switch turned on counts; the one its group turned off says nothing new.
    if (isLoadingUI || !value) return;
    try {
        // Taken before LoadLanguageUI, which replaces the current culture; afterwards there would
        // be nothing to compare with.
        const std::string old = GVContext::CurrentCulture();
        LoadLanguageUI();
        const std::string culture = GVContext::CurrentCulture();
        // Texts are reloaded only for a real change, or when no culture was set before. Choosing
        // "it" while "it" is current does no work.
        if (old.empty() || old != culture) {
            ReloadLanguageTexts();
            LogHelper::LogDebug("Culture changed to: " + culture);
        }
    } catch (const std::exception& e) {
        LogHelper::LogException(e);
    }
}

void SettingsDialog::ButtonCloseClicked() {
    result = true;
    Hide();
}

void SettingsDialog::ButtonCancelClicked() {
    result = false;
    Hide();
}

// Does the work that the buttons put off, once hiding is complete; other states are ignored.
// Saving or reverting comes before the event, so listeners find the settings in their final form.
void SettingsDialog::WindowTransitionCompleted(eng::UIWindow*, VisualState state) {
    if (state != VisualState::Hidden) return;
    if (result)
        SaveSettings();
    else
        RevertSettings();
    SettingsDialogClosed.Raise(result);
}

void SettingsDialog::SaveSettings() {
    try {
        // The switches are read into the settings first, as Save and the quality change both work
        // from those.
        LoadUISettings();
        SceneContext::Settings().Save();  // a failure is logged and leaves the old file in place
        if (GVContext::Settings) GVContext::ApplyQualitySettings();
    } catch (const std::exception& e) {
        LogHelper::LogException(e);
    }
}

// Reads the switches that have no handler; music, sound and language are already in the settings
// by now. Flags that exclude each other are made consistent: with None on, the long display is
// stored as false. The quality level changes only at the edge of "low": with the switch off, 2
// stays 2, but 0 becomes 1.
void SettingsDialog::LoadUISettings() {
    GameSettings& s = SceneContext::Settings();
    s.IsDiceHidden = IsOn(chkGameplayDiceNone);
    s.IsDiceLongDisplay = !s.IsDiceHidden && IsOn(chkGameplayDiceLong);
    s.IsMoveDiceHidden = IsOn(chkGameplayMoveDiceNone);
    s.IsMoveDiceLongDisplay = !s.IsMoveDiceHidden && IsOn(chkGameplayMoveDiceLong);
    s.IsGameCameraControlsEnabled = IsOn(chkGameplayCameraControls);
    s.IsEnemyCameraStatic = IsOn(chkGameplayStaticEnemyCamera);
    // The window offers only "low": any other level the player had stays as it was.
    if (IsOn(chkQualityLow))
        s.QualityLevel = 0;
    else if (s.QualityLevel == 0)
        s.QualityLevel = 1;
    s.IsMovementsFast = IsOn(chkGameplaySpeedFast);
    s.IsMovementsSuper = !s.IsMovementsFast && IsOn(chkGameplaySpeedSuper);
    s.QualityAALevel = IsOn(chkQualityAA2X) ? 2 : IsOn(chkQualityAA4x) ? 4 : 0;
}

// Looks for the first language switch that is on and falls back to English, which is why English
// is not in the list. A new language needs an entry here as well as a row switch, a line in
// InitGUI and a handler.
void SettingsDialog::LoadLanguageUI() {
    const struct {
        const eng::Ref<eng::Toggle>& toggle;
        const char* code;
    } languages[] = {{chkLanguageItalian, "it"}, {chkLanguageFrench, "fr"}, {chkLanguageGerman, "de"},
                     {chkLanguageSpanish, "es"}};
    std::string code = "en";
    for (const auto& l : languages)
        if (IsOn(l.toggle)) {
            code = l.code;
            break;
        }
    // Settings and running culture are set together, so the language saved is the one on screen.
    SceneContext::Settings().AppLanguage = code;
    GVContext::SetCurrentCulture(code);
}

// The game scene goes first when there is one; otherwise the music manager is asked. With neither,
// nothing happens and the setting alone holds the choice.
void SettingsDialog::ApplyMusic(bool isOn) {
    if (GameScene* game = GameScene::Instance()) {
        if (isOn)
            game->PlayGameMusic();
        else
            game->StopGameMusic();
    } else if (MusicManager* manager = MusicManager::Instance()) {
        if (isOn)
            manager->PlaySceneMusic();
        else
            manager->StopMusic();
    }
}

// Puts the copy taken at opening back and undoes the effects already heard or seen. The file needs
// no change, since it is written only on confirming.
void SettingsDialog::RevertSettings() {
    try {
        GameSettings& s = SceneContext::Settings();
        // Compared before the settings are overwritten; after that the two would be equal and the
        // music would stay as the player left it.
        const bool musicChanged = s.IsMusicOn != openedSettings.IsMusicOn;
        const bool soundChanged = s.IsSoundOn != openedSettings.IsSoundOn;
        s = openedSettings;
        if (musicChanged) ApplyMusic(s.IsMusicOn);
        if (soundChanged) UIHelper::InitSceneSfx();
        // The running culture is held outside the settings, so restoring them does not bring it
        // back.
        if (GVContext::CurrentCulture() != openedCulture) SetCulture(openedCulture);
    } catch (const std::exception& e) {
        LogHelper::LogException(e);
    }
}

void SettingsDialog::SetCulture(const std::string& culture) {
    GVContext::SetCurrentCulture(culture);
    ReloadLanguageTexts();
}

// Expects the new culture to be set already. The change is announced first, and then the scene's
// texts and the dialog's own two captions are loaded.
void SettingsDialog::ReloadLanguageTexts() {
    GVContext::CultureChanged();
    UIHelper::LoadCurrentSceneLanguageResources();
    // The two buttons take the shared texts, which the scene's language texts do not cover.
    UIHelper::SetButtonText(btnCancel.Get(), GRes::GetString("stdCancel"));
    UIHelper::SetButtonText(btnClose.Get(), GRes::GetString("stdOk"));
}
