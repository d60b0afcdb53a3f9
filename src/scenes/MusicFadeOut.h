#pragma once
#include "engine/objects/Ref.h"
#include "scenes/BaseUI.h"

namespace eng {
class AudioSource;
}

// Lowers the volume of its object's audio source to 0 at TIME_FACTOR per second, then removes itself.
class MusicFadeOut : public BaseUI {
public:
    static constexpr float TIME_FACTOR = 0.2f;

    eng::Ref<eng::AudioSource> source;

protected:
    void Awake() override;
    void Update() override;
};
