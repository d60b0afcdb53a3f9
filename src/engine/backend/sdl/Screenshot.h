#pragma once
#include <glm/vec2.hpp>
#include <string>
#include <vector>

namespace eng {

// Reads back the window's picture and writes it as a PNG file.
class Screenshot {
public:
    // RGBA rows of the bound read frame buffer, top row first.
    static std::vector<unsigned char> ReadPixels(glm::ivec2 size);
    // Writes the back buffer of the window; false (logged) when the file cannot be written.
    static bool WriteWindow(const std::string& file, glm::ivec2 size);
};

} // namespace eng
