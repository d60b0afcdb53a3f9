#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioOutput.h"

namespace eng {

class AudioSource;

// The audio state of the game: every live audio source, the one-shots of the frame, and the output they are
// sent to once a frame (the silent output until a back end installs a real one). Clips are found by resource
// path under the assets folder ("Sounds/Sfx/door" -> assets/Sounds/Sfx/door.ogg or .wav); a missing clip
// plays nothing and is logged once.
class AudioSystem {
public:
    static AudioSystem& Instance();

    // Installs an output (null: the silent one). Returns the output now in use.
    AudioOutput& SetOutput(std::unique_ptr<AudioOutput> output);
    AudioOutput& Output() { return *output_; }
    void SetAssetsRoot(const std::filesystem::path& root) {
        assetsRoot_ = root;
        resolved_.clear();
        voices_.clear();
    }

    float MasterVolume = 1.0f;

    // The file of a clip, empty (and one logged warning per clip) when there is none.
    std::filesystem::path Resolve(const std::string& clip);
    void QueueOneShot(const std::string& clip, float volume, float pitch);
    // Sends this frame's state to the output; does nothing when already sent this frame (force: send anyway).
    // Sources flush in their LateUpdate; a back end may call it again from Backend::OutputAudio.
    void Flush(bool force = false);

    // Forgets sources, one-shots and logged misses; installs the silent output (tests, runtime restarts).
    void Reset();

private:
    friend class AudioSource;
    AudioSystem();
    void Register(AudioSource* source);
    void Unregister(AudioSource* source);
    uint64_t NextId() { return ++lastId_; }

    std::unique_ptr<AudioOutput> output_;
    std::filesystem::path assetsRoot_;
    std::vector<AudioSource*> sources_;
    std::vector<OneShot> oneShots_;
    std::vector<VoiceState> voices_;  // the state sent last, one voice per source
    std::map<std::string, std::filesystem::path> resolved_; // clip -> file, empty for a missing clip
    uint64_t lastId_ = 0;
    int64_t flushedFrame_ = -1;
};

} // namespace eng
