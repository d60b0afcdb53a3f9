/*
 * Plays made-up sources through a music stream and compares the mixed samples with values worked
 * out by hand. A source either counts its frames, so that a sample tells its own position, or
 * holds a constant, so that the output shows the volume alone. Stream time moves on only as frames
 * are mixed, so pauses and fades are tested without a clock or an audio device.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/backend/sdl/MusicStream.h"

namespace {

// A mono source whose frame n holds the value n (or a constant), `length` frames long.
class RampSource final : public eng::SampleSource {
public:
    // A negative constant, the default, selects the ramp; zero or more is given out for every
    // frame.
    RampSource(int length, int rate, float constant = -1.0f) : length_(length), rate_(rate), constant_(constant) {}
    int Channels() const override { return 1; }
    int Rate() const override { return rate_; }
    int Read(float* out, int frames) override {
        int n = 0;
        // The position lasts from one read to the next. Near the end fewer frames than asked are
        // returned, and 0 once the source is used up.
        for (; n < frames && next_ < length_; ++n, ++next_) out[n] = constant_ >= 0.0f ? constant_ : float(next_);
        return n;
    }
    void Rewind() override { next_ = 0; }

private:
    int length_, rate_, next_ = 0;
    float constant_;
};

std::vector<float> Mix(eng::MusicStream& stream, int frames, int channels = 1, int rate = 100) {
    // Starts from silence because the stream adds to what the buffer already holds.
    std::vector<float> out(static_cast<size_t>(frames * channels), 0.0f);
    stream.MixInto(out.data(), frames, channels, rate);
    return out;
}

TEST(MusicStream, PlaysItsSamplesAtTheVolumeAndEnds) {
    eng::MusicStream stream(std::make_unique<RampSource>(10, 100));
    stream.Play(false);
    stream.SetVolume(0.5f);
    // Asks for 20 frames of a source with 10; frame 4 holds 4, which at volume 0.5 comes out as 2.
    const auto out = Mix(stream, 20);
    EXPECT_FLOAT_EQ(out[0], 0.0f);
    EXPECT_FLOAT_EQ(out[4], 2.0f);
    EXPECT_FLOAT_EQ(out[8], 4.0f);
    EXPECT_FLOAT_EQ(out[15], 0.0f);  // past the end: silence
    EXPECT_FALSE(stream.IsPlaying());
}

TEST(MusicStream, LoopingStartsAgainAtTheEnd) {
    eng::MusicStream stream(std::make_unique<RampSource>(4, 100));
    stream.Play(true);
    const auto out = Mix(stream, 10);
    EXPECT_EQ(out, (std::vector<float>{0, 1, 2, 3, 0, 1, 2, 3, 0, 1}));
    EXPECT_TRUE(stream.IsPlaying());
}

TEST(MusicStream, ResamplesToTheOutputRateAndFillsEveryChannel) {
    eng::MusicStream stream(std::make_unique<RampSource>(100, 50));
    stream.Play(false);
    // At 50 frames a second played at 100, each output frame moves half a source frame, so values
    // between neighbours are interpolated: 0, 0.5, 1, 1.5, each written to both channels.
    const auto out = Mix(stream, 4, 2, 100);
    EXPECT_EQ(out, (std::vector<float>{0, 0, 0.5f, 0.5f, 1, 1, 1.5f, 1.5f}));
}

TEST(MusicStream, PauseHoldsThePlaceAndResumeGoesOn) {
    eng::MusicStream stream(std::make_unique<RampSource>(100, 100));
    stream.Play(false);
    Mix(stream, 3);
    stream.Pause();
    // Silence while paused must not use up the source: three frames were played, so the next value
    // after resuming is 3.
    EXPECT_EQ(Mix(stream, 2), (std::vector<float>{0, 0}));
    stream.Resume();
    EXPECT_EQ(Mix(stream, 2), (std::vector<float>{3, 4}));
}

TEST(MusicStream, FadeMovesTheVolumeOverPlayedTimeAndMayStop) {
    eng::MusicStream stream(std::make_unique<RampSource>(1000, 100, 1.0f));
    stream.Play(true);
    stream.FadeTo(0.0f, 1.0f, true);  // 100 output frames
    const auto out = Mix(stream, 50);
    EXPECT_NEAR(out[49], 0.5f, 0.02f);
    EXPECT_GT(out[10], out[40]);
    EXPECT_TRUE(stream.IsPlaying());
    // Brings the total to 110 frames, past the 100 of the fade. The source loops, so it is the
    // fade that stops the stream.
    Mix(stream, 60);
    EXPECT_FALSE(stream.IsPlaying());
    EXPECT_FLOAT_EQ(stream.Volume(), 0.0f);

    // A new volume cancels a running fade.
    stream.Play(true);
    stream.SetVolume(0.2f);
    stream.FadeTo(1.0f, 1.0f, false);
    stream.SetVolume(0.3f);
    // A fade still running from 0.2 to 1 would be near 0.44 after 30 frames.
    EXPECT_FLOAT_EQ(Mix(stream, 30)[29], 0.3f);
}

TEST(MusicStream, SeveralStreamsAddUp) {
    std::vector<std::unique_ptr<eng::MusicStream>> streams;
    for (int i = 0; i < 4; ++i) {
        streams.push_back(std::make_unique<eng::MusicStream>(std::make_unique<RampSource>(100, 100, 0.1f)));
        streams.back()->Play(true);
    }
    // Three playing streams of 0.1 make 0.3; the paused one adds nothing and leaves the others'
    // sum alone.
    streams[3]->Pause();
    std::vector<float> out(8, 0.0f);
    for (auto& stream : streams) stream->MixInto(out.data(), 8, 1, 100);
    EXPECT_NEAR(out[5], 0.3f, 1e-6f);
}

} // namespace
