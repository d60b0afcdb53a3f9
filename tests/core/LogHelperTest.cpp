/*
 * Installs a fake analytics service, sends events through LogHelper and reads back what arrived,
 * then swaps in a throwing fake to show that callers see no exception.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/LogHelper.h"

namespace {

// Records the events it is sent, or fails every one.
class FakeAnalytics : public eng::Analytics {
public:
    FakeAnalytics(std::vector<std::string>& sent, bool failing) : sent_(sent), failing_(failing) {}
    void LogEvent(const std::string& name, const Params& params) override {
        if (failing_) throw std::runtime_error("offline");
        // Only the first parameter is recorded: {"Game", "GVL"} gives
        // "MakerGamesDownload:Game=GVL", and an empty list leaves the bare name.
        sent_.push_back(name + (params.empty() ? "" : ":" + params[0].first + "=" + params[0].second));
    }

private:
    std::vector<std::string>& sent_;
    bool failing_;
};

TEST(LogHelperTest, EventsReachTheServiceAndItsFailuresAreSwallowed) {
    std::vector<std::string> sent;
    eng::Analytics::SetInstance(std::make_unique<FakeAnalytics>(sent, false));
    LogHelper::LogEvent("gv4_dialog_show");
    LogHelper::LogEvent("MakerGamesDownload", {{"Game", "GVL"}});
    EXPECT_EQ(sent, (std::vector<std::string>{"gv4_dialog_show", "MakerGamesDownload:Game=GVL"}));

    eng::Analytics::SetInstance(std::make_unique<FakeAnalytics>(sent, true));
    EXPECT_NO_THROW(LogHelper::LogEvent("gv4_dialog_play"));
    EXPECT_NO_THROW(LogHelper::LogException(std::runtime_error("boom"), "while testing"));
    // The fake refers to the local vector, so it is removed before that vector goes out of scope.
    eng::Analytics::SetInstance(nullptr);
}

} // namespace
