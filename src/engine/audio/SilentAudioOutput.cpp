#include "engine/audio/SilentAudioOutput.h"

namespace eng {

void SilentAudioOutput::Apply(const std::vector<VoiceState>& voices, const std::vector<OneShot>& oneShots) {
    voices_ = voices;
    oneShots_.insert(oneShots_.end(), oneShots.begin(), oneShots.end());
    while (oneShots_.size() > kKeptOneShots) oneShots_.pop_front();
}

std::optional<VoiceState> SilentAudioOutput::VoiceOf(const std::string& clip) const {
    for (const auto& v : voices_)
        if (v.Clip == clip) return v;
    return std::nullopt;
}

} // namespace eng
