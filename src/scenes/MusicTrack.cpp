#include "scenes/MusicTrack.h"

#include "engine/audio/AudioSource.h"

void MusicTrack::Play(eng::AudioSource& source, std::string& playing, const std::string& musicName, float volume) {
    const bool isSame = !playing.empty() && playing == musicName && (source.IsPlaying() || source.IsPaused());
    if (isSame) {
        // Same track: it goes on, but a fade-out under way would stop it, so that is called off.
        if (source.IsFading()) {
            source.CancelFades();
            source.Volume = volume;
        }
        return;
    }
    if (musicName.empty()) return;
    source.Clip = ClipOf(musicName);
    source.Volume = volume;
    source.IsMusic = true;
    source.Play();
    playing = musicName;
}

void MusicTrack::Stop(eng::AudioSource* source, std::string& playing) {
    if (source) {
        source->CancelFades();
        source->Stop();
    }
    playing.clear();
}
