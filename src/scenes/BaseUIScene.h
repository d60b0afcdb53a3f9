#pragma once
#include <exception>
#include <string>
#include <vector>

#include "engine/objects/Ref.h"
#include "scenes/BaseUI.h"

namespace eng {
class Canvas;
}
class ConfirmDialog;
class HelpPanel;

// The controller of every scene. It gives each scene the common start (help panel, tall-screen scaling, scene
// music, scene sounds, a requested interstitial), navigation through the scene stack with a fade, the Back
// key, the confirm, alert and error dialogs and the first-time help. Subclasses that override a life step call
// the base one first.
class BaseUIScene : public BaseUI {
public:
    static constexpr float HIGH_RATIO_SCALER = 0.9f;
    static constexpr float ALERT_HEIGHT = 400.0f;
    static constexpr float ERROR_ALERT_HEIGHT = 500.0f;

    // A navigation has started from this scene: no other one, and no Back key, until the scene is replaced.
    bool isInTransition = false;
    // Parent of the help panel and of created dialogs.
    eng::Ref<eng::Canvas> uiCanvas;
    eng::Ref<HelpPanel> helpPanel;
    // The alert open now, if any.
    eng::Ref<ConfirmDialog> alertDlg;

    // --- what a scene may change
    // True when the scene runs its own music (the scene base then stops the shared music).
    virtual bool IsSceneMusicManaged() const { return false; }
    // The track the scene starts; empty keeps whatever plays.
    virtual std::string SceneMusic() const { return {}; }
    virtual float SceneMusicVolume() const;
    // The width-or-height match given on tall screens to the scaler of the canvas of that name.
    virtual float GetHighRatioScaler(const std::string& /*canvasName*/) const { return HIGH_RATIO_SCALER; }
    // The Back key: goes back by default.
    virtual void ButtonBackClicked();

    // The controller's class name, which is the scene's name.
    std::string GetSceneName() const;

    // --- navigation
    // With keepCurrentScene the scene is put on the stack to come back to.
    void NavigateTo(const std::string& sceneName, bool keepCurrentScene);
    // To the scene on top of the stack; nothing on an empty stack.
    void NavigateBack();
    void NavigateBack(const std::string& sceneName);
    void NavigateToGameScene(bool keepCurrentScene);
    // Removes the first entry of that name from the stack.
    static void RemoveScenesFromStack(const std::string& sceneName);

    // --- dialogs: the caller subscribes to ConfirmDialogClosed, shows the dialog and destroys it when closed.
    // The width follows the template; only the height is applied. An empty title gives the standard one.
    ConfirmDialog* CreateConfirmDialog(const std::string& title, const std::string& body, float w, float h);
    // An alert, kept in alertDlg and destroyed when it closes; it is not shown yet.
    ConfirmDialog* CreateAlertDialog(const std::string& title, const std::string& body);
    ConfirmDialog* CreateAlertDialog(const std::string& title, const std::string& body, float w, float h);
    static void DestroyDialog(ConfirmDialog* dlg);

    // Logs the error and, unless logOnly, shows the error alert with `message` (the standard one when empty).
    void HandleException(const std::exception& ex, const std::string& message = {}, bool logOnly = false);
    // Runs a handler of the scene; a failure goes to HandleException.
    template <class F>
    void RunHandled(F&& handler) {
        try {
            handler();
        } catch (const std::exception& ex) {
            HandleException(ex);
        }
    }

    // Shows the help pages of `helpCodes` after `delayTime` seconds, unless the first code was shown before. A
    // code counts as shown (and is saved so) only once its page was on screen: with no help panel nothing is.
    void CheckGameHelp(float delayTime, const std::vector<std::string>& helpCodes);

    // --- the shared music; each does nothing without a music manager
    static void MusicStop();
    static void MusicPause();
    static void MusicResume();
    static void MusicFadeOut();

    static void InitAds();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool isPaused) override;
    // The help panel among the children of the scene's canvas; a scene that makes its canvas in its own start
    // calls it again then.
    void FindHelpPanel();

private:
    void ScaleForTallScreens();
    void StartSceneMusic();
    void ShowRequestedInterstitial();
    ConfirmDialog* CreateDialog(const std::string& templatePath, const std::string& title, const std::string& body,
                                float h);
    eng::Routine ShowHelpAfter(float delayTime, std::vector<std::string> helpCodes);

    std::vector<std::string> pendingHelp_;  // first codes of help waiting for its delay
};
