/*
 * Shrinks an RGBA8 picture step by step with a box filter: Below calls Half on the picture, then
 * on each result, until both sides are one pixel.
 */
#include "engine/backend/sdl/MipChain.h"

#include <algorithm>
#include <cstddef>

namespace eng {

MipChain::Level MipChain::Half(const unsigned char* rgba, int width, int height) {
    Level level;
    level.width = std::max(1, width / 2);
    level.height = std::max(1, height / 2);
    level.rgba.resize(static_cast<size_t>(level.width) * static_cast<size_t>(level.height) * 4);
    unsigned char* out = level.rgba.data();
    for (int y = 0; y < level.height; ++y) {
        // The source rows and columns this pixel covers: two each, three at the end of an odd side.
        const int y0 = y * height / level.height, y1 = std::max(y0 + 1, (y + 1) * height / level.height);
        for (int x = 0; x < level.width; ++x) {
            const int x0 = x * width / level.width, x1 = std::max(x0 + 1, (x + 1) * width / level.width);
            unsigned sum[4] = {0, 0, 0, 0};
            for (int sy = y0; sy < y1; ++sy) {
                const unsigned char* row = rgba + (static_cast<size_t>(sy) * static_cast<size_t>(width) + x0) * 4;
                for (int sx = x0; sx < x1; ++sx, row += 4) {
                    for (int c = 0; c < 4; ++c) sum[c] += row[c];
                }
            }
            const unsigned count = static_cast<unsigned>((x1 - x0) * (y1 - y0));
            // Adding half the count rounds to nearest instead of down: a sum of 10 over 4 pixels
            // gives 3, not 2.
            for (int c = 0; c < 4; ++c) *out++ = static_cast<unsigned char>((sum[c] + count / 2) / count);
        }
    }
    return level;
}

std::vector<MipChain::Level> MipChain::Below(const unsigned char* rgba, int width, int height) {
    std::vector<Level> levels;
    while (width > 1 || height > 1) {
        levels.push_back(Half(rgba, width, height));
        // This points into the newest level, and Half has finished reading it before push_back may
        // move the levels.
        rgba = levels.back().rgba.data();
        width = levels.back().width;
        height = levels.back().height;
    }
    return levels;
}

} // namespace eng
