/*
 * Decodes an image file into one row-by-row RGBA buffer and answers colour questions from it, so
 * Load must succeed before a pixel is read.
 */
#include "window/PngPicture.h"

#include <stb_image.h>

bool PngPicture::Load(const std::string& file) {
    int channels = 0;
    unsigned char* pixels = stbi_load(file.c_str(), &width, &height, &channels, 4);
    if (!pixels) return false;
    // Four channels were asked for, so a pixel takes 4 bytes whatever the file holds.
    rgba.assign(pixels, pixels + static_cast<size_t>(width) * height * 4);
    stbi_image_free(pixels);
    return true;
}

glm::vec3 PngPicture::At(int x, int y) const {
    // In a picture 100 wide, pixel (3, 2) starts at byte (2 * 100 + 3) * 4 = 812; x and y must lie
    // inside the picture.
    const unsigned char* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
    return glm::vec3(p[0], p[1], p[2]) / 255.0f;
}

glm::vec3 PngPicture::Mean(int left, int top, int w, int h) const {
    glm::vec3 sum(0.0f);
    for (int y = top; y < top + h; ++y)
        for (int x = left; x < left + w; ++x) sum += At(x, y);
    return sum / static_cast<float>(w * h);
}

int PngPicture::CountDifferentFromCorner() const {
    int count = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) count += At(x, y) != At(0, 0);
    return count;
}
