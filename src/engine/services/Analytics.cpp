/*
 * Appends each event to a text log unless another service has been installed.
 */
#include "engine/services/Analytics.h"

#include <fstream>

#include "engine/core/DataFolder.h"

namespace eng {
namespace {

class LocalAnalytics final : public Analytics {
public:
    void LogEvent(const std::string& name, const Params& params) override {
        // The stream is opened and closed within the call, so lines accumulate in the file: event
        // "start" with level 3 becomes "start", a tab, then "level=3".
        std::ofstream out(DataFolder::Root() / "analytics.log", std::ios::app);
        out << name;
        for (const auto& [key, value] : params) out << '\t' << key << '=' << value;
        out << '\n';
    }
};

std::unique_ptr<Analytics>& Current() {
    static std::unique_ptr<Analytics> service = std::make_unique<LocalAnalytics>();
    return service;
}

} // namespace

Analytics& Analytics::Instance() { return *Current(); }
void Analytics::SetInstance(std::unique_ptr<Analytics> service) {
    // Null installs a fresh local service, so Instance has an object to dereference.
    Current() = service ? std::move(service) : std::make_unique<LocalAnalytics>();
}

} // namespace eng
