// Many seeds through the whole generator: every level handed out must be playable.
#include <gtest/gtest.h>

#include <sstream>

#include "generator/GenerateCommand.h"
#include "generator/GeneratedLevelCheck.h"
#include "generator/GeneratorDefaults.h"
#include "generator/GeneratorEngine.h"
#include "generator/GeneratorRunner.h"
#include "generator/GeneratorTextDump.h"
#include "generator/SeededGeneratorRandom.h"

namespace {

// Runs the generator over long runs of consecutive seeds and checks two things on each result:
// that generation reports success, and that GeneratedLevelCheck finds no faults in the map.
// Options start from DefaultOptions, a test changes the fields it is about, and the same seed then
// goes to GeneratorRunner::Generate, so the seed in a failure message is enough to repeat the
// case. The last two tests cover the other side: options that cannot give a level, and equal
// output for equal seeds.
constexpr uint32_t SEEDS = 2000;

// The seed drives the random source that fills in the defaults, so the options themselves vary
// from seed to seed but are the same on each call with one seed. The map limits are set after the
// defaults so that 59 is what remains.
GeneratorOptions DefaultOptions(uint32_t seed) {
    GeneratorOptions options;
    SeededGeneratorRandom random(seed);
    GeneratorDefaults::InitDefaultGeneratorOptions(options, random);
    options.MaxRow = options.MaxCol = 59;
    return options;
}

// Takes a function rather than fixed options because the options depend on the seed. The ASSERT
// macros leave only this helper, at the first bad seed, which also skips the regeneration check at
// the end; a caller that loops goes on with its next case.
void ExpectEveryLevelPlayable(const std::function<GeneratorOptions(uint32_t)>& optionsOf) {
    int regenerated = 0;
    for (uint32_t seed = 0; seed < SEEDS; ++seed) {
        const GeneratorResult result = GeneratorRunner::Generate(optionsOf(seed), seed);
        ASSERT_TRUE(result.Succeeded) << "seed " << seed << ": " << result.Error;
        const auto faults = GeneratedLevelCheck::Faults(result.MapItems);
        // The streamed message is evaluated only when the assertion fails, so front() is not
        // reached on an empty list.
        ASSERT_TRUE(faults.empty()) << "seed " << seed << ": " << faults.front() << "\n"
                                    << GeneratorTextDump::ToText(result.MapItems);
        // Attempts includes the first try, so a level accepted at once adds 0 and one accepted on
        // the third try adds 2. Over 2000 seeds the sum must stay below 100.
        regenerated += result.Attempts - 1;
    }
    // Regeneration is the exception, not the way levels are made.
    EXPECT_LT(regenerated, static_cast<int>(SEEDS / 20));
}

}  // namespace

TEST(GeneratorSweep, DefaultOptionsGivePlayableLevels) { ExpectEveryLevelPlayable(DefaultOptions); }

TEST(GeneratorSweep, BothEndsOfTheDefaultRoomsRangeGivePlayableLevels) {
    for (const int rooms : {9, 16}) {
        SCOPED_TRACE(rooms);
        // The room count replaces the default after DefaultOptions has run, and 2000 seeds are
        // tried for each of the two counts.
        ExpectEveryLevelPlayable([rooms](uint32_t seed) {
            GeneratorOptions options = DefaultOptions(seed);
            options.RoomsCount = rooms;
            return options;
        });
    }
}

TEST(GeneratorSweep, SeparatedHeroesBossesDifficultiesAndEnemyListsGivePlayableLevels) {
    struct Variant {
        bool separate2, separate4;
        int difficulty;
        std::vector<std::string> enemies;
    };
    const std::vector<Variant> variants = {
        {true, false, 0, {}}, {false, true, 2, {}}, {true, true, 1, {"ogre", "goblin_archer"}},
        {false, false, 2, {"daemon"}}, {false, false, -1, {"no_such_enemy"}},
    };
    for (const Variant& v : variants) {
        // The two flags print as digits, so the first variant reads "10 difficulty 0"; that tells
        // all five variants apart without listing their enemies.
        SCOPED_TRACE(::testing::Message() << v.separate2 << v.separate4 << " difficulty " << v.difficulty);
        for (uint32_t seed = 0; seed < 300; ++seed) {
            GeneratorOptions options = DefaultOptions(seed);
            options.SeparateHeroes2 = v.separate2;
            options.SeparateHeroes4 = v.separate4;
            options.DifficultyLevel = v.difficulty;
            options.AllowedEnemiesTypes = v.enemies;
            options.BossEnemyType = "chaos_lord";
            const GeneratorResult result = GeneratorRunner::Generate(options, seed);
            ASSERT_TRUE(result.Succeeded) << "seed " << seed << ": " << result.Error;
            ASSERT_TRUE(GeneratedLevelCheck::Faults(result.MapItems).empty()) << "seed " << seed;
        }
    }
}

TEST(GeneratorSweep, TooFewRoomsGiveAnErrorNeverABrokenLevel) {
    for (uint32_t seed = 0; seed < 200; ++seed) {
        GeneratorOptions options = DefaultOptions(seed);
        options.RoomsCount = 0;  // the first room alone cannot hold both the starts and the exit
        const GeneratorResult none = GeneratorRunner::Generate(options, seed);
        ASSERT_FALSE(none.Succeeded);
        EXPECT_TRUE(none.MapItems.empty());
        // An impossible request uses up the first try and all the regenerations before the error
        // comes back.
        EXPECT_EQ(none.Attempts, GeneratorRunner::MAX_REGENERATIONS + 1);
        EXPECT_NE(none.Error.find("exits instead of one"), std::string::npos) << none.Error;

        // With one room the outcome depends on the seed, so both are accepted: a success must be
        // free of faults and a failure must carry no map items.
        options.RoomsCount = 1;
        const GeneratorResult one = GeneratorRunner::Generate(options, seed);
        if (one.Succeeded) EXPECT_TRUE(GeneratedLevelCheck::Faults(one.MapItems).empty()) << "seed " << seed;
        else EXPECT_TRUE(one.MapItems.empty());
    }
}

TEST(GeneratorSweep, SameSeedSameLevel) {
    // The last seed is above 2147483647, the largest signed 32-bit value, so a seed that passed
    // through a signed int would print as negative and miss the expected heading.
    for (const uint32_t seed : {0u, 1u, 77u, 4000000000u}) {
        std::ostringstream first, second;
        EXPECT_EQ(RunGenerateCommand(seed, first), 0);
        EXPECT_EQ(RunGenerateCommand(seed, second), 0);
        EXPECT_EQ(first.str(), second.str());
        EXPECT_TRUE(first.str().starts_with("seed " + std::to_string(seed) + ", level seed ")) << first.str();
    }
    std::ostringstream a, b;
    RunGenerateCommand(10, a);
    RunGenerateCommand(11, b);
    EXPECT_NE(a.str(), b.str());
}
