#pragma once
#include <functional>
#include <future>
#include <glm/vec2.hpp>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/backend/sdl/MipChain.h"
#include "engine/platform/WorkerPool.h"

namespace eng {

// GL textures of pictures by resource path, decoded with stb_image on first use (or ahead of it on a few
// workers of its own, when prefetched). A picture that is missing or cannot be decoded gets the placeholder texture (and one logged
// warning); it is not tried again.
class GlTextureCache {
public:
    // Reads a picture's file bytes by resource path; empty (having warned) when there is no such picture. Called
    // on workers for prefetched pictures.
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
    // Starts decoding a picture that is not loaded yet on a worker, so that its Get only uploads it: the new
    // pictures of a frame decode side by side, a few at a time.
    void Prefetch(const std::string& path);
    // A 1 x 1 white texture, bound where a material has no picture.
    unsigned White();
    // Frees every texture; they load again on use (asset-cache purges).
    void Clear();

    // Uploads RGBA8 pixels into a new texture with linear filtering and mipmaps.
    static unsigned Upload(const unsigned char* rgba, int width, int height, bool mipmaps);

private:
    // A picture's pixels and smaller mipmap levels, or no pixels when it is missing or cannot be decoded.
    struct Decoded {
        std::vector<unsigned char> rgba;
        int width = 0, height = 0;
        bool hadBytes = false;
        std::vector<MipChain::Level> smaller;
    };
    // Reads and decodes a picture; touches no GL and no member but the reader, so it runs on any thread.
    static Decoded Decode(const FileReader& reader, const std::string& path);
    static unsigned Upload(const unsigned char* rgba, int width, int height,
                           const std::vector<MipChain::Level>& smaller, bool mipmaps);
    Texture Load(const std::string& path);
    FileReader reader_;
    std::unordered_map<std::string, Texture> textures_;
    std::unordered_map<std::string, std::future<Decoded>> decoding_;
    Texture placeholder_;
    unsigned white_ = 0;
    // Last, so that it goes first: its jobs read the reader.
    WorkerPool decoders_{WorkerPool::HalfTheCores(4)};
};

} // namespace eng
