#include <gtest/gtest.h>

#include <vector>

#include "engine/backend/sdl/MipChain.h"

namespace {

using Bytes = std::vector<unsigned char>;

// A picture of width x height whose pixel n is (n, 2n, 255 - n, alpha).
Bytes Ramp(int width, int height, unsigned char alpha = 255) {
    Bytes rgba;
    for (int n = 0; n < width * height; ++n) {
        rgba.insert(rgba.end(), {static_cast<unsigned char>(n), static_cast<unsigned char>(2 * n),
                                 static_cast<unsigned char>(255 - n), alpha});
    }
    return rgba;
}

TEST(MipChain, EachLevelHalvesDownToOnePixel) {
    struct Case {
        int width, height;
        std::vector<std::pair<int, int>> sizes;
    };
    for (const Case& c : std::vector<Case>{{1, 1, {}},
                                           {2, 2, {{1, 1}}},
                                           {8, 2, {{4, 1}, {2, 1}, {1, 1}}},
                                           {5, 3, {{2, 1}, {1, 1}}},
                                           {1, 4, {{1, 2}, {1, 1}}}}) {
        const Bytes picture = Ramp(c.width, c.height);
        const auto levels = eng::MipChain::Below(picture.data(), c.width, c.height);
        std::vector<std::pair<int, int>> sizes;
        for (const auto& level : levels) {
            sizes.emplace_back(level.width, level.height);
            EXPECT_EQ(level.rgba.size(), static_cast<size_t>(level.width * level.height * 4));
        }
        EXPECT_EQ(sizes, c.sizes) << c.width << " x " << c.height;
    }
}

TEST(MipChain, APixelIsTheRoundedAverageOfThePixelsItCovers) {
    // 2 x 2: pixels 0..3, so red averages 1.5 (rounds to 2), green 3, blue 253.5 (rounds to 254).
    const Bytes square = Ramp(2, 2, 100);
    EXPECT_EQ(eng::MipChain::Half(square.data(), 2, 2).rgba, (Bytes{2, 3, 254, 100}));
    // An odd side: the last pixel of the half takes the three columns left, none is dropped.
    const Bytes row = Ramp(5, 1);
    const auto half = eng::MipChain::Half(row.data(), 5, 1);
    ASSERT_EQ(half.width, 2);
    EXPECT_EQ(half.rgba, (Bytes{1, 1, 255, 255, 3, 6, 252, 255}));  // (0,1) -> 0.5, 1, 254.5; (2,3,4) -> 3, 6, 252
}

} // namespace
