/*
 * Decodes a short Ogg tone with VorbisSource, first alone and then inside a MusicStream that mixes
 * it at another rate, and checks length, loudness and rewinding. Tone reads the file into memory,
 * Open takes those bytes and gives nothing when it cannot use them, and ReadAll runs a source to
 * its end, so Rewind must come before a second reading.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "engine/backend/sdl/MusicStream.h"
#include "engine/backend/sdl/VorbisSource.h"

namespace {

// fixtures/tone.ogg: 0.3 s of stereo at 22050 Hz, 440 Hz on the left and 660 Hz on the right, peak 8000/32768.
std::vector<unsigned char> Tone() {
    std::ifstream in(std::string(DEEPWARD_TEST_DIR) + "/fixtures/tone.ogg", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<float> ReadAll(eng::SampleSource& source) {
    std::vector<float> all, chunk(1024 * source.Channels());
    // Read returns frames and not floats, and 0 at the end. The last block may be short, so only
    // the filled part of the chunk is copied.
    while (int frames = source.Read(chunk.data(), 1024))
        all.insert(all.end(), chunk.begin(), chunk.begin() + frames * source.Channels());
    return all;
}

TEST(VorbisSource, DecodesAnOggClipAndStartsAgainOnRewind) {
    auto source = eng::VorbisSource::Open(Tone());
    ASSERT_TRUE(source);
    EXPECT_EQ(source->Channels(), 2);
    EXPECT_EQ(source->Rate(), 22050);
    const auto first = ReadAll(*source);
    // The samples of both channels are interleaved, so half the size is the number of frames:
    // about 6615.
    EXPECT_NEAR(first.size() / 2.0, 0.3 * 22050, 64);
    float peak = 0.0f;
    for (float s : first) peak = std::max(peak, std::abs(s));
    // Vorbis is lossy, so the peak of about 0.244 is met only roughly.
    EXPECT_NEAR(peak, 8000.0f / 32768.0f, 0.05f);
    source->Rewind();
    const auto again = ReadAll(*source);
    ASSERT_EQ(again.size(), first.size());
    EXPECT_EQ(std::vector<float>(again.begin(), again.begin() + 200),
              std::vector<float>(first.begin(), first.begin() + 200));
}

TEST(VorbisSource, RefusesWhatIsNotOggVorbis) {
    EXPECT_FALSE(eng::VorbisSource::Open({}));
    // These bytes begin with the mark of an Ogg page, so looking at the first four alone would not
    // be enough to refuse them.
    EXPECT_FALSE(eng::VorbisSource::Open({'O', 'g', 'g', 'S', 0, 1, 2, 3}));
}

TEST(VorbisSource, AStreamOfItPlaysAtTheOutputRateForItsLength) {
    eng::MusicStream stream(eng::VorbisSource::Open(Tone()));
    stream.Play(false);
    std::vector<float> out(44100 * 2, 0.0f);  // one second of stereo at 44.1 kHz
    stream.MixInto(out.data(), 44100, 2, 44100);
    EXPECT_FALSE(stream.IsPlaying());
    // Sound for 0.3 s, silence after.
    int lastSound = 0;
    for (int frame = 0; frame < 44100; ++frame) {
        if (std::abs(out[frame * 2]) > 0.01f) lastSound = frame;
    }
    // About frame 13230; samples passed on without converting the rate would already end near
    // 6615.
    EXPECT_NEAR(lastSound, 0.3 * 44100, 200);
}

} // namespace
