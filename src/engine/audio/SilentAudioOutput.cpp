#include "engine/audio/SilentAudioOutput.h"

namespace eng {

void SilentAudioOutput::Apply(const std::vector<VoiceState>& voices, const std::vector<OneShot>& oneShots) {
    // Brought up to date in place, field by field: copying a path splits it into its parts again, which cost more
    // than the rest of a headless frame's sound, and a voice's clip seldom changes.
    voices_.resize(voices.size());
    for (std::size_t i = 0; i < voices.size(); ++i) {
        VoiceState& kept = voices_[i];
        const VoiceState& v = voices[i];
        if (kept.Clip != v.Clip) kept.Clip = v.Clip;
        if (kept.File.native() != v.File.native()) kept.File = v.File;
        kept.Id = v.Id;
        kept.IsMusic = v.IsMusic;
        kept.IsPlaying = v.IsPlaying;
        kept.IsPaused = v.IsPaused;
        kept.IsLooping = v.IsLooping;
        kept.Volume = v.Volume;
        kept.Pitch = v.Pitch;
        kept.PlayCount = v.PlayCount;
    }
    oneShots_.insert(oneShots_.end(), oneShots.begin(), oneShots.end());
    while (oneShots_.size() > kKeptOneShots) oneShots_.pop_front();
}

std::optional<VoiceState> SilentAudioOutput::VoiceOf(const std::string& clip) const {
    for (const auto& v : voices_)
        if (v.Clip == clip) return v;
    return std::nullopt;
}

} // namespace eng
