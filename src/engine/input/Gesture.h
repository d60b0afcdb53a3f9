#pragma once
#include <glm/glm.hpp>

#include "engine/objects/Ref.h"

namespace eng {

class GameObject;

enum class GestureType { SimpleTap, DoubleTap, DragStart, Drag, DragEnd, Pinch, Twist };

// One recognised gesture, in screen pixels (y down). Pinch and twist come from two fingers, the mouse wheel
// (pinch) or a right-button drag (twist).
struct Gesture {
    GestureType Type = GestureType::SimpleTap;
    glm::vec2 Position{0.0f};      // where the gesture is now (the fingers' midpoint for two fingers)
    glm::vec2 StartPosition{0.0f}; // where it began
    glm::vec2 DeltaPosition{0.0f}; // movement since the previous report of this gesture
    float DeltaPinch = 0.0f;       // change of the distance between two fingers, in pixels; > 0 spreads (zoom in)
    float TwistAngle = 0.0f;       // change of the fingers' angle since the previous report, degrees
    int FingerCount = 1;
    Ref<GameObject> PickedObject;  // the scene object under Position when the gesture was recognised, if any
};

} // namespace eng
