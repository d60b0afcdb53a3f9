#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace eng {

// What one audio source wants heard this frame. SilentAudioOutput::Apply copies it field by field: a new field
// goes there too.
struct VoiceState {
    uint64_t Id = 0;               // stable for the source's life
    std::string Clip;              // "Sounds/Music/main-menu"
    std::filesystem::path File;    // the clip's file, empty when missing (play nothing)
    bool IsMusic = false;          // music is streamed (decode as it plays); effects may be loaded whole
    bool IsPlaying = false;        // started and not stopped (a paused voice stays playing)
    bool IsPaused = false;
    bool IsLooping = false;
    float Volume = 1.0f;           // 0..1, final
    float Pitch = 1.0f;            // playback speed factor
    uint32_t PlayCount = 0;        // grows on every Play: a new value means start again from the beginning
};

// A sound started once, not controlled afterwards.
struct OneShot {
    std::string Clip;
    std::filesystem::path File;
    float Volume = 1.0f;
    float Pitch = 1.0f;
};

// Where audio goes. The engine sends the whole state once a frame; an output makes the device match it: start
// voices that appear or whose PlayCount changed, stop voices that are gone or not playing, pause, resume, and
// follow volume and pitch. At least four music voices must be able to play at once, beside the effects.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual void Apply(const std::vector<VoiceState>& voices, const std::vector<OneShot>& oneShots) = 0;
    // True when a non-looping voice reached the end of its clip since it was started (play count).
    virtual bool IsFinished(uint64_t /*voiceId*/, uint32_t /*playCount*/) const { return false; }
};

} // namespace eng
