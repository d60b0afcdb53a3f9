#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "scenes/AutoPlayRun.h"

namespace {

class AutoPlayTest : public ::testing::Test {
protected:
    void SetUp() override { eng::Log::SetLevel(eng::Log::Level::Error); }
    eng::Runtime runtime;
};

// Every generated level is played to an end with its result line, and a seed always gives the same line.
TEST_F(AutoPlayTest, GeneratedLevelsEndWithTheirResultAndRepeatBySeed) {
    constexpr uint32_t kSeeds = 200;
    std::map<uint32_t, std::string> lines;
    int exits = 0;
    for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
        const AutoPlayStats stats = AutoPlayRun::PlayGenerated(runtime, seed);
        ASSERT_TRUE(stats.Finished) << "seed " << seed;
        EXPECT_NE(stats.Outcome, AutoPlayStats::Outcomes::Running) << "seed " << seed;
        EXPECT_NE(stats.Outcome, AutoPlayStats::Outcomes::TurnLimit) << "seed " << seed << ": " << stats.Line();
        EXPECT_FALSE(stats.Line().empty());
        if (stats.Outcome == AutoPlayStats::Outcomes::ExitReached) {
            ++exits;
            EXPECT_GT(stats.HeroesExited, 0) << stats.Line();
            EXPECT_GT(stats.Turns, 0) << stats.Line();
        }
        lines[seed] = stats.Line();
    }
    // Generated levels always have a reachable exit, so most runs end there.
    EXPECT_GT(exits, static_cast<int>(kSeeds) / 2);
    for (uint32_t seed : {1u, 2u, 57u, 123u, 200u})
        EXPECT_EQ(AutoPlayRun::PlayGenerated(runtime, seed).Line(), lines[seed]) << "seed " << seed;
}

} // namespace
