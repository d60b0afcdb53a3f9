#include <gtest/gtest.h>

#include <random>
#include <regex>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/Random.h"

TEST(Random, IntegerRangeStaysInsideAndCoversIt) {
    eng::Random rnd(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = rnd.Range(1, 7);
        ASSERT_GE(v, 1);
        ASSERT_LT(v, 7);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 6u);
    EXPECT_EQ(rnd.Range(5, 5), 5);
    EXPECT_EQ(rnd.Range(5, 2), 5);
}

TEST(Random, SameSeedSameSequence) {
    eng::Random a(42), b(42);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(a.Range(0, 1000), b.Range(0, 1000));
}

// The stream is the standard mt19937's, over several refills of its state, whatever the seed.
TEST(Random, DrawsAreThoseOfTheStandardMersenneTwister) {
    for (uint32_t seed : {1u, 5489u, 0xFFFFFFFFu}) {
        eng::Random rnd(seed);
        std::mt19937 standard(seed);
        for (int i = 0; i < 2000; ++i) ASSERT_EQ(rnd.NextUInt32(), standard()) << "seed " << seed << ", draw " << i;
        rnd.Seed(seed + 1);
        standard.seed(seed + 1);
        ASSERT_EQ(rnd.NextUInt32(), standard()) << "seed " << seed + 1;
    }
}

// A batch of draws is the very numbers one call after another gives, across refills of the source; an empty range
// draws nothing, as a single call does.
TEST(Random, BatchOfDrawsIsTheDrawsOneByOne) {
    eng::Random batch(3), single(3);
    std::vector<int> drawn(1500);
    for (const auto& [low, high] : {std::pair{1, 7}, std::pair{-5, 1000}, std::pair{4, 4}}) {
        batch.Ranges(low, high, drawn);
        for (std::size_t i = 0; i < drawn.size(); ++i)
            ASSERT_EQ(drawn[i], single.Range(low, high)) << low << ".." << high << " #" << i;
    }
    EXPECT_EQ(batch.NextUInt32(), single.NextUInt32());
}

TEST(Uuid, VersionFourTextForm) {
    eng::Random rnd(1);
    const std::regex form("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    for (const std::string& id : {eng::Uuid::NewV4(rnd), eng::Uuid::NewV4(), eng::Uuid::NewSecretV4()})
        EXPECT_TRUE(std::regex_match(id, form)) << id;
    EXPECT_NE(eng::Uuid::NewV4(), eng::Uuid::NewV4());
    EXPECT_NE(eng::Uuid::NewSecretV4(), eng::Uuid::NewSecretV4());
}

// Pins the mapping of draws to ranges: saved games and replays depend on it never changing.
TEST(Random, GoldenFirstTwentyDrawsOfSeedOne) {
    const int ints[20] = {41, 99, 72, 93, 0, 12, 30, 99, 14, 23, 9, 39, 18, 38, 34, 66, 39, 93, 53, 84};
    const float values[20] = {0.41702199f,  0.997184753f, 0.720324457f, 0.932557344f, 0.000114321709f,
                              0.128124416f, 0.30233252f,  0.999040484f, 0.146755874f, 0.236088932f,
                              0.092338562f, 0.396580696f, 0.186260164f, 0.387910724f, 0.34556067f,
                              0.669745982f, 0.396767437f, 0.935539067f, 0.53881669f,  0.846310914f};
    const float floats[20] = {-0.829779625f, 4.97184849f,  2.20324516f,  4.32557487f,  -4.99885654f,
                              -3.71875572f,  -1.97667456f, 4.99040604f,  -3.53244114f, -2.63911033f,
                              -4.07661438f,  -1.03419256f, -3.13739824f, -1.12089205f, -1.54439306f,
                              1.69746017f,   -1.03232503f, 4.3553915f,   0.388167381f, 3.46310997f};
    eng::Random a(1), b(1), c(1);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(a.Range(0, 100), ints[i]) << i;
        EXPECT_FLOAT_EQ(b.Value(), values[i]) << i;
        EXPECT_FLOAT_EQ(c.Range(-5.0f, 5.0f), floats[i]) << i;
    }
}

TEST(Random, LooksSourceIsSeparateAndRepeatsWithTheGameSeed) {
    eng::Random::SeedLooks(7);
    const int first = eng::Random::Looks().Range(0, 1'000'000);
    const std::string id = eng::Uuid::NewV4();
    eng::Random::SeedLooks(7);
    EXPECT_EQ(eng::Random::Looks().Range(0, 1'000'000), first);
    // Ids never repeat with the seed: two seeded games in one data folder would overwrite each other's save.
    EXPECT_NE(eng::Uuid::NewV4(), id);
    eng::Random rules(7);
    eng::Random::SeedLooks(7);
    // Same seed, different stream: a looks draw never shifts the rules' sequence.
    int same = 0;
    for (int i = 0; i < 20; ++i) same += rules.Range(0, 1'000'000) == eng::Random::Looks().Range(0, 1'000'000);
    EXPECT_LT(same, 3);
}
