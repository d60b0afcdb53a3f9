#include "scenes/AdsEngine.h"

#include <exception>
#include <memory>

#include "core/LogHelper.h"
#include "engine/services/Advertisements.h"

namespace {

std::unique_ptr<AdsEngine>& Held() {
    static std::unique_ptr<AdsEngine> held;
    return held;
}

template <class F>
void Logged(const std::string& prefix, F&& f) {
    try {
        f();
    } catch (const std::exception& error) {
        LogHelper::LogDebugError(prefix + error.what());
    }
}

} // namespace

AdsEngine& AdsEngine::Instance() {
    auto& held = Held();
    if (!held) {
        LogHelper::LogInfo("ADS - Creating new AdsEngine intance...");
        held.reset(new AdsEngine());
    }
    return *held;
}

void AdsEngine::Reset() {
    if (auto& held = Held()) {
        held->Unsubscribe();
        held.reset();
    }
}

void AdsEngine::Unsubscribe() {
    for (auto& [event, token] : tokens_) event->Remove(token);
    tokens_.clear();
}

void AdsEngine::Initialize() {
    if (IsInitialized) return;
    IsInitialized = true;
    try {
        eng::Advertisements& network = eng::Advertisements::Instance();
        network_ = &network;
        auto subscribe = [this](eng::Event<const std::string&>& event, void (AdsEngine::*handler)(const std::string&)) {
            tokens_.emplace_back(&event, event.Add([this, handler](const std::string& text) { (this->*handler)(text); }));
        };
        subscribe(network.InitializationCompleted, &AdsEngine::OnInitializationCompleted);
        subscribe(network.InitializationFailed, &AdsEngine::OnInitializationFailed);
        interstitialAd = &network;
        subscribe(network.Loaded, &AdsEngine::InterstitialOnAdLoadedEvent);
        subscribe(network.LoadFailed, &AdsEngine::InterstitialOnAdLoadFailedEvent);
        subscribe(network.Displayed, &AdsEngine::InterstitialOnAdDisplayedEvent);
        subscribe(network.DisplayFailed, &AdsEngine::InterstitialOnAdDisplayFailedEvent);
        subscribe(network.Clicked, &AdsEngine::InterstitialOnAdClickedEvent);
        subscribe(network.Closed, &AdsEngine::InterstitialOnAdClosedEvent);
        subscribe(network.InfoChanged, &AdsEngine::InterstitialOnAdInfoChangedEvent);
        // The offline network has no configuration of its own that would start it, so it is started here.
        network.Initialize();
    } catch (const std::exception& error) {
        LogHelper::LogException(error, std::string("ADS - Error initializing Ads: ") + error.what());
    }
}

void AdsEngine::Load() { interstitialAd->LoadInterstitial(); }

void AdsEngine::OnInitializationCompleted(const std::string& info) {
    try {
        LogHelper::LogInfo("ADS - Initialization completed: " + info);
        if (interstitialAd) {
            Load();
            LogHelper::LogInfo("ADS - Interstitial loading..");
        } else {
            LogHelper::LogInfo("ADS - Interstitial still null..");
        }
    } catch (const std::exception& error) {
        LogHelper::LogException(error, std::string("ADS - Error loading interstials Ads: ") + error.what());
    }
}

void AdsEngine::OnInitializationFailed(const std::string& error) {
    LogHelper::LogInfo("ADS - Initialization failed: " + error);
}

void AdsEngine::ShowInterstitial() {
    Logged("ADS - Error trying to show/load interstitial: ", [&] {
        if (interstitialAd && interstitialAd->IsInterstitialReady()) {
            interstitialAd->ShowInterstitial();
            return;
        }
        LogHelper::LogInfo("INTERSTITIAL AD NOT AVAILABLE");
        if (interstitialAd) Load();
    });
}

void AdsEngine::SetApplicationPaused(bool paused) {
    if (network_) network_->SetApplicationPaused(paused);
}

void AdsEngine::InterstitialOnAdClosedEvent(const std::string&) {
    Logged("Err: ", [&] {
        LogHelper::LogInfo("ADS - Interstitial closed, loading next..");
        if (interstitialAd) Load();
        LogHelper::LogInfo("ADS - Interstitial loading..");
    });
}

void AdsEngine::InterstitialOnAdLoadedEvent(const std::string& info) {
    LogHelper::LogInfo("ADS - Interstitial loaded: " + info);
}
void AdsEngine::InterstitialOnAdLoadFailedEvent(const std::string& error) {
    LogHelper::LogInfo("ADS - Interstitial load failed: " + error);
}
void AdsEngine::InterstitialOnAdDisplayedEvent(const std::string& info) {
    Logged("Err: ", [&] { LogHelper::LogInfo("ADS - Interstitial displayed: " + info); });
}
void AdsEngine::InterstitialOnAdDisplayFailedEvent(const std::string& error) {
    LogHelper::LogInfo("ADS - Interstitial display failed: " + error);
}
void AdsEngine::InterstitialOnAdClickedEvent(const std::string& info) {
    LogHelper::LogInfo("ADS - Interstitial clicked: " + info);
}
void AdsEngine::InterstitialOnAdInfoChangedEvent(const std::string& info) {
    LogHelper::LogInfo("ADS - Interstitial info changed: " + info);
}
