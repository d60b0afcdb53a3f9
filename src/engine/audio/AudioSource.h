#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/objects/Component.h"

namespace eng {

// A sound or music voice on a scene object. Only enabled sources on active objects are heard; disabling one
// stops it. Volume fades run on unscaled time, so music ramps go on while play is paused; Play and every new
// fade first cancel the running fade.
class AudioSource : public Component {
public:
    enum class Ease { Linear, ExponentialIn, ExponentialOut };

    std::string Clip;          // resource path: "Sounds/Sfx/...", "Sounds/Music/..."
    float Volume = 1.0f;       // 0..1
    float Pitch = 1.0f;
    bool IsLooping = false;
    bool IsMusic = false;      // streamed as one of the music voices
    bool PlayOnAwake = false;

    void Play();
    void Pause();
    void UnPause();
    void Stop();
    // Plays a clip once at Volume x volumeScale without touching this source's own voice.
    void PlayOneShot(const std::string& clip, float volumeScale = 1.0f);

    bool IsPlaying() const { return isPlaying_ && !isPaused_; } // started, not paused, not stopped or finished
    bool IsPaused() const { return isPlaying_ && isPaused_; }
    uint64_t VoiceId() const { return id_; }
    uint32_t PlayCount() const { return playCount_; }

    // Moves Volume to `target` over `seconds` of unscaled time (at once when <= 0), then calls onDone.
    void FadeTo(float target, float seconds, Ease ease = Ease::Linear, std::function<void()> onDone = {});
    void CancelFades();
    bool IsFading() const { return fade_.IsRunning; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;

private:
    friend class AudioSystem;
    struct Fade {
        bool IsRunning = false;
        float From = 0.0f, To = 0.0f, Duration = 0.0f, Elapsed = 0.0f;
        Ease Curve = Ease::Linear;
        std::function<void()> OnDone;
    };
    void StepFade(float dt);

    uint64_t id_ = 0;
    uint32_t playCount_ = 0;
    bool isPlaying_ = false;
    bool isPaused_ = false;
    Fade fade_;
};

} // namespace eng
