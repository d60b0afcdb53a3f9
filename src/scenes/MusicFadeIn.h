#pragma once
#include "engine/objects/Ref.h"
#include "scenes/BaseUI.h"

namespace eng {
class AudioSource;
}

// Raises the volume of its object's audio source to TargetVolume at TIME_FACTOR per second, then removes itself.
class MusicFadeIn : public BaseUI {
public:
    static constexpr float TIME_FACTOR = 0.1f;

    eng::Ref<eng::AudioSource> source;
    float TargetVolume = 0.7f;

protected:
    void Awake() override;
    void Update() override;
};
