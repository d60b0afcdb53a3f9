#pragma once
#include <string>

#include "engine/objects/Ref.h"
#include "scenes/BaseUI.h"

namespace eng {
class AudioSource;
}

// One music source of the game scene (normal, combat and boss tracks each have one), faded in and out as play
// moves between them.
class MusicPlayer : public BaseUI {
public:
    static constexpr float FADE_IN_LONG = 6.0f, FADE_IN_SHORT = 3.5f;
    static constexpr float FADE_OUT_LONG = 4.5f, FADE_OUT_SHORT = 2.5f;

    eng::Ref<eng::AudioSource> audioSource;
    std::string PlayingMusic;
    float TargetVolume = 0.7f;
    bool IsPaused = false;

    // Playing and heard.
    bool IsPlaying() const;
    // Remembers `volume` as the target in every case; plays as the music manager does.
    void PlayMusic(const std::string& musicFile, float volume);
    void StopMusic();
    void PauseMusic();
    void ResumeMusic();
    // From silence to TargetVolume; a track already playing goes on.
    void FadeIn(bool isLong);
    // To silence, then stops.
    void FadeOut(bool isLong);
    // Fades out when heard, stops at once (calling off any fade) otherwise.
    void StopOrFadeOut(bool isLong);

protected:
    void Awake() override;
};
