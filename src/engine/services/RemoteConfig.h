#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/events/Event.h"

namespace eng {

// The remote-configuration service: string values by key, fetched on request. The local implementation reads
// them from "services/remoteconfig.json" in the data folder (a JSON object of strings; other values are skipped);
// a missing or unreadable file gives no values.
class RemoteConfig {
public:
    virtual ~RemoteConfig() = default;
    static RemoteConfig& Instance();
    static void SetInstance(std::unique_ptr<RemoteConfig> service);

    // Fetches the values; FetchCompleted follows on the main thread, after the values were replaced.
    virtual void Fetch() = 0;
    // The value of the last fetch, or `fallback`.
    virtual std::string GetString(const std::string& key, const std::string& fallback = "") const = 0;

    Event<> FetchCompleted;
};

class LocalRemoteConfig final : public RemoteConfig {
public:
    void Fetch() override;
    std::string GetString(const std::string& key, const std::string& fallback = "") const override;

private:
    std::map<std::string, std::string> values_;
};

} // namespace eng
