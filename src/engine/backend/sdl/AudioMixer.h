#pragma once
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/backend/sdl/MusicStream.h"

struct Mix_Chunk;

namespace eng {

// The audio device: sound effects through SDL2_mixer's channels, and any number of music streams decoded from
// OGG with stb_vorbis and mixed by us into SDL2_mixer's music hook. Without an audio device it stays silent
// (one warning) and every call is accepted and does nothing.
class AudioMixer {
public:
    // Reads a clip's file bytes; empty when it is missing.
    using FileReader = std::function<std::vector<unsigned char>(const std::string& clip)>;
    using StreamId = int;

    explicit AudioMixer(FileReader reader);
    ~AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    // Opens the device; false (one warning) when there is none.
    bool Open();
    bool IsSilent() const { return !open_; }

    // A playing effect: its channel, and the sound on it (a finished channel is reused for other sounds).
    struct Effect {
        int channel = -1;
        const Mix_Chunk* chunk = nullptr;
    };
    // Plays a sound effect once or looping; an empty Effect when it cannot play.
    Effect PlayEffect(const std::string& clip, float volume, bool loop);
    void StopEffect(const Effect& effect);
    void SetEffectVolume(const Effect& effect, float volume);
    void PauseEffect(const Effect& effect, bool paused);
    bool IsEffectPlaying(const Effect& effect) const;

    // A music stream of an OGG clip, or 0 when the clip is missing or not OGG Vorbis (logged once per clip).
    StreamId OpenStream(const std::string& clip);
    void CloseStream(StreamId stream);
    // Runs `change` on a stream under the mixer's lock; false when there is no such stream.
    bool WithStream(StreamId stream, const std::function<void(MusicStream&)>& change);
    bool IsStreamPlaying(StreamId stream);

private:
    static void MixMusic(void* self, unsigned char* stream, int bytes);
    Mix_Chunk* Chunk(const std::string& clip);

    FileReader reader_;
    bool open_ = false;
    bool audioStarted_ = false;  // SDL's audio subsystem, quit with the mixer
    int rate_ = 44100, channels_ = 2;
    std::unordered_map<std::string, Mix_Chunk*> chunks_;
    std::unordered_map<std::string, bool> badClips_;
    std::mutex lock_;  // guards streams_, which the audio thread mixes
    std::unordered_map<StreamId, std::unique_ptr<MusicStream>> streams_;
    StreamId nextStream_ = 1;
    std::vector<float> mixBuffer_;
};

} // namespace eng
