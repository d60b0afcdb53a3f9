#pragma once
#include <string>

#include "engine/objects/Ref.h"
#include "scenes/BaseUI.h"

namespace eng {
class AudioSource;
}

// The one music source of the menu scenes, kept across scene changes: the scene base starts each scene's
// track, and a track already playing goes on without a restart.
class MusicManager : public BaseUI {
public:
    static constexpr float FADE_OUT_SECONDS = 3.0f;

    // The manager, or null before the first one was created.
    static MusicManager* Instance() { return instance; }

    eng::Ref<eng::AudioSource> audioSource;
    std::string PlayingMusic;  // empty: nothing plays
    std::string SceneMusic;    // the last track asked for

    // Plays "Sounds/Music/<musicFile>" at `volume` when music is on and it is not the track playing already.
    void PlayMusic(const std::string& musicFile, float volume);
    // The last track asked for, at the last volume asked for.
    void PlaySceneMusic();
    void StopMusic();
    void PauseMusic();
    void ResumeMusic();
    // Fades to silence over FADE_OUT_SECONDS, then stops.
    void FadeOutMusic();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void FadeOutComplete() { StopMusic(); }

    float sceneMusicVolume_ = 0.85f;
    static inline MusicManager* instance = nullptr;
};
