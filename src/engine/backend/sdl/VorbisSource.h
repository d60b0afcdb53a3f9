#pragma once
#include <memory>
#include <vector>

#include "engine/backend/sdl/MusicStream.h"

struct stb_vorbis;

namespace eng {

// An OGG Vorbis clip decoded with stb_vorbis from its file bytes as it plays.
class VorbisSource final : public SampleSource {
public:
    // Null when the bytes are not OGG Vorbis.
    static std::unique_ptr<VorbisSource> Open(std::vector<unsigned char> bytes);
    ~VorbisSource() override;

    int Channels() const override { return channels_; }
    int Rate() const override { return rate_; }
    int Read(float* out, int frames) override;
    void Rewind() override;

private:
    explicit VorbisSource(std::vector<unsigned char> bytes) : bytes_(std::move(bytes)) {}
    std::vector<unsigned char> bytes_;  // stb_vorbis reads from these while it plays
    stb_vorbis* vorbis_ = nullptr;
    int channels_ = 2, rate_ = 44100;
};

} // namespace eng
