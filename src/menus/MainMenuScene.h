#pragma once
#include <string>

#include "engine/events/Event.h"
#include "engine/objects/Ref.h"
#include "scenes/BaseUIScene.h"

namespace eng {
class GameObject;
class Text;
}
class ConfirmDialog;
class GV4ReleaseDialog;
class HelpDialog;
class MainReviewDialog;
class MakerGamesDialog;
class SettingsDialog;

// The first scene and the home of the game. Its start brings up the game services, the advertisements, the
// remote configuration and the review prompt; its buttons lead to the quest list, the saved games, the
// achievements and the information scene, and open the settings, help, review and other-games windows. Back asks
// before quitting.
class MainMenuScene : public BaseUIScene {
public:
    static constexpr const char* VERSION_TEXT = "V 0.1.0";
    static constexpr const char* GAME_SERVICES_ENVIRONMENT = "production";

    eng::Ref<eng::GameObject> btnLoadGame, btnQuitApp;
    eng::Ref<eng::Text> txtVersion;
    eng::Ref<SettingsDialog> settingsDlg;
    eng::Ref<ConfirmDialog> exitDlg;
    eng::Ref<HelpDialog> helpDlg;
    eng::Ref<MainReviewDialog> reviewDlg;
    eng::Ref<MakerGamesDialog> makerGamesDlg;
    eng::Ref<GV4ReleaseDialog> gv4ReleaseDlg;

    // The scene's layout and controller (the builder of "MainMenuScene").
    static void Build();

    std::string SceneMusic() const override { return "main-menu"; }
    void ButtonBackClicked() override;

    void AdventureButtonClicked();
    void LoadGameButtonClicked();
    void AchievementsButtonClicked();
    void InfoButtonClicked();
    void MakerGamesButtonClicked();
    void SettingsButtonClicked();
    void HelpButtonClicked();
    void RateButtonClicked();
    void QuitButtonClicked();

    void ShowExitConfirmDialog();
    // The remote configuration's values arrived: a new link of the maker's next game shows its window once.
    void ApplyRemoteConfig();

    // Tests: the review prompt is asked once per process; this makes the next start ask again.
    static void ResetReviewCheck() { isReviewChecked = false; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void InitUI();
    void CheckSavedGames();
    void InitGameServices();
    void InitRemoteConfig();
    void LoginGameServices();
    void SignInWithGameServices(const std::string& authCode);
    void CheckPromptReview();
    void ReviewDlg_MainReviewDialogClosed();
    void ExitDlg_ConfirmDialogClosed(ConfirmDialog* dlg, bool result);
    bool IsAnyWindowOpen() const;

    static inline bool isReviewChecked = false;
    eng::Event<>::Token remoteConfigToken = 0;
    bool isRemoteConfigSubscribed = false;
};
