/*
 * Drives one audio source that can be played, paused and faded, using MusicTrack for starting and
 * stopping. PlayMusic stores the volume that a later FadeIn climbs to, and a completed FadeOut
 * ends in StopMusic, which also clears the track name and the pause flag.
 */
#include "scenes/MusicPlayer.h"

#include "core/LogHelper.h"
#include "engine/audio/AudioSource.h"
#include "engine/objects/GameObject.h"
#include "scenes/MusicTrack.h"
#include "context/SceneContext.h"

void MusicPlayer::Awake() {
    audioSource = Owner()->GetComponent<eng::AudioSource>();
    if (!audioSource) {
        audioSource = Owner()->AddComponent<eng::AudioSource>();
        audioSource->IsMusic = true;
        audioSource->IsLooping = true;
    }
}

// A source running at volume 0 counts as not playing, so right after FadeIn has reset the volume
// this is false and StopOrFadeOut would stop the track at once.
bool MusicPlayer::IsPlaying() const { return audioSource && audioSource->IsPlaying() && audioSource->Volume > 0.0f; }

void MusicPlayer::PlayMusic(const std::string& musicFile, float volume) {
    TargetVolume = volume;
    LogHelper::LogErrors("Error playing music file: " + musicFile + " ", [&] {
        if (SceneContext::Settings().IsMusicOn && audioSource) MusicTrack::Play(*audioSource, PlayingMusic, musicFile, volume);
    });
}

void MusicPlayer::StopMusic() {
    LogHelper::LogErrors("Error stopping music: ", [&] {
        MusicTrack::Stop(audioSource.Get(), PlayingMusic);
        IsPaused = false;
    });
}

void MusicPlayer::PauseMusic() {
    LogHelper::LogErrors("Error pause music: ", [&] {
        if (audioSource) audioSource->Pause();
        IsPaused = true;
    });
}

void MusicPlayer::ResumeMusic() {
    LogHelper::LogErrors("Error resume music: ", [&] {
        if (SceneContext::Settings().IsMusicOn && audioSource) {
            audioSource->UnPause();
            // A source that UnPause did not set going is started with Play.
            if (!audioSource->IsPlaying()) audioSource->Play();
        }
        // Cleared even when music is off and nothing was resumed.
        IsPaused = false;
    });
}

void MusicPlayer::FadeIn(bool isLong) {
    LogHelper::LogErrors("Error FadeIn music: ", [&] {
        if (!SceneContext::Settings().IsMusicOn || !audioSource) return;
        // The fade starts from silence whatever the volume was; it does not start the track, so
        // PlayMusic has to come first.
        audioSource->Volume = 0.0f;
        audioSource->FadeTo(TargetVolume, isLong ? FADE_IN_LONG : FADE_IN_SHORT, eng::AudioSource::Ease::ExponentialIn);
    });
}

void MusicPlayer::FadeOut(bool isLong) {
    LogHelper::LogErrors("Error FadeOut music: ", [&] {
        if (!SceneContext::Settings().IsMusicOn || !audioSource) return;
        audioSource->FadeTo(0.0f, isLong ? FADE_OUT_LONG : FADE_OUT_SHORT, eng::AudioSource::Ease::ExponentialOut,
                            [this] { StopMusic(); });
    });
}

void MusicPlayer::StopOrFadeOut(bool isLong) {
    if (IsPlaying()) {
        FadeOut(isLong);
        return;
    }
    LogHelper::LogErrors("Error: ", [&] {
        if (audioSource) audioSource->CancelFades();
    });
    StopMusic();
}
