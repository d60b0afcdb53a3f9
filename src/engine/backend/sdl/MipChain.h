#pragma once
#include <vector>

namespace eng {

// The smaller pictures of a texture's mipmaps, each half the size of the one before (rounded down, at least one
// pixel), every pixel the average of the pixels it covers. Made on the CPU: software OpenGL's own mipmap
// generation compiles a drawing program for it first, which costs a tenth of a second at the game's start.
class MipChain {
public:
    struct Level {
        int width = 0, height = 0;
        std::vector<unsigned char> rgba;
    };

    // The levels below an RGBA8 picture of width x height, down to 1 x 1; none for a 1 x 1 picture.
    static std::vector<Level> Below(const unsigned char* rgba, int width, int height);
    // The next level down of an RGBA8 picture of width x height.
    static Level Half(const unsigned char* rgba, int width, int height);
};

} // namespace eng
