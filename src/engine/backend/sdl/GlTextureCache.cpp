/*
 * Turns picture files into GL textures and keeps them by path. Get returns the kept entry or goes
 * through Load, which takes the pixels from a decode that Prefetch started, or decodes on the
 * spot, and then uploads them. Only Decode runs on workers; the maps are used without a lock and
 * the uploads need the GL context, so the other methods belong on the thread that holds it.
 */
#include "engine/backend/sdl/GlTextureCache.h"

#include <epoxy/gl.h>
#include <stb_image.h>

#include <memory>

#include "engine/backend/sdl/MipChain.h"
#include "engine/core/Log.h"

namespace eng {

GlTextureCache::GlTextureCache(FileReader reader) : reader_(std::move(reader)) {}

GlTextureCache::~GlTextureCache() {
    Clear();
    if (white_) glDeleteTextures(1, &white_);
}

unsigned GlTextureCache::Upload(const unsigned char* rgba, int width, int height, bool mipmaps) {
    return Upload(rgba, width, height, mipmaps ? MipChain::Below(rgba, width, height) : std::vector<MipChain::Level>{},
                  mipmaps);
}

unsigned GlTextureCache::Upload(const unsigned char* rgba, int width, int height,
                                const std::vector<MipChain::Level>& smaller, bool mipmaps) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    // The mipmap filter needs the smaller levels to go down to 1 x 1; with one absent, GL counts
    // the texture as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Pictures are drawn once over their surface: their borders must not bleed in from the opposite side.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    int level = 0;
    for (const MipChain::Level& next : smaller) {
        glTexImage2D(GL_TEXTURE_2D, ++level, GL_RGBA8, next.width, next.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     next.rgba.data());
    }
    return id;
}

unsigned GlTextureCache::White() {
    if (!white_) {
        const unsigned char pixel[4] = {255, 255, 255, 255};
        white_ = Upload(pixel, 1, 1, false);
    }
    return white_;
}

const GlTextureCache::Texture& GlTextureCache::Get(const std::string& path) {
    auto found = textures_.find(path);
    if (found != textures_.end()) return found->second;
    // A failed picture is stored too, as a copy of the placeholder entry, so later calls find it
    // and do not read the file again. The reference stays good while the map grows, until Clear.
    return textures_.emplace(path, Load(path)).first->second;
}

void GlTextureCache::Prefetch(const std::string& path) {
    if (path.empty() || textures_.count(path) || decoding_.count(path)) return;
    // A packaged_task can only be moved. Behind a shared_ptr, the posted lambda can be copied, and
    // the task lives until the worker has run it, even if Clear has dropped its future.
    auto decode = std::make_shared<std::packaged_task<Decoded()>>([this, path] { return Decode(reader_, path); });
    decoding_.emplace(path, decode->get_future());
    decoders_.Post([decode] { (*decode)(); });
}

GlTextureCache::Decoded GlTextureCache::Decode(const FileReader& reader, const std::string& path) {
    Decoded decoded;
    const std::vector<unsigned char> bytes = reader ? reader(path) : std::vector<unsigned char>{};
    decoded.hadBytes = !bytes.empty();
    int channels = 0;
    // The last argument asks for four channels whatever the file holds, so the byte count below is
    // width x height x 4: a 300 x 200 picture gives 240000.
    unsigned char* pixels = bytes.empty() ? nullptr
                                          : stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()),
                                                                  &decoded.width, &decoded.height, &channels, 4);
    if (!pixels) return decoded;
    decoded.rgba.assign(pixels, pixels + static_cast<size_t>(decoded.width) * static_cast<size_t>(decoded.height) * 4);
    stbi_image_free(pixels);
    decoded.smaller = MipChain::Below(decoded.rgba.data(), decoded.width, decoded.height);
    return decoded;
}

GlTextureCache::Texture GlTextureCache::Load(const std::string& path) {
    Decoded decoded;
    if (auto pending = decoding_.find(path); pending != decoding_.end()) {
        // Waits if the worker is still decoding. A future gives its result only once, so its entry
        // is erased right after.
        decoded = pending->second.get();
        decoding_.erase(pending);
    } else {
        decoded = Decode(reader_, path);
    }
    if (decoded.rgba.empty()) {
        // A missing picture was reported by the reader; one that cannot be decoded is reported here.
        if (decoded.hadBytes) Log::Warning("Picture " + path + " cannot be decoded, drawing a placeholder");
        if (!placeholder_.id) {
            // A magenta and grey checker that nobody mistakes for a real picture.
            const unsigned char checker[16] = {255, 0, 255, 255, 96, 96, 96, 255, 96, 96, 96, 255, 255, 0, 255, 255};
            placeholder_ = {Upload(checker, 2, 2, false), {2, 2}, true};
        }
        return placeholder_;
    }
    return {Upload(decoded.rgba.data(), decoded.width, decoded.height, decoded.smaller, true),
            {decoded.width, decoded.height},
            false};
}

void GlTextureCache::Clear() {
    decoding_.clear();  // the pictures still decoding may be of the files before a purge: they are dropped
    for (auto& [path, texture] : textures_) {
        // Entries of failed pictures all carry the placeholder's one id, which is left for the
        // single delete below.
        if (!texture.placeholder && texture.id) glDeleteTextures(1, &texture.id);
    }
    textures_.clear();
    if (placeholder_.id) glDeleteTextures(1, &placeholder_.id);
    // Back to id 0, so the next failed picture uploads the checker again. The white texture is
    // left alone and keeps its id across a purge.
    placeholder_ = {};
}

} // namespace eng
