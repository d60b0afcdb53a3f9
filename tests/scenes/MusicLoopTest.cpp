#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/GVConsts.h"
#include "engine/backend/sdl/MusicStream.h"
#include "engine/backend/sdl/VorbisSource.h"
#include "engine/core/Resources.h"
#include "scenes/MusicTrack.h"

namespace {

using M = GVConsts::Musics;

std::unique_ptr<eng::VorbisSource> OpenTrack(const std::string& name) {
    const auto bytes = eng::Resources::LoadBytes(MusicTrack::ClipOf(name), {".ogg"});
    return eng::VorbisSource::Open(std::vector<unsigned char>(bytes.begin(), bytes.end()));
}

// The first channel of a whole track, decoded as the game decodes it.
std::vector<float> Decode(eng::VorbisSource& source) {
    std::vector<float> mono, chunk(4096 * static_cast<size_t>(source.Channels()));
    while (const int read = source.Read(chunk.data(), 4096))
        for (int i = 0; i < read; ++i) mono.push_back(chunk[static_cast<size_t>(i * source.Channels())]);
    return mono;
}

// Each track, played on by the game's looping stream, steps across its wrap point by no more than it usually
// steps from one sample to the next (the mean step of the whole track), and plays through it: neither its end
// nor its start is silent. A track is a piece of one to two minutes.
TEST(MusicLoop, EveryTrackLoopsWithoutASeam) {
    for (const std::string* name : {&M::MainMenu, &M::EndQuest, &M::GameNormalLoop1, &M::GameNormalLoop2,
                                    &M::GameNormalLoop3, &M::GameCombatLoop1, &M::GameCombatLoop2,
                                    &M::GameCombatLoop3, &M::GameCombatLoop4, &M::GameBoss1, &M::GameBoss2,
                                    &M::GameBoss3, &M::GameBoss4, &M::GameBoss5}) {
        SCOPED_TRACE(*name);
        auto source = OpenTrack(*name);
        ASSERT_TRUE(source);
        const int rate = source->Rate();
        const std::vector<float> track = Decode(*source);
        const double seconds = static_cast<double>(track.size()) / rate;
        EXPECT_GE(seconds, 60.0);
        EXPECT_LE(seconds, 120.0);

        double usual = 0.0, level = 0.0;
        for (size_t i = 1; i < track.size(); ++i) usual += std::fabs(track[i] - track[i - 1]);
        for (float x : track) level += x * x;
        usual /= static_cast<double>(track.size() - 1);
        level = std::sqrt(level / static_cast<double>(track.size()));

        // The stream that plays it, looping, across the wrap point.
        eng::MusicStream stream(OpenTrack(*name));
        stream.Play(true);
        std::vector<float> played(track.size() + 100, 0.0f);
        stream.MixInto(played.data(), static_cast<int>(played.size()), 1, rate);
        const size_t wrap = track.size();
        EXPECT_FLOAT_EQ(played[wrap], track[0]) << "the loop starts again at the first sample";
        EXPECT_LE(std::fabs(played[wrap] - played[wrap - 1]), usual);

        auto rms = [&](size_t from, size_t count) {
            double sum = 0.0;
            for (size_t i = from; i < from + count; ++i) sum += track[i] * track[i];
            return std::sqrt(sum / static_cast<double>(count));
        };
        const size_t tenth = static_cast<size_t>(rate / 10);
        EXPECT_GT(rms(track.size() - tenth, tenth), 0.05 * level) << "silent before the wrap point";
        EXPECT_GT(rms(0, tenth), 0.05 * level) << "silent after the wrap point";
    }
}

} // namespace
