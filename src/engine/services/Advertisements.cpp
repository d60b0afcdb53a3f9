/*
 * Imitates an advertising network by posting its notifications to the main thread instead of
 * raising them inside the call. An interstitial passes from loading_ to ready_ and is used up by a
 * show, which also raises a counter kept in a JSON file.
 */
#include "engine/services/Advertisements.h"

#include "engine/core/DataFolder.h"
#include "engine/core/Files.h"
#include "engine/core/MainThread.h"
#include "engine/services/ServiceSlot.h"

namespace eng {
namespace {
constexpr const char* kDescription = "local interstitial";
std::filesystem::path StateFile() { return DataFolder::Root() / "services" / "ads.json"; }
} // namespace

Advertisements& Advertisements::Instance() { return ServiceSlot<Advertisements, LocalAdvertisements>::Get(); }
void Advertisements::SetInstance(std::unique_ptr<Advertisements> service) {
    ServiceSlot<Advertisements, LocalAdvertisements>::Set(std::move(service));
}

void LocalAdvertisements::Initialize() {
    MainThread::Post([this] { InitializationCompleted.Raise(kDescription); });
}

void LocalAdvertisements::LoadInterstitial() {
    // A call made while an ad is loading or ready does nothing and brings no further Loaded event.
    if (ready_ || loading_) return;
    loading_ = true;
    MainThread::Post([this] {
        loading_ = false;
        ready_ = true;
        Loaded.Raise(kDescription);
    });
}

void LocalAdvertisements::ShowInterstitial() {
    if (!ready_) {
        MainThread::Post([this] { DisplayFailed.Raise("no interstitial loaded"); });
        return;
    }
    // The ad is used up before the notifications go out, so a Closed handler can load the next one
    // straight away.
    ready_ = false;
    auto state = Files::ReadJsonObject(StateFile());
    // A missing key counts as 0, so the first show stores 1.
    state["shown"] = state.value("shown", 0) + 1;
    Files::WriteJson(StateFile(), state);
    MainThread::Post([this] {
        Displayed.Raise(kDescription);
        Closed.Raise(kDescription);
    });
}

int LocalAdvertisements::ShownCount() const { return Files::ReadJsonObject(StateFile()).value("shown", 0); }

} // namespace eng
