#pragma once
#include <string>

namespace eng {
class AudioSource;
}

// What the music manager and the game's music players share: tracks by name under "Sounds/Music/".
class MusicTrack {
public:
    MusicTrack() = delete;

    static constexpr const char* FOLDER = "Sounds/Music/";

    static std::string ClipOf(const std::string& musicName) { return FOLDER + musicName; }
    // Starts `musicName` at `volume` unless it is what `playing` names already; a running fade always ends
    // first, so a fade-out meant for the old track cannot stop the new one. `playing` becomes the name.
    static void Play(eng::AudioSource& source, std::string& playing, const std::string& musicName, float volume);
    // Stops the track at once, its fades called off; `playing` becomes empty. A missing source has nothing to stop.
    static void Stop(eng::AudioSource* source, std::string& playing);
};
