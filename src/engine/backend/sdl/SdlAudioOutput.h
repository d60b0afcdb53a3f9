#pragma once
#include <atomic>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioOutput.h"
#include "engine/backend/sdl/AudioMixer.h"

struct SDL_Thread;

namespace eng {

// Makes the sound device follow the engine's audio state: music voices become our mixed OGG streams, effects
// play on SDL2_mixer channels. Pitch is not applied (SDL2_mixer has no pitch control). Without an audio
// device every voice is accepted and stays silent. The device opens on a worker, so the window's first frame
// does not wait for the sound server; until it is open the voices wait (the next frame's state starts them) and
// the one-shots are held.
class SdlAudioOutput final : public AudioOutput {
public:
    SdlAudioOutput();
    ~SdlAudioOutput() override;

    void Apply(const std::vector<VoiceState>& voices, const std::vector<OneShot>& oneShots) override;
    bool IsFinished(uint64_t voiceId, uint32_t playCount) const override;
    // Waits for the device to open.
    bool IsSilent() const;

private:
    struct Playing {
        uint32_t playCount = 0;
        AudioMixer::StreamId stream = 0;  // a music stream, or
        AudioMixer::Effect effect;        // an effect channel
        bool looping = false;
        bool paused = false;
    };
    void Start(const VoiceState& voice, Playing& playing);
    void Stop(Playing& playing);
    void Follow(const VoiceState& voice, Playing& playing);
    // True once the device has opened (or is known to be missing).
    bool DeviceReady() const;

    // Opens the mixer's device on SDL's own thread (SDL frees what it keeps per thread only for its threads).
    static int OpenDevice(void* self);
    // Waits for the opening thread once; its result is the mixer's.
    void JoinOpening() const;

    std::unique_ptr<AudioMixer> mixer_;
    std::atomic<bool> opened_ = false;       // the opening thread is done
    mutable SDL_Thread* opening_ = nullptr;  // until it is joined
    std::vector<OneShot> heldOneShots_;
    std::unordered_map<uint64_t, Playing> playing_;
};

} // namespace eng
