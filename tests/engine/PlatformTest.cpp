#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/DataFolder.h"
#include "engine/core/Files.h"
#include "engine/core/Runtime.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/QualitySettings.h"
#include "engine/services/Advertisements.h"
#include "engine/services/LocalGameServices.h"
#include "engine/services/RemoteConfig.h"
#include "engine/time/Clock.h"
#include "TempDataFolder.h"

namespace {

namespace fs = std::filesystem;

// A fresh data folder for one test, not made yet: the data folder makes itself on first use.
struct DataFolderTest : ::testing::Test {
    TempDataFolder temp{"deepward-engine-"};
    // Members are initialised in the order of declaration, so temp has to stay above folder, which
    // is built from its path.
    fs::path folder = temp.Path() / "data";
    void SetUp() override { eng::DataFolder::SetOverride(folder); }
};

TEST_F(DataFolderTest, OverrideWinsAndIsCreatedElseXdgThenHome) {
    EXPECT_EQ(eng::DataFolder::Root(), folder);
    EXPECT_TRUE(fs::is_directory(folder));
    eng::DataFolder::ClearOverride();
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // The value is copied because a later setenv may invalidate the pointer that getenv returned.
    const std::string savedXdg = xdg ? xdg : "";
    ::setenv("XDG_DATA_HOME", "/somewhere/data", 1);
    EXPECT_EQ(eng::DataFolder::DefaultRoot(), fs::path("/somewhere/data/deepward"));
    ::setenv("XDG_DATA_HOME", "", 1);
    // An empty XDG_DATA_HOME counts as unset, so the root falls back to the home folder. The check
    // itself needs HOME to be set.
    EXPECT_EQ(eng::DataFolder::DefaultRoot(), fs::path(std::getenv("HOME")) / ".local/share/deepward");
    // A variable that was unset before is removed again rather than left empty, so the process
    // keeps its earlier environment.
    if (xdg)
        ::setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
    else
        ::unsetenv("XDG_DATA_HOME");
    eng::DataFolder::SetOverride(folder);
}

TEST_F(DataFolderTest, AtomicWriteReplacesWholeAndFailureKeepsTheOldFile) {
    const fs::path file = folder / "state.json";
    ASSERT_TRUE(eng::Files::WriteAtomic(file, "first"));
    ASSERT_TRUE(eng::Files::WriteAtomic(file, "second"));
    EXPECT_EQ(eng::Files::Read(file), "second");
    EXPECT_FALSE(fs::exists(folder / "state.json.tmp"));
    std::string error;
    // state.json is a regular file, so nothing can be created beneath it and the write has to
    // fail. The earlier content must survive, and the reason must reach the error string.
    EXPECT_FALSE(eng::Files::WriteAtomic(folder / "state.json" / "inside", "x", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(eng::Files::Read(file), "second");

    std::ofstream(folder / "bad.json") << "{not json";
    EXPECT_TRUE(eng::Files::ReadJsonObject(folder / "bad.json").empty());
    EXPECT_TRUE(fs::exists(folder / "bad.json.damaged"));  // kept, never silently lost
}

TEST_F(DataFolderTest, DeviceIdIsMadeOnceAndKept) {
    const std::string id = eng::DeviceInfo::DeviceId();
    EXPECT_EQ(id.size(), 36u);
    EXPECT_EQ(eng::DeviceInfo::DeviceId(), id);
    EXPECT_EQ(eng::Files::Read(folder / "services" / "deviceid"), id);
    // A stored text that is not an id must be replaced, not handed back.
    eng::Files::WriteAtomic(folder / "services" / "deviceid", "not an id");
    EXPECT_NE(eng::DeviceInfo::DeviceId(), "not an id");
}

TEST(DeviceInfo, LanguageFromTheLocaleName) {
    // Only a two-letter language part counts, and it is lowered, as in FR to fr. Names without
    // one, such as C, POSIX, x, eng or an empty string, give en.
    const std::pair<const char*, const char*> cases[] = {
        {"de_DE.UTF-8", "de"}, {"it_IT", "it"}, {"FR", "fr"}, {"es", "es"}, {"C", "en"},
        {"POSIX", "en"},       {"C.UTF-8", "en"}, {"", "en"}, {"eng", "en"}, {"x", "en"},
    };
    for (const auto& [locale, code] : cases) EXPECT_EQ(eng::DeviceInfo::LanguageOf(locale), code) << locale;
    EXPECT_FALSE(eng::DeviceInfo::SystemName().empty());
}

TEST(QualitySettings, LevelsAndSamplesAreClampedAndAnnounced) {
    int changes = 0;
    const auto token = eng::QualitySettings::Changed().Add([&] { ++changes; });
    // Requests go down to the nearest of 0, 2 and 4: 3 becomes 2, 8 becomes 4 and -1 becomes 0.
    const std::pair<int, int> samples[] = {{0, 0}, {1, 0}, {2, 2}, {3, 2}, {4, 4}, {8, 4}, {-1, 0}};
    for (const auto& [asked, kept] : samples) {
        eng::QualitySettings::SetAntiAliasing(asked);
        EXPECT_EQ(eng::QualitySettings::AntiAliasing(), kept) << asked;
    }
    eng::QualitySettings::SetLevel(9);
    EXPECT_EQ(eng::QualitySettings::Level(), 2);
    eng::QualitySettings::SetLevel(1);
    // Nine calls give five announcements, because setting a value already in force is silent.
    // Starting from 0, the kept samples 0, 0, 2, 2, 4, 4, 0 change three times, and the level
    // changes twice, to 2 and then to 1.
    EXPECT_EQ(changes, 5);
    // The event outlives this test, but the handler refers to the local counter, so it must be
    // removed before the test returns.
    eng::QualitySettings::Changed().Remove(token);
}

TEST_F(DataFolderTest, LocalGameServicesKeepAchievementsAndBestScores) {
    eng::Runtime runtime;
    {
        // The inner block ends this instance before another is made, so what the second one knows
        // must come from the data folder.
        eng::LocalGameServices services;
        bool signedIn = false;
        services.Authenticate(nullptr, [&](bool ok) { signedIn = ok; });
        EXPECT_FALSE(signedIn);  // results come back on the main thread
        runtime.Step(0.016f);
        EXPECT_TRUE(signedIn);
        services.UnlockAchievement("ACH_FIRST_KILL");
        services.IncrementAchievement("ACH_GOLD", 5);
        services.IncrementAchievement("ACH_GOLD", 3);
        services.SubmitScore("LB_GOLD", 300);
        services.SubmitScore("LB_GOLD", 100);  // a lower score keeps the best
    }
    eng::LocalGameServices reloaded;
    EXPECT_TRUE(reloaded.IsAchievementUnlocked("ACH_FIRST_KILL"));
    EXPECT_FALSE(reloaded.IsAchievementUnlocked("ACH_GOLD"));
    // Increments add up, 5 + 3 = 8, and counting steps does not by itself unlock the achievement.
    EXPECT_EQ(reloaded.AchievementSteps("ACH_GOLD"), 8);
    std::vector<eng::GameServices::Score> scores;
    reloaded.LoadTopScores("LB_GOLD", 10, nullptr, [&](auto got) { scores = got; });
    runtime.Step(0.016f);
    ASSERT_EQ(scores.size(), 1u);
    EXPECT_EQ(scores[0].value, 300);
    EXPECT_EQ(scores[0].rank, 1);

    // A callback whose owner is gone is dropped.
    auto* scene = eng::GameObject::Create("Scene");
    bool called = false;
    // The request is tied to the scene object, which is destroyed before the step that would
    // deliver the result.
    reloaded.Authenticate(scene, [&](bool) { called = true; });
    eng::Destroy(scene);
    runtime.Step(0.016f);
    EXPECT_FALSE(called);
}

TEST_F(DataFolderTest, LocalAdvertisementsLoadShowAndClose) {
    eng::Runtime runtime;
    eng::LocalAdvertisements ads;
    std::vector<std::string> events;
    ads.Loaded.Add([&](const std::string&) { events.push_back("loaded"); });
    ads.Closed.Add([&](const std::string&) { events.push_back("closed"); });
    ads.DisplayFailed.Add([&](const std::string&) { events.push_back("failed"); });
    // Showing before anything is loaded reports a failure, which is the first event in the list.
    // It does not count as shown, so ShownCount ends at 1.
    ads.ShowInterstitial();
    ads.LoadInterstitial();
    ads.LoadInterstitial();  // one load at a time
    runtime.Step(0.016f);
    EXPECT_TRUE(ads.IsInterstitialReady());
    ads.ShowInterstitial();
    EXPECT_FALSE(ads.IsInterstitialReady());
    runtime.Step(0.016f);
    EXPECT_EQ(events, (std::vector<std::string>{"failed", "loaded", "closed"}));
    EXPECT_EQ(ads.ShownCount(), 1);
}

TEST_F(DataFolderTest, RemoteConfigReadsStringsFromTheLocalFile) {
    eng::Runtime runtime;
    eng::Files::WriteAtomic(folder / "services" / "remoteconfig.json",
                            R"({"GV4_RELEASE_LINK": "https://example.org/next", "COUNT": 3})");
    eng::LocalRemoteConfig config;
    int fetched = 0;
    config.FetchCompleted.Add([&] { ++fetched; });
    config.Fetch();
    // Fetch only starts the request; until the next step the key still reads as missing and gives
    // the default, an empty string.
    EXPECT_EQ(config.GetString("GV4_RELEASE_LINK"), "");
    runtime.Step(0.016f);
    EXPECT_EQ(fetched, 1);
    EXPECT_EQ(config.GetString("GV4_RELEASE_LINK"), "https://example.org/next");
    // COUNT holds a number and not a string, so it is treated like a missing key and the given
    // default comes back.
    EXPECT_EQ(config.GetString("COUNT", "none"), "none");
    EXPECT_EQ(config.GetString("GV4_TRAILER"), "");
}

TEST(Clock, FixedClockGivesTicksLocalTimeAndMonotonicSteps) {
    // 2024-02-29 23:30:00 UTC, local time two hours ahead.
    const int64_t utc = eng::Clock::UnixEpochTicks + int64_t(1709249400) * eng::Clock::TicksPerSecond;
    eng::Clock::SetFixed(utc, 120);
    const double monotonic = eng::Clock::MonotonicSeconds();
    EXPECT_EQ(eng::Clock::UtcTicks(), utc);
    const auto local = eng::Clock::Local();
    // 23:30 plus 120 minutes is 01:30 on the next day, and after 29 February that is 1 March, so
    // day and month both roll over.
    EXPECT_EQ((std::vector<int>{local.year, local.month, local.day, local.hour, local.minute}),
              (std::vector<int>{2024, 3, 1, 1, 30}));
    EXPECT_EQ(local.utcOffsetMinutes, 120);
    eng::Clock::Advance(1.5);
    // A tick is a ten-millionth of a second: 1.5 * 10,000,000 = 15,000,000. Advance moves the
    // monotonic clock by the same span.
    EXPECT_EQ(eng::Clock::UtcTicks() - utc, 15'000'000);
    EXPECT_DOUBLE_EQ(eng::Clock::MonotonicSeconds() - monotonic, 1.5);
    // The fixed time is shared by the whole process, so it is released for the tests that follow.
    eng::Clock::SetSystem();
    EXPECT_FALSE(eng::Clock::IsFixed());
    // Ticks count from 1 January of year 1, which is why UnixEpochTicks is added to the Unix time
    // above.
    const auto year1 = eng::Clock::Split(0);
    EXPECT_EQ((std::vector<int>{year1.year, year1.month, year1.day}), (std::vector<int>{1, 1, 1}));
}

} // namespace
