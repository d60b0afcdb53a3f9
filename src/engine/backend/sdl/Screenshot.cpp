/*
 * Reads the bound frame buffer back as RGBA bytes, turns the rows top first, makes every pixel
 * opaque and encodes the result as PNG.
 */
#include "engine/backend/sdl/Screenshot.h"

#include <cstring>
#include <epoxy/gl.h>
#include <stb_image_write.h>

#include "engine/core/Log.h"

namespace eng {

std::vector<unsigned char> Screenshot::ReadPixels(glm::ivec2 size) {
    const size_t row = static_cast<size_t>(size.x) * 4;
    std::vector<unsigned char> pixels(row * static_cast<size_t>(size.y));
    // Rows must arrive without padding, since the buffer holds exactly width * 4 bytes for each.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL's first row is the bottom one.
    std::vector<unsigned char> swap(row);
    // Rows swap in pairs from the outside in; of 5 rows, 0 and 4 then 1 and 3 change places and
    // row 2 stays.
    for (int y = 0; y < size.y / 2; ++y) {
        unsigned char* top = pixels.data() + y * row;
        unsigned char* bottom = pixels.data() + (size.y - 1 - y) * row;
        std::memcpy(swap.data(), top, row);
        std::memcpy(top, bottom, row);
        std::memcpy(bottom, swap.data(), row);
    }
    for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;  // the window is opaque
    return pixels;
}

bool Screenshot::WriteWindow(const std::string& file, glm::ivec2 size) {
    // Has to run before the buffers are swapped, as the back buffer's content is undefined
    // afterwards.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    const std::vector<unsigned char> pixels = ReadPixels(size);
    if (!stbi_write_png(file.c_str(), size.x, size.y, 4, pixels.data(), size.x * 4)) {
        Log::Error("Screenshot: cannot write " + file);
        return false;
    }
    Log::Info("Screenshot written to " + file);
    return true;
}

} // namespace eng
