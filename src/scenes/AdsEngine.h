#pragma once
#include <string>
#include <vector>

#include "engine/events/Event.h"

namespace eng {
class Advertisements;
}

// Interstitial advertisements between scenes. At most one ad is loading or loaded at a time: one load when the
// network is ready, one after each closed ad and one after each show request that found none ready. Every
// failure is logged and swallowed: the game never waits for an ad.
class AdsEngine {
public:
    static AdsEngine& Instance();
    // Unsubscribes from the network and forgets the engine (tests, a new network).
    static void Reset();

    bool IsInitialized = false;
    // The network's interstitial, once initialised.
    eng::Advertisements* interstitialAd = nullptr;

    // Only the first call does anything.
    void Initialize();
    // Shows a ready ad, or starts loading one when none is ready.
    void ShowInterstitial();
    // Passes the application's pause state on to the network.
    void SetApplicationPaused(bool paused);

    void OnInitializationCompleted(const std::string& info);
    void OnInitializationFailed(const std::string& error);
    void InterstitialOnAdLoadedEvent(const std::string& info);
    void InterstitialOnAdLoadFailedEvent(const std::string& error);
    void InterstitialOnAdDisplayedEvent(const std::string& info);
    void InterstitialOnAdDisplayFailedEvent(const std::string& error);
    void InterstitialOnAdClickedEvent(const std::string& info);
    void InterstitialOnAdClosedEvent(const std::string& info);
    void InterstitialOnAdInfoChangedEvent(const std::string& info);

private:
    AdsEngine() = default;
    void Unsubscribe();
    void Load();

    eng::Advertisements* network_ = nullptr;
    std::vector<std::pair<eng::Event<const std::string&>*, eng::Event<const std::string&>::Token>> tokens_;
};
