#pragma once
#include <cstddef>
#include <deque>
#include <optional>
#include <vector>

#include "engine/audio/AudioOutput.h"

namespace eng {

// The headless output: plays nothing but keeps the last state it was given, so tests can read what would be
// heard. One-shots are kept until ClearOneShots, but only the most recent kKeptOneShots of them: automatic play and
// long --frames runs play sounds for as long as they run, and nothing reads the old ones.
class SilentAudioOutput : public AudioOutput {
public:
    static constexpr std::size_t kKeptOneShots = 4096;

    void Apply(const std::vector<VoiceState>& voices, const std::vector<OneShot>& oneShots) override;

    const std::vector<VoiceState>& Voices() const { return voices_; }
    std::optional<VoiceState> VoiceOf(const std::string& clip) const; // the first voice with that clip
    const std::deque<OneShot>& OneShots() const { return oneShots_; }
    void ClearOneShots() { oneShots_.clear(); }

private:
    std::vector<VoiceState> voices_;
    std::deque<OneShot> oneShots_;
};

} // namespace eng
