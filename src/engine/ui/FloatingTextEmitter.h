#pragma once
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

namespace eng {

class GameObject;

// Texts anchored to scene objects (damage over a figure) that rise and fade, on unscaled time. Each text rises
// from HeightOffset above its anchor, starting at Speed and accelerating upward by VerticalAcceleration x
// AccelerationScale; after StayDelay its alpha falls by FadeSpeed/255 per second, and it is gone at 0. A text
// keeps rising from where its anchor was last seen when the anchor is destroyed. The back end draws each text
// at its WorldPosition projected by the main camera.
class FloatingTextEmitter : public Component {
public:
    struct FloatingText {
        std::string Value;
        glm::vec4 Color{1.0f};
        float Size = 35.0f;     // canvas units of the text
        Ref<GameObject> Anchor;
        glm::vec3 AnchorPoint{0.0f}; // where the anchor was last seen
        float Rise = 0.0f;
        float Velocity = 0.0f;
        float Age = 0.0f;
        float Alpha = 1.0f;
        glm::vec3 WorldPosition(float heightOffset) const;
    };

    bool IsReusingTexts = false; // a new text on an anchor replaces the one it has
    float FadeSpeed = 75.0f;
    float StayDelay = 0.4f;
    float Speed = 0.4f;
    float VerticalAcceleration = 0.3f;
    float AccelerationScale = 0.9f;
    float HeightOffset = 2.0f;

    void Show(const std::string& text, const glm::vec4& color, float size, GameObject* anchor);
    const std::vector<FloatingText>& Texts() const { return texts_; }
    glm::vec3 WorldPositionOf(const FloatingText& text) const { return text.WorldPosition(HeightOffset); }
    // Moves every text on by dt seconds (Update does it with the unscaled frame time).
    void Advance(float dt);
    void Clear() { texts_.clear(); }

protected:
    void Update() override;

private:
    std::vector<FloatingText> texts_;
};

} // namespace eng
