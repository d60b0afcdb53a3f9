#pragma once
#include <glm/glm.hpp>

#include "engine/objects/Component.h"

namespace eng {

// A point light at its object's position, or a directional light shining along its object's forward.
// Intensity can fade to a target over unscaled seconds (torches dimming, a spell's glow going out).
class Light : public Component {
public:
    enum class Kind { Point, Directional };

    Kind Type = Kind::Point;
    glm::vec3 Color{1.0f};
    float Intensity = 1.0f;
    float Range = 10.0f; // point lights: distance at which the light has faded out

    // Moves Intensity linearly to `target` over `seconds` (at once when <= 0); replaces a running fade.
    void FadeIntensity(float target, float seconds);
    bool IsFading() const { return fadeLeft_ > 0.0f; }

protected:
    void Update() override;

private:
    float fadeTarget_ = 0.0f;
    float fadeLeft_ = 0.0f;
};

} // namespace eng
