/*
 * Serves string settings from a map that Fetch fills from a local JSON file. Until a fetch has
 * landed, GetString returns the fallback.
 */
#include "engine/services/RemoteConfig.h"

#include "engine/core/DataFolder.h"
#include "engine/core/Files.h"
#include "engine/core/MainThread.h"
#include "engine/services/ServiceSlot.h"

namespace eng {

RemoteConfig& RemoteConfig::Instance() { return ServiceSlot<RemoteConfig, LocalRemoteConfig>::Get(); }
void RemoteConfig::SetInstance(std::unique_ptr<RemoteConfig> service) {
    ServiceSlot<RemoteConfig, LocalRemoteConfig>::Set(std::move(service));
}

void LocalRemoteConfig::Fetch() {
    std::map<std::string, std::string> fetched;
    const auto file = Files::ReadJsonObject(DataFolder::Root() / "services" / "remoteconfig.json");
    for (const auto& item : file.items())
        if (item.value().is_string()) fetched[item.key()] = item.value().get<std::string>();
    // The file is read during the call, but values_ is replaced only here, just before the event,
    // so handlers see the new values. Keys gone from the file disappear as well. The lambda is
    // mutable so that the captured map can be moved out.
    MainThread::Post([this, fetched = std::move(fetched)]() mutable {
        values_ = std::move(fetched);
        FetchCompleted.Raise();
    });
}

std::string LocalRemoteConfig::GetString(const std::string& key, const std::string& fallback) const {
    const auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second;
}

} // namespace eng
