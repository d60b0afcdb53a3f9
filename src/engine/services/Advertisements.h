#pragma once
#include <memory>
#include <string>

#include "engine/events/Event.h"

namespace eng {

// The interstitial advertising network. Every notification arrives on the main thread with the network's
// description of it. The local implementation shows nothing: an ad "loads" on the next frame, "shows" and closes
// at once, and the shows are counted in "services/ads.json" of the data folder.
class Advertisements {
public:
    virtual ~Advertisements() = default;
    static Advertisements& Instance();
    static void SetInstance(std::unique_ptr<Advertisements> service);

    // Starts the network; InitializationCompleted or InitializationFailed follows.
    virtual void Initialize() = 0;
    // Loads an interstitial; Loaded or LoadFailed follows.
    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() const = 0;
    // Shows the loaded interstitial (Displayed, then Closed), or DisplayFailed when none is ready.
    virtual void ShowInterstitial() = 0;
    // The application's pause state, which the network wants to know.
    virtual void SetApplicationPaused(bool /*paused*/) {}

    Event<const std::string&> InitializationCompleted;
    Event<const std::string&> InitializationFailed;
    Event<const std::string&> Loaded;
    Event<const std::string&> LoadFailed;
    Event<const std::string&> Displayed;
    Event<const std::string&> DisplayFailed;
    Event<const std::string&> Clicked;
    Event<const std::string&> Closed;
    Event<const std::string&> InfoChanged;
};

class LocalAdvertisements final : public Advertisements {
public:
    void Initialize() override;
    void LoadInterstitial() override;
    bool IsInterstitialReady() const override { return ready_; }
    void ShowInterstitial() override;
    // Interstitials shown so far, over every run.
    int ShownCount() const;

private:
    bool ready_ = false;
    bool loading_ = false;
};

} // namespace eng
