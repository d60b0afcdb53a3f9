#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace eng {

// The analytics event service. The local implementation appends one line per event to "analytics.log" in the
// data folder; a phone port puts the real network behind the same interface.
class Analytics {
public:
    using Params = std::vector<std::pair<std::string, std::string>>;
    virtual ~Analytics() = default;
    virtual void LogEvent(const std::string& name, const Params& params) = 0;

    static Analytics& Instance();
    static void SetInstance(std::unique_ptr<Analytics> service);
};

} // namespace eng
