#pragma once
#include <memory>
#include <unordered_map>

#include "engine/audio/AudioOutput.h"
#include "engine/backend/sdl/AudioMixer.h"

namespace eng {

// Makes the sound device follow the engine's audio state: music voices become our mixed OGG streams, effects
// play on SDL2_mixer channels. Pitch is not applied (SDL2_mixer has no pitch control). Without an audio
// device every voice is accepted and stays silent.
class SdlAudioOutput final : public AudioOutput {
public:
    SdlAudioOutput();
    ~SdlAudioOutput() override;

    void Apply(const std::vector<VoiceState>& voices, const std::vector<OneShot>& oneShots) override;
    bool IsFinished(uint64_t voiceId, uint32_t playCount) const override;
    bool IsSilent() const { return mixer_->IsSilent(); }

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

    std::unique_ptr<AudioMixer> mixer_;
    std::unordered_map<uint64_t, Playing> playing_;
};

} // namespace eng
