#pragma once
#include <glm/vec3.hpp>

#include "engine/objects/Component.h"

namespace eng {

// A small scene for checking the window: a lit floor, boxes, a button and a text, one box that turns and rises
// for its first second and a torch that sparks for less than that; then everything rests (so the loop goes idle).
// Its expected colours are named here so a screenshot can be checked against them.
class WindowTestScene {
public:
    static constexpr const char* Name = "WindowTestScene";
    // Builds the scene into the current world.
    static void Build();
    // Registers it with the scene manager under Name; done when the program starts, in every build with a window.
    static void Register();

    static constexpr glm::vec3 FloorColor{0.2f, 0.6f, 0.25f};
    static constexpr glm::vec3 ButtonColor{0.85f, 0.15f, 0.1f};
    // The button's rectangle on a 1280 x 720 screen (the canvas' reference size), left, top, width, height.
    static constexpr float ButtonRect[4] = {80.0f, 560.0f, 320.0f, 100.0f};
};

// Turns and lifts its object for `seconds` of scaled time, asking the loop to keep drawing meanwhile.
class TestSpinner final : public Component {
public:
    float seconds = 1.0f;
    float turnsPerSecond = 0.5f;
    float risePerSecond = 0.4f;

protected:
    void Update() override;

private:
    float elapsed_ = 0.0f;
};

} // namespace eng
