#pragma once
#include <cstdint>
#include <memory>

#include "engine/objects/Component.h"

namespace eng {
struct Material;
}

// The blink of a search highlight: fades in, holds a moment, fades out and destroys its object.
class HighlightSearchEffect : public eng::Component {
public:
    static constexpr float BLINK_SPEED = 2.3f;             // alpha per second
    static constexpr int64_t HOLD_TICKS = 4'010'000;       // 0.401 s in 100-ns ticks

    float Alpha() const { return alpha; }
    bool IsBlinkBack() const { return isBlinkBack; }

protected:
    void Awake() override;
    void Update() override;

private:
    void ApplyAlpha();

    std::shared_ptr<eng::Material> mr;  // this effect's own copy of its renderer's material
    bool isBlinkBack = false;
    float alpha = 0;
    int64_t reachedMaxTime = 0;
};
