#pragma once
#include <glm/vec3.hpp>
#include <string>
#include <vector>

// A PNG file read back for checks: RGB colours in 0..1 by pixel.
struct PngPicture {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgba;

    // False when the file is missing or not a picture.
    bool Load(const std::string& file);
    glm::vec3 At(int x, int y) const;
    // The mean colour of a rectangle (left, top, width, height).
    glm::vec3 Mean(int left, int top, int w, int h) const;
    // Pixels whose colour differs from the first pixel.
    int CountDifferentFromCorner() const;
};
