#pragma once
#include <functional>
#include <glm/vec2.hpp>
#include <string>
#include <unordered_map>
#include <vector>

namespace eng {

// GL textures of pictures by resource path, decoded with stb_image on first use. A picture that is missing or
// cannot be decoded gets the placeholder texture (and one logged warning); it is not tried again.
class GlTextureCache {
public:
    // Reads a picture's file bytes by resource path; empty (having warned) when there is no such picture.
    using FileReader = std::function<std::vector<unsigned char>(const std::string& path)>;

    struct Texture {
        unsigned id = 0;
        glm::ivec2 size{0, 0};
        bool placeholder = false;
    };

    explicit GlTextureCache(FileReader reader);
    ~GlTextureCache();
    GlTextureCache(const GlTextureCache&) = delete;
    GlTextureCache& operator=(const GlTextureCache&) = delete;

    const Texture& Get(const std::string& path);
    // A 1 x 1 white texture, bound where a material has no picture.
    unsigned White();
    // Frees every texture; they load again on use (asset-cache purges).
    void Clear();

    // Uploads RGBA8 pixels into a new texture with linear filtering and mipmaps.
    static unsigned Upload(const unsigned char* rgba, int width, int height, bool mipmaps);

private:
    Texture Load(const std::string& path);
    FileReader reader_;
    std::unordered_map<std::string, Texture> textures_;
    Texture placeholder_;
    unsigned white_ = 0;
};

} // namespace eng
