/*
 * Builds the main menu with its hidden windows, then brings up its services and reacts to their
 * answers. Build stores the widgets that later code needs in the controller's references, and
 * Start works through them in a fixed order. The steps for services, remote settings and review
 * catch their own exceptions, so a failure in one still lets the next run. Answers from the
 * services arrive later through callbacks, which may update the stored links or open a window.
 * Back and the quit button share one exit question, and `exitDlg` keeps it from being opened
 * twice.
 */
#include "menus/MainMenuScene.h"

#include <exception>

#include "context/GVContext.h"
#include "context/GameSlots.h"
#include "core/GVConsts.h"
#include "core/LogHelper.h"
#include "core/lang/GRes.h"
#include "core/lang/GVHelper.h"
#include "core/records/GameSettings.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputContext.h"
#include "engine/objects/GameObject.h"
#include "engine/services/GameServices.h"
#include "engine/services/RemoteConfig.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "menus/MainMenuWindows.h"
#include "menus/MenuWidgets.h"
#include "scenes/ConfirmDialog.h"
#include "scenes/ExternalLink.h"
#include "scenes/HelpDialog.h"
#include "scenes/MainReviewDialog.h"
#include "scenes/MakerGamesDialog.h"
#include "scenes/ReleaseDialog.h"
#include "scenes/game/SettingsDialog.h"

namespace {
// Writes the prefix and the exception's text as one error line; the start steps use it to report
// and carry on.
void EngineError(const std::string& prefix, const std::exception& error) { eng::Log::Error(prefix + error.what()); }
}  // namespace

// --- layout

void MainMenuScene::Build() {
    using W = MenuWidgets;
    eng::GameObject* canvas = nullptr;
    eng::GameObject* root = W::SceneRoot("MainMenuScene", canvas);
    auto* scene = root->AddComponent<MainMenuScene>();

    eng::Text* name = W::Label("GameName", canvas, {0.5f, 0.0f}, {760.0f, 120.0f}, {0.0f, 40.0f}, 96.0f);
    name->Value = "Deepward";
    name->Color = W::TITLE_TEXT;
    scene->txtVersion = W::Label("Version", canvas, {1.0f, 0.0f}, {180.0f, 40.0f}, {-16.0f, 16.0f}, 26.0f,
                                 eng::TextAlignment::Right);
    scene->txtVersion->Color = W::MUTED_TEXT;

    struct Entry {
        const char* name;
        const char* key;
        void (MainMenuScene::*clicked)();
    };
    // Each entry pairs an object name and a text key with the method its button calls, so a new
    // button needs only a new entry here. The order of the entries is the order on the screen.
    const Entry column[] = {{"ButtonAdventure", "mainAdventure", &MainMenuScene::AdventureButtonClicked},
                            {"ButtonLoadGame", "mainLoadGame", &MainMenuScene::LoadGameButtonClicked},
                            {"ButtonAchievements", "mainAchievements", &MainMenuScene::AchievementsButtonClicked},
                            {"ButtonInfo", "mainInfo", &MainMenuScene::InfoButtonClicked}};
    // The tops run 190, 282, 374 and 466: buttons 76 high with gaps of 16.
    float top = 190.0f;
    for (const Entry& e : column) {
        eng::Button* b = W::Button(e.name, canvas, {0.5f, 0.0f}, {440.0f, 76.0f}, {0.0f, top}, e.key,
                                   W::Calls(scene, e.clicked));
        // The method pointer identifies the entry. This button is kept because CheckSavedGames
        // shows or hides it by the saved games.
        if (e.clicked == &MainMenuScene::LoadGameButtonClicked) scene->btnLoadGame = b->Owner();
        top += 92.0f;
    }
    const Entry row[] = {{"ButtonSettings", "mainSettings", &MainMenuScene::SettingsButtonClicked},
                         {"ButtonHelp", "mainHelp", &MainMenuScene::HelpButtonClicked},
                         {"ButtonRate", "mainRate", &MainMenuScene::RateButtonClicked},
                         {"ButtonMakerGames", "mainMakerGames", &MainMenuScene::MakerGamesButtonClicked}};
    // Four buttons 230 wide with gaps of 20 have their centres at -375, -125, 125 and 375, which
    // is symmetric about the middle. Another entry needs a new starting x to stay centred.
    float x = -375.0f;
    for (const Entry& e : row) {
        W::Button(e.name, canvas, {0.5f, 1.0f}, {230.0f, 64.0f}, {x, -32.0f}, e.key, W::Calls(scene, e.clicked));
        x += 250.0f;
    }
    scene->btnQuitApp = W::Button("ButtonQuit", canvas, {0.0f, 0.0f}, W::BACK_BUTTON_SIZE, {12.0f, 8.0f}, "mainQuit",
                                  W::Calls(scene, &MainMenuScene::QuitButtonClicked))
                            ->Owner();

    // The windows are made after the buttons, so that they lie above them on the canvas.
    scene->settingsDlg = SettingsDialog::Create(canvas);
    scene->helpDlg = MainMenuWindows::BuildHelp(canvas);
    scene->reviewDlg = MainMenuWindows::BuildReview(canvas);
    scene->makerGamesDlg = MainMenuWindows::BuildMakerGames(canvas);
    scene->gv4ReleaseDlg = MainMenuWindows::BuildRelease(canvas);
    W::Attach(scene, canvas);
}

// --- start

void MainMenuScene::Start() {
    BaseUIScene::Start();
    eng::Log::Info("Main menu");
    InitUI();
    CheckSavedGames();
    InitGameServices();
    InitAds();
    InitRemoteConfig();
    CheckPromptReview();
    GVHelper::CleanupMemory();
}

void MainMenuScene::InitUI() {
    try {
        if (reviewDlg) reviewDlg->MainReviewDialogClosed.Add(this, [this] { ReviewDlg_MainReviewDialogClosed(); });
    } catch (const std::exception& e) {
        EngineError("Error:", e);
    }
    try {
        // The quit button is built but hidden on start; Back still reaches the same exit question.
        SetActive(btnQuitApp.Get(), false);
    } catch (const std::exception& e) {
        EngineError("Error:", e);
    }
    try {
        SetText(txtVersion.Get(), VERSION_TEXT);
    } catch (const std::exception& e) {
        EngineError("Error loading version:", e);
    }
}

void MainMenuScene::CheckSavedGames() {
    try {
        // Missing slots count as no saved games, so the button is hidden in that case too.
        SetActive(btnLoadGame.Get(), GVContext::Slots && !GVContext::Slots->SavedSlotsInfos.empty());
    } catch (const std::exception& e) {
        EngineError("Error:", e);
    }
}

void MainMenuScene::InitGameServices() {
    try {
        eng::GameServices::Instance().Authenticate(this, [](bool success) {
            LogHelper::LogDebug(success ? "Login successful!" : "Failed to sign in with the game services.");
        });
    } catch (const std::exception& e) {
        HandleException(e, {}, true);
    }
}

void MainMenuScene::InitRemoteConfig() {
    try {
        eng::GameServices& services = eng::GameServices::Instance();
        // Once per run: the services stay initialised across visits to the menu.
        if (!services.IsInitialized())
            services.Initialize(GAME_SERVICES_ENVIRONMENT, this, [this](bool success) {
                if (!success) {
                    LogHelper::LogDebug("Game services error: the services could not be initialised");
                    return;
                }
                // The login that leads to the server sign-in hangs on this callback, so it runs
                // only after a successful initialisation and not on later visits, when the
                // services are already initialised.
                LoginGameServices();
                LogHelper::LogDebug("Game services initialised");
            });
        eng::RemoteConfig& config = eng::RemoteConfig::Instance();
        // Subscribing comes before Fetch, so that a fetch which completes at once is still heard.
        // This happens on each visit to the menu, whether or not the services had to be
        // initialised.
        remoteConfigToken = config.FetchCompleted.Add(this, [this] { ApplyRemoteConfig(); });
        // Set only after the subscription has succeeded. It tells OnDestroy that the token is a
        // real one, as the token's initial 0 says nothing by itself.
        isRemoteConfigSubscribed = true;
        config.Fetch();
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Game services error: ") + e.what());
    }
}

void MainMenuScene::OnDestroy() {
    try {
        if (isRemoteConfigSubscribed) eng::RemoteConfig::Instance().FetchCompleted.Remove(remoteConfigToken);
    } catch (const std::exception&) {
        // The service is gone with the scene: nothing left to unsubscribe.
    }
    // Outside the try block, so the base class cleans up even when unsubscribing throws.
    BaseUIScene::OnDestroy();
}

// First link of a chain: authenticate, request a server access code, then sign in with that code.
// Each link starts from the success callback of the one before, so a failure ends the chain and
// leaves the menu usable.
void MainMenuScene::LoginGameServices() {
    eng::GameServices::Instance().Authenticate(this, [this](bool success) {
        if (!success) {
            LogHelper::LogDebug("Game services login unsuccessful");
            return;
        }
        LogHelper::LogDebug("Login with the game services successful.");
        // The code is a secret: it goes to the sign-in and nowhere else.
        eng::GameServices::Instance().RequestServerAccess(this, [this](std::optional<std::string> code) {
            // Without a code the chain stops here, with no message.
            if (code) SignInWithGameServices(*code);
        });
    });
}

void MainMenuScene::SignInWithGameServices(const std::string& authCode) {
    try {
        eng::GameServices::Instance().SignInWithCode(authCode, this, [](bool success) {
            if (success)
                LogHelper::LogDebug("Game services sign-in is successful.");
            else
                LogHelper::LogDebug("Game services error: the sign-in was refused");
        });
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Game services error:") + e.what());
    }
}

void MainMenuScene::ApplyRemoteConfig() {
    try {
        const eng::RemoteConfig& config = eng::RemoteConfig::Instance();
        const std::string url = config.GetString("GV4_RELEASE_LINK");
        const std::string trailer = config.GetString("GV4_TRAILER");
        // An empty release link means there is nothing to apply: the stored links stay as they
        // are, even if a trailer did arrive.
        if (url.empty()) return;
        GameSettings& settings = SceneContext::Settings();
        // The same pair as before needs no work, so a repeated fetch neither stores the links
        // again nor opens the window again.
        if (settings.GV4ReleaseLink == url && settings.GV4TrailerLink == trailer) return;
        // Must be worked out before the setter below, which would make both links equal. If only
        // the trailer changed this is false: the pair is stored and the buttons are refreshed, but
        // no window opens.
        const bool isNewLink = settings.GV4ReleaseLink != url;
        settings.SetGV4ReleaseLink(url, trailer);
        if (makerGamesDlg) makerGamesDlg->UpdateButtons();
        // The link is already stored at this point, so the next fetch of the same values returns
        // early and the window does not come back.
        if (gv4ReleaseDlg && isNewLink && settings.IsGV4Released()) {
            gv4ReleaseDlg->Show();
            LogHelper::LogEvent("gv4_dialog_show");
        }
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Remote settings error: ") + e.what());
    }
}

void MainMenuScene::CheckPromptReview() {
    try {
        // Runs are counted once per start of the game, not per visit of the menu.
        if (isReviewChecked) return;
        // Set before the question is decided, so a missing dialog, a negative answer from the
        // settings or an exception also uses up this run's only check.
        isReviewChecked = true;
        if (reviewDlg && SceneContext::Settings().ShouldPromptReview()) reviewDlg->Show();
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error: ") + e.what());
    }
}

void MainMenuScene::ReviewDlg_MainReviewDialogClosed() {
    try {
        // Only No and Yes store an answer, as -1 and 1. Later stores nothing, which leaves the
        // question open for a later run.
        switch (reviewDlg->DialogResult) {
        case MainReviewDialogResults::No: SceneContext::Settings().SetReviewAnswer(-1); break;
        case MainReviewDialogResults::Yes:
            // The answer is stored before the rating page is opened, so it is kept even if opening
            // the page fails.
            SceneContext::Settings().SetReviewAnswer(1);
            RateButtonClicked();
            break;
        case MainReviewDialogResults::Later: break;
        }
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error: ") + e.what());
    }
}

// --- buttons

void MainMenuScene::AdventureButtonClicked() {
    RunHandled([this] { NavigateTo("QuestListScene", true); });
}
void MainMenuScene::LoadGameButtonClicked() {
    RunHandled([this] { NavigateTo("QuestLoadGameScene", true); });
}
void MainMenuScene::AchievementsButtonClicked() {
    RunHandled([this] { NavigateTo("AchievementsScene", true); });
}
void MainMenuScene::InfoButtonClicked() { NavigateTo("InfoScene", true); }
void MainMenuScene::MakerGamesButtonClicked() {
    RunHandled([this] { makerGamesDlg->Show(); });
}
void MainMenuScene::SettingsButtonClicked() {
    RunHandled([this] {
        // The dialog is told where it was opened from before it shows.
        settingsDlg->SetFromMainMenu();
        settingsDlg->Show();
    });
}
void MainMenuScene::HelpButtonClicked() {
    RunHandled([this] {
        // The help content is set up again on each opening, before the window shows.
        helpDlg->InitGUI();
        helpDlg->Show();
    });
}
void MainMenuScene::RateButtonClicked() {
    RunHandled([] { ExternalLink::Open(GVConsts::RATING_URL); });
}
void MainMenuScene::QuitButtonClicked() {
    RunHandled([this] { ShowExitConfirmDialog(); });
}

// --- back and exit

bool MainMenuScene::IsAnyWindowOpen() const {
    // Some of these may be null, such as `exitDlg` while no exit question exists, so the loop
    // tests each pointer before asking it. A new window of this scene belongs in this list, or
    // Back would ask to quit while it is open.
    const eng::UIWindow* windows[] = {exitDlg.Get(),   settingsDlg.Get(),   helpDlg.Get(),
                                      reviewDlg.Get(), makerGamesDlg.Get(), gv4ReleaseDlg.Get()};
    for (const eng::UIWindow* window : windows)
        if (window && window->IsOpen()) return true;
    return false;
}

void MainMenuScene::ButtonBackClicked() {
    // With a window open the window kit's Back closes it.
    if (IsAnyWindowOpen()) return;
    ShowExitConfirmDialog();
    // Marks the key press as used, so that code which checks this flag does not react to the press
    // that has just opened the question.
    eng::InputContext::IsEscKeyConsumed = true;
}

void MainMenuScene::ShowExitConfirmDialog() {
    // A live reference means the question is already there; a second request, from Back or the
    // button, is ignored.
    if (exitDlg) return;
    ConfirmDialog* dlg = CreateConfirmDialog("", GRes::GetString("mainConfirmExit"), 650, 360);
    // `exitDlg` is still empty here, so a later request can try again.
    if (!dlg) return;
    exitDlg = dlg;
    // The handler is added before the dialog shows, so no answer can be missed.
    dlg->ConfirmDialogClosed.Add([this](ConfirmDialog* closed, bool result) { ExitDlg_ConfirmDialogClosed(closed, result); });
    // The question shows as soon as it is made.
    dlg->Show();
}

void MainMenuScene::ExitDlg_ConfirmDialogClosed(ConfirmDialog* dlg, bool result) {
    if (result) {
        try {
            eng::Log::Info("The player quits from the main menu");
            // Quit needs a running engine; without one the answer only closes the question.
            if (eng::Runtime::HasCurrent()) eng::Runtime::Current().Quit();
        } catch (const std::exception& e) {
            HandleException(e, {}, true);
        }
    }
    // Reached after both answers, and also when quitting threw. Clearing the reference lets the
    // next Back ask again; the dialog itself is destroyed through the parameter, which does not
    // depend on the reference.
    exitDlg.Reset();
    DestroyDialog(dlg);
}
