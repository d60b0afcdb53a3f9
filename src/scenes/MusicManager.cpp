/*
 * Keeps one audio source alive across scene loads and hands track changes to MusicTrack, with
 * PlayingMusic as the record of what the source holds. The requested track and volume are
 * remembered separately, so PlaySceneMusic can start them later.
 */
#include "scenes/MusicManager.h"

#include "core/LogHelper.h"
#include "engine/audio/AudioSource.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"
#include "scenes/MusicTrack.h"
#include "context/SceneContext.h"

void MusicManager::Awake() {
    if (instance && instance != this) {
        // A second manager removes its whole object, leaving the first one and its track in place.
        eng::Destroy(Owner());
        return;
    }
    instance = this;
    Owner()->SetSurvivesSceneLoads(true);
    audioSource = Owner()->GetComponent<eng::AudioSource>();
    if (!audioSource) {
        audioSource = Owner()->AddComponent<eng::AudioSource>();
        audioSource->IsMusic = true;
        audioSource->IsLooping = true;
    }
}

void MusicManager::OnDestroy() {
    // A duplicate being destroyed must not clear the pointer to the surviving manager.
    if (instance == this) instance = nullptr;
}

void MusicManager::PlayMusic(const std::string& musicFile, float volume) {
    LogHelper::LogErrors("Error playing music file: " + musicFile + " ", [&] {
        // Stored before the music switch is checked, so a track asked for while music is off can
        // still be started later by PlaySceneMusic. An empty name keeps the remembered track.
        if (!musicFile.empty()) {
            SceneMusic = musicFile;
            sceneMusicVolume_ = volume;
        }
        if (!SceneContext::Settings().IsMusicOn || !audioSource) return;
        MusicTrack::Play(*audioSource, PlayingMusic, musicFile, volume);
    });
}

void MusicManager::PlaySceneMusic() {
    LogHelper::LogErrors("Error playing last music file: " + SceneMusic + " ", [&] {
        if (!SceneMusic.empty()) PlayMusic(SceneMusic, sceneMusicVolume_);
    });
}

void MusicManager::StopMusic() {
    LogHelper::LogErrors("Error stopping music: ", [&] {
        MusicTrack::Stop(audioSource.Get(), PlayingMusic);
    });
}

void MusicManager::PauseMusic() {
    LogHelper::LogErrors("Error pause music: ", [&] {
        if (audioSource) audioSource->Pause();
    });
}

void MusicManager::ResumeMusic() {
    LogHelper::LogErrors("Error resume music: ", [&] {
        if (SceneContext::Settings().IsMusicOn && audioSource) audioSource->UnPause();
    });
}

void MusicManager::FadeOutMusic() {
    LogHelper::LogErrors("Error FadeOut music: ", [&] {
        if (!SceneContext::Settings().IsMusicOn || !audioSource) return;
        audioSource->FadeTo(0.0f, FADE_OUT_SECONDS, eng::AudioSource::Ease::ExponentialOut,
                            [this] { FadeOutComplete(); });
    });
}
