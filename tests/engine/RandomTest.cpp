#include <gtest/gtest.h>

#include <regex>
#include <set>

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

TEST(Uuid, VersionFourTextForm) {
    eng::Random rnd(1);
    const std::string id = eng::Uuid::NewV4(rnd);
    EXPECT_TRUE(std::regex_match(id, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")))
        << id;
    EXPECT_NE(eng::Uuid::NewV4(), eng::Uuid::NewV4());
}
