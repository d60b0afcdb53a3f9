/*
 * Decodes an OGG Vorbis clip from memory: Open returns a source only once stb_vorbis has accepted
 * the bytes, and Read and Rewind then move that one decoder through them.
 */
#include "engine/backend/sdl/VorbisSource.h"

#include <algorithm>
#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace eng {

std::unique_ptr<VorbisSource> VorbisSource::Open(std::vector<unsigned char> bytes) {
    auto source = std::unique_ptr<VorbisSource>(new VorbisSource(std::move(bytes)));
    int error = 0;
    source->vorbis_ =
        stb_vorbis_open_memory(source->bytes_.data(), static_cast<int>(source->bytes_.size()), &error, nullptr);
    if (!source->vorbis_) return nullptr;
    const stb_vorbis_info info = stb_vorbis_get_info(source->vorbis_);
    source->channels_ = std::max(1, info.channels);
    source->rate_ = static_cast<int>(info.sample_rate);
    return source;
}

VorbisSource::~VorbisSource() {
    if (vorbis_) stb_vorbis_close(vorbis_);
}

// Returns the frames decoded per channel, 0 at the end; stb_vorbis takes the room in floats, so
// 512 stereo frames pass as 1024.
int VorbisSource::Read(float* out, int frames) {
    return stb_vorbis_get_samples_float_interleaved(vorbis_, channels_, out, frames * channels_);
}

void VorbisSource::Rewind() { stb_vorbis_seek_start(vorbis_); }

} // namespace eng
