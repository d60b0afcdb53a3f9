/*
 * Hands voice states to SdlAudioOutput and asks by voice id and play count whether a play has
 * ended. Apply takes the whole state each time: a voice that is new or has a higher play count
 * starts, one that is missing stops. Sound runs on in real time between the calls, so the tests
 * wait for an end with Eventually. The clips are short WAV files written on the spot, and an Ogg
 * tone serves for the music streams.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>
#include <fstream>
#include <thread>

#include "engine/backend/sdl/SdlAudioOutput.h"
#include "window/TempFile.h"

// The audio output on SDL's dummy audio driver: a real mixer and real timing, no sound card.
namespace {

// A mono 16-bit WAV file of `seconds` of a quiet tone, written to `file`.
std::filesystem::path WriteWav(const TempFile& temp, float seconds) {
    const auto& file = temp.Path();
    // At 2 bytes a sample, 0.05 s makes 1102 samples and 2204 bytes.
    const uint32_t rate = 22050, samples = static_cast<uint32_t>(rate * seconds), bytes = samples * 2;
    std::ofstream out(file, std::ios::binary);
    // Writes the bytes as they lie in memory, which is the order WAV wants only on a little-endian
    // machine.
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size counts what follows it: 36 bytes of headers and then the samples.
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    // The format chunk: its size of 16, PCM, one channel, the rate, bytes per second, bytes per
    // frame and bits per sample.
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(bytes);
    // A sawtooth from 0 to 1960 that repeats every 50 samples, which is 441 Hz at this rate.
    for (uint32_t i = 0; i < samples; ++i) u16(static_cast<uint16_t>((i % 50) * 40));
    // The stream closes as the function returns, so the file is complete before the caller plays
    // it.
    return file;
}

eng::VoiceState Voice(uint64_t id, const std::filesystem::path& file, bool looping) {
    eng::VoiceState voice;
    voice.Id = id;
    voice.Clip = file.stem().string();
    voice.File = file;
    voice.IsPlaying = true;
    voice.IsLooping = looping;
    voice.PlayCount = 1;
    return voice;
}

// Polls for up to two seconds of real time.
template <class F>
bool Eventually(F done) {
    for (int i = 0; i < 200; ++i) {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // One last look after the final sleep, so that a condition met during it still counts.
    return done();
}

class SdlAudioOutputTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SDL reads the variable when it starts its audio, so it must be set before the output is
        // made.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        output = std::make_unique<eng::SdlAudioOutput>();
        if (output->IsSilent()) GTEST_SKIP() << "SDL's dummy audio driver is not available";
    }
    std::unique_ptr<eng::SdlAudioOutput> output;
};

TEST_F(SdlAudioOutputTest, ASoundEndsAndReplaysWhenItsPlayCountGrows) {
    const TempFile wav("deepward-short.wav");
    auto voice = Voice(1, WriteWav(wav, 0.05f), false);
    output->Apply({voice}, {});
    EXPECT_FALSE(output->IsFinished(1, 1));
    EXPECT_TRUE(Eventually([&] { return output->IsFinished(1, 1); }));
    // The same id with a higher count is a new play. From then on the old count gets false
    // although that play did end, so a caller must ask with the count it last sent.
    voice.PlayCount = 2;
    output->Apply({voice}, {});
    EXPECT_FALSE(output->IsFinished(1, 2));
    EXPECT_FALSE(output->IsFinished(1, 1)) << "an old play count is not this play";
}

TEST_F(SdlAudioOutputTest, ASoundAskedForWhileTheDeviceOpensPlaysOnceItIsOpen) {
    const TempFile wav("deepward-early.wav");
    const auto voice = Voice(6, WriteWav(wav, 0.05f), false);
    output.reset();  // one output at a time, as in the game
    // A new output's device opens on a worker; the engine sends the whole state every frame meanwhile.
    eng::SdlAudioOutput early;
    early.Apply({voice}, {{"early", voice.File, 1.0f, 1.0f}});
    EXPECT_TRUE(Eventually([&] {
        // Sending the same id and count again must not start the sound over: restarted every 10
        // ms, a clip of 50 ms would never end.
        early.Apply({voice}, {});
        return early.IsFinished(6, 1);
    }));
}

TEST_F(SdlAudioOutputTest, LoopingAndPausedSoundsKeepPlayingUntilTheyLeaveTheState) {
    const TempFile wav("deepward-loop.wav");
    auto voice = Voice(2, WriteWav(wav, 0.05f), true);
    output->Apply({voice}, {});
    // Three times the length of the clip, so a sound that did not loop would be over by now.
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    EXPECT_FALSE(output->IsFinished(2, 1));
    voice.IsPaused = true;
    output->Apply({voice}, {});
    EXPECT_FALSE(output->IsFinished(2, 1));
    output->Apply({}, {});  // gone from the state: stopped and forgotten
    // A voice the output no longer knows is not reported as finished, so false alone does not mean
    // that it still plays.
    EXPECT_FALSE(output->IsFinished(2, 1));
}

TEST_F(SdlAudioOutputTest, MissingOrBrokenClipsPlayNothingAndNeverFail) {
    const TempFile brokenFile("deepward-broken.ogg");
    const auto& broken = brokenFile.Path();
    std::ofstream(broken) << "not a sound";
    auto music = Voice(3, broken, true);
    music.IsMusic = true;
    auto missing = Voice(4, "", false);
    output->Apply({music, missing}, {{"Sounds/Sfx/none", broken, 1.0f, 1.0f}});
    // The same voices once more: a clip that could not be played must also do no harm when the
    // state is repeated.
    output->Apply({music, missing}, {});
    // A music clip that is WAV plays as an effect.
    const TempFile wav("deepward-music.wav");
    auto wavMusic = Voice(5, WriteWav(wav, 0.05f), false);
    wavMusic.IsMusic = true;
    output->Apply({wavMusic}, {});
    EXPECT_TRUE(Eventually([&] { return output->IsFinished(5, 1); }));
}

TEST_F(SdlAudioOutputTest, FourMusicStreamsPlayAtOnceAndEndOrLoop) {
    const std::filesystem::path tone = std::string(DEEPWARD_TEST_DIR) + "/fixtures/tone.ogg";  // 0.3 s
    std::vector<eng::VoiceState> voices;
    for (uint64_t id = 10; id < 14; ++id) {
        // Ids 10 to 12 play once and 13 loops.
        voices.push_back(Voice(id, tone, id == 13));
        voices.back().IsMusic = true;
    }
    output->Apply(voices, {});
    for (uint64_t id = 10; id < 14; ++id) EXPECT_FALSE(output->IsFinished(id, 1)) << id;
    EXPECT_TRUE(Eventually([&] { return output->IsFinished(10, 1) && output->IsFinished(12, 1); }));
    // All four have the same length, so by now this one would have ended too if it did not loop.
    EXPECT_FALSE(output->IsFinished(13, 1)) << "the looping one goes on";
}

} // namespace
