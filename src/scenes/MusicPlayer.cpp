#include "scenes/MusicPlayer.h"

#include <exception>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/objects/GameObject.h"
#include "scenes/MusicTrack.h"
#include "scenes/SceneContext.h"

namespace {

template <class F>
void Logged(const std::string& prefix, F&& f) {
    try {
        f();
    } catch (const std::exception& error) {
        eng::Log::Error(prefix + error.what());
    }
}

} // namespace

void MusicPlayer::Awake() {
    audioSource = Owner()->GetComponent<eng::AudioSource>();
    if (!audioSource) {
        audioSource = Owner()->AddComponent<eng::AudioSource>();
        audioSource->IsMusic = true;
        audioSource->IsLooping = true;
    }
}

bool MusicPlayer::IsPlaying() const { return audioSource && audioSource->IsPlaying() && audioSource->Volume > 0.0f; }

void MusicPlayer::PlayMusic(const std::string& musicFile, float volume) {
    TargetVolume = volume;
    Logged("Error playing music file: " + musicFile + " ", [&] {
        if (SceneContext::Settings().IsMusicOn && audioSource) MusicTrack::Play(*audioSource, PlayingMusic, musicFile, volume);
    });
}

void MusicPlayer::StopMusic() {
    Logged("Error stopping music: ", [&] {
        if (audioSource) {
            audioSource->CancelFades();
            audioSource->Stop();
        }
        PlayingMusic.clear();
        IsPaused = false;
    });
}

void MusicPlayer::PauseMusic() {
    Logged("Error pause music: ", [&] {
        if (audioSource) audioSource->Pause();
        IsPaused = true;
    });
}

void MusicPlayer::ResumeMusic() {
    Logged("Error resume music: ", [&] {
        if (SceneContext::Settings().IsMusicOn && audioSource) {
            audioSource->UnPause();
            if (!audioSource->IsPlaying()) audioSource->Play();
        }
        IsPaused = false;
    });
}

void MusicPlayer::FadeIn(bool isLong) {
    Logged("Error FadeIn music: ", [&] {
        if (!SceneContext::Settings().IsMusicOn || !audioSource) return;
        audioSource->Volume = 0.0f;
        audioSource->FadeTo(TargetVolume, isLong ? FADE_IN_LONG : FADE_IN_SHORT, eng::AudioSource::Ease::ExponentialIn);
    });
}

void MusicPlayer::FadeOut(bool isLong) {
    Logged("Error FadeOut music: ", [&] {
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
    Logged("Error: ", [&] {
        if (audioSource) audioSource->CancelFades();
    });
    StopMusic();
}
