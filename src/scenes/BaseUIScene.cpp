/*
 * Gives scenes their shared start-up, navigation, dialogs, first-time help and music calls. Start
 * registers the templates and then runs its steps in turn, most of them wrapped so that a failure
 * is logged and the later ones still run. Navigation is guarded by isInTransition, which Update
 * also reads before it accepts the Back key; a refused load gives back both the flag and the scene
 * stack. Navigation errors end in HandleException, whose alert is built by the same CreateDialog
 * as the other dialogs. SceneContext carries what the scenes share: the stack, the ad flags and
 * the help codes already shown.
 */
#include "scenes/BaseUIScene.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "core/lang/GRes.h"
#include "core/GVConsts.h"
#include "core/LogHelper.h"
#include "engine/core/Log.h"
#include "engine/input/InputContext.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"
#include "engine/scenes/ObjectTemplates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "scenes/AdsEngine.h"
#include "scenes/ConfirmDialog.h"
#include "scenes/HelpPanel.h"
#include "scenes/MusicManager.h"
#include "context/SceneContext.h"
#include "scenes/SceneFaderHelper.h"
#include "scenes/SceneTemplates.h"
#include "scenes/UIHelper.h"

namespace {

// Runs one start step; a failure is logged by `log` and the next step runs.
template <class F, class L>
void Step(F&& f, L&& log) {
    // Only std::exception and its subclasses are held here; anything else that f throws leaves
    // Start.
    try {
        f();
    } catch (const std::exception& error) {
        log(std::string("Error: ") + error.what());
    }
}

void EngineError(const std::string& text) { eng::Log::Error(text); }

} // namespace

float BaseUIScene::SceneMusicVolume() const { return GVConsts::Musics::VOLUME_DEFAULT; }

// typeid on *this gives the class of the actual object, so a subclass gets its own name without
// overriding anything. A global class MenuScene has the raw name 9MenuScene and comes back as
// MenuScene.
std::string BaseUIScene::GetSceneName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(mangled);
}

// --- life steps

void BaseUIScene::Awake() {
    // Initialize is an optional hook; when it is empty, start-up goes straight to the ads.
    if (SceneContext::Initialize) SceneContext::Initialize();
    InitAds();
}

void BaseUIScene::Start() {
    // Must come before StartSceneMusic, which may instantiate the music manager from these
    // templates.
    SceneTemplates::Register();
    Step([this] { FindHelpPanel(); }, LogHelper::LogDebug);
    Step([this] { ScaleForTallScreens(); }, LogHelper::LogDebug);
    Step([this] { StartSceneMusic(); }, EngineError);
    UIHelper::InitSceneUI();
    Step([this] { ShowRequestedInterstitial(); }, EngineError);
    // Cleared even when ads are off or the show failed, so one request covers one scene start at
    // most.
    SceneContext::IsInterstitialRequested = false;
}

void BaseUIScene::FindHelpPanel() {
    if (!uiCanvas) return;
    for (eng::GameObject* child : uiCanvas->Owner()->Children())
        if (auto* panel = child->GetComponent<HelpPanel>()) {
            // A second call that finds the same panel stops here, so the panel is not hidden again
            // and PageShown gets no second handler.
            if (helpPanel.Get() == panel) return;
            helpPanel = panel;
            SetActive(panel, false);
            panel->PageShown.Add(this, [](const std::string& code) {
                try {
                    auto& shown = SceneContext::HelpMsgs().DisplayedMessagesCodes;
                    // A code already in the list is neither added twice nor saved again.
                    if (std::find(shown.begin(), shown.end(), code) != shown.end()) return;
                    shown.push_back(code);
                    SceneContext::HelpMsgs().Save();
                } catch (const std::exception& error) {
                    LogHelper::LogDebug(std::string("Error showing help: ") + error.what());
                }
            });
            return;
        }
}

// Only scalers below 0.5 are changed: with the default of 0.9 a scaler at 0 goes to 0.9, while one
// at 0.5 or more keeps the value of its layout.
void BaseUIScene::ScaleForTallScreens() {
    if (!SceneContext::IsScreenHighRatio()) return;
    for (auto* scaler : Owner()->GetComponentsInChildren<eng::CanvasScaler>(true))
        if (scaler->MatchWidthOrHeight < 0.5f) scaler->MatchWidthOrHeight = GetHighRatioScaler(scaler->Owner()->Name());
}

void BaseUIScene::StartSceneMusic() {
    if (IsSceneMusicManaged()) {
        MusicStop();
        return;
    }
    // The manager is made only when none exists, and before the check for an empty track, so even
    // a scene without music of its own leaves one behind for the Music methods.
    if (!MusicManager::Instance()) eng::Instantiate(SceneTemplates::MUSIC_MANAGER);
    const std::string music = SceneMusic();
    if (music.empty()) return;
    if (MusicManager* manager = MusicManager::Instance())
        manager->PlayMusic(music, SceneMusicVolume());
    else
        eng::Log::Error("Music manager is NULL?!");
}

void BaseUIScene::ShowRequestedInterstitial() {
    if (SceneContext::IsInterstitialRequested && SceneContext::IsAdsEnabled) AdsEngine::Instance().ShowInterstitial();
}

void BaseUIScene::OnApplicationPause(bool isPaused) {
    try {
        AdsEngine::Instance().SetApplicationPaused(isPaused);
    } catch (const std::exception& error) {
        LogHelper::LogDebugError(std::string("Error: ") + error.what());
    }
}

void BaseUIScene::Update() {
    eng::InputContext::IsEscKeyConsumed = false;
    // An open alert keeps the Back key away from the scene, and so does a navigation already under
    // way.
    const bool isAlertOpen = alertDlg && alertDlg->IsOpen();
    if (!isAlertOpen && !isInTransition && eng::InputContext::IsBackKeyUp()) ButtonBackClicked();
}

// With an empty stack NavigateBack does nothing and isInTransition stays false, so the key is left
// unconsumed for others.
void BaseUIScene::ButtonBackClicked() {
    NavigateBack();
    // Going back handles the key: the window kit must not also close a window with it.
    if (isInTransition) eng::InputContext::IsEscKeyConsumed = true;
}

// --- navigation

void BaseUIScene::NavigateTo(const std::string& sceneName, bool keepCurrentScene) {
    if (isInTransition) return;
    isInTransition = true;
    try {
        // Pushed before the load is tried; the Pop after a refusal takes back exactly this entry.
        if (keepCurrentScene) SceneContext::ScenesStack.Push(GetSceneName());
        if (!SceneFaderHelper::LoadLevel(sceneName, false)) {
            // Another fade runs: the scene stays usable and the stack as it was.
            if (keepCurrentScene) SceneContext::ScenesStack.Pop();
            isInTransition = false;
        }
    } catch (const std::exception& ex) {
        HandleException(ex);
        isInTransition = false;
    }
}

void BaseUIScene::NavigateBack() {
    // The transition check has to come before Pop: the overload below would return at once during
    // a transition and the popped name would be lost.
    if (isInTransition || SceneContext::ScenesStack.empty()) return;
    try {
        NavigateBack(SceneContext::ScenesStack.Pop());
    } catch (const std::exception& ex) {
        HandleException(ex);
    }
}

// Expects a name already taken off the stack, and pushes it back when the load is refused or
// throws, so that Back can be tried again.
void BaseUIScene::NavigateBack(const std::string& sceneName) {
    if (isInTransition) return;
    isInTransition = true;
    try {
        if (!SceneFaderHelper::LoadLevel(sceneName, true)) {
            SceneContext::ScenesStack.Push(sceneName);
            isInTransition = false;
        }
    } catch (const std::exception& ex) {
        isInTransition = false;
        SceneContext::ScenesStack.Push(sceneName);
        HandleException(ex);
    }
}

void BaseUIScene::NavigateToGameScene(bool keepCurrentScene) { NavigateTo("LoadingGameScene", keepCurrentScene); }

// A name that is not on the stack changes nothing, and of two equal entries one stays.
void BaseUIScene::RemoveScenesFromStack(const std::string& sceneName) {
    auto& stack = SceneContext::ScenesStack;
    if (auto it = std::find(stack.begin(), stack.end(), sceneName); it != stack.end()) stack.erase(it);
}

// --- dialogs

ConfirmDialog* BaseUIScene::CreateDialog(const std::string& templatePath, const std::string& title,
                                         const std::string& body, float h) {
    // Repeated here because a dialog can be asked for before Start has registered the templates.
    SceneTemplates::Register();
    eng::GameObject* parent = uiCanvas ? uiCanvas->Owner() : Owner();
    eng::GameObject* object = eng::Instantiate(templatePath, parent);
    auto* dlg = object->GetComponent<ConfirmDialog>();
    if (!dlg) {
        // Without a ConfirmDialog the new object is useless, so it is removed before null is
        // returned.
        eng::Destroy(object);
        eng::Log::Error("Dialog template without a dialog: " + templatePath);
        return nullptr;
    }
    // Scale and position are reset so that the place under the parent does not depend on how the
    // object was attached.
    object->localScale = glm::vec3(1.0f);
    object->localPosition = glm::vec3(0.0f);
    if (auto* rect = object->GetComponent<eng::RectTransform>()) rect->SizeDelta = {0.0f, h};
    dlg->SetTitle(title);
    dlg->SetBody(body);
    return dlg;
}

ConfirmDialog* BaseUIScene::CreateConfirmDialog(const std::string& title, const std::string& body, float,
                                                float h) {
    return CreateDialog(SceneTemplates::WINDOW_CONFIRM, title.empty() ? GRes::GetString("stdDialogTitle") : title,
                        body, h);
}

ConfirmDialog* BaseUIScene::CreateAlertDialog(const std::string& title, const std::string& body) {
    return CreateAlertDialog(title, body, 0.0f, ALERT_HEIGHT);
}

ConfirmDialog* BaseUIScene::CreateAlertDialog(const std::string& title, const std::string& body, float, float h) {
    ConfirmDialog* dlg = CreateDialog(SceneTemplates::WINDOW_ALERT, title, body, h);
    if (!dlg) return nullptr;
    alertDlg = dlg;
    dlg->ConfirmDialogClosed.Add([this](ConfirmDialog* closed, bool) {
        DestroyDialog(closed);
        // Cleared only while it still points to the dialog that closed: a newer alert created
        // meanwhile keeps its place and goes on blocking the Back key.
        if (alertDlg == closed) alertDlg.Reset();
    });
    return dlg;
}

void BaseUIScene::DestroyDialog(ConfirmDialog* dlg) {
    try {
        // Null and already destroyed dialogs are accepted, so a close handler and its caller may
        // both ask for the removal.
        if (!dlg || dlg->IsDestroyed()) return;
        dlg->Owner()->SetActive(false);
        eng::Destroy(dlg->Owner());
    } catch (const std::exception&) {
        // Nothing to keep: the dialog is gone either way.
    }
}

void BaseUIScene::HandleException(const std::exception& ex, const std::string& message, bool logOnly) {
    // Logged before any dialog is built, so the error is recorded even if the alert cannot be
    // created.
    LogHelper::LogException(ex);
    if (logOnly) return;
    ConfirmDialog* dlg = CreateAlertDialog(GRes::GetString("stdErrorTitle"),
                                           message.empty() ? GRes::GetString("stdErrorMessage") : message, 0.0f,
                                           ERROR_ALERT_HEIGHT);
    if (dlg) dlg->Show();
}

// --- first-time help

void BaseUIScene::CheckGameHelp(float delayTime, const std::vector<std::string>& helpCodes) {
    try {
        // Only the first code decides whether the group appears: for the codes a and b with a
        // already shown, b is not shown either.
        if (helpCodes.empty() || !helpPanel) return;
        const auto& shown = SceneContext::HelpMsgs().DisplayedMessagesCodes;
        if (std::find(shown.begin(), shown.end(), helpCodes[0]) != shown.end()) return;
        // Asked again while waiting for its delay or while on screen: once is enough.
        if (std::find(pendingHelp_.begin(), pendingHelp_.end(), helpCodes[0]) != pendingHelp_.end()) return;
        if (!helpPanel->helpCodes.empty() && helpPanel->helpCodes[0] == helpCodes[0]) return;
        pendingHelp_.push_back(helpCodes[0]);
        StartRoutine(ShowHelpAfter(delayTime, helpCodes));
    } catch (const std::exception& error) {
        LogHelper::LogDebug(std::string("Error showing help: ") + error.what());
    }
}

// The codes are taken by value because the coroutine outlives the call, and with it the caller's
// vector.
eng::Routine BaseUIScene::ShowHelpAfter(float delayTime, std::vector<std::string> helpCodes) {
    // A delay of 0 or less becomes 0.1 seconds, so the help does not open inside CheckGameHelp
    // itself.
    co_await eng::WaitForSecondsRealtime(delayTime > 0.0f ? delayTime : 0.1f);
    // Taken off the waiting list before the show, so that help which fails to open can be asked
    // for again.
    std::erase(pendingHelp_, helpCodes[0]);
    try {
        // Checked again because the panel may have gone during the wait.
        if (helpPanel) helpPanel->Show(helpCodes);
    } catch (const std::exception& error) {
        LogHelper::LogDebug(std::string("Error showing help: ") + error.what());
    }
}

// --- music and ads

void BaseUIScene::MusicStop() {
    if (auto* m = MusicManager::Instance()) m->StopMusic();
}
void BaseUIScene::MusicPause() {
    if (auto* m = MusicManager::Instance()) m->PauseMusic();
}
void BaseUIScene::MusicResume() {
    if (auto* m = MusicManager::Instance()) m->ResumeMusic();
}
void BaseUIScene::MusicFadeOut() {
    if (auto* m = MusicManager::Instance()) m->FadeOutMusic();
}

void BaseUIScene::InitAds() { AdsEngine::Instance().Initialize(); }
