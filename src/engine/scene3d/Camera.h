#pragma once
#include <optional>
#include <span>

#include <glm/glm.hpp>

#include "engine/objects/Component.h"
#include "engine/scene3d/Aabb.h"

namespace eng {

// A perspective camera looking along its object's forward (-Z). Screen points are pixels from the top left of
// the area the camera draws into (the window, or a widget's 3D view).
class Camera : public Component {
public:
    float FieldOfView = 60.0f;     // vertical, degrees
    float NearClip = 0.1f;
    float FarClip = 500.0f;
    glm::vec4 ClearColor{0.0f, 0.0f, 0.0f, 1.0f};
    int Depth = 0;                 // cameras draw in increasing depth; the main camera is the lowest active one
    bool IsOffscreen = false;      // draws only into a 3D view widget, never to the window

    glm::mat4 ViewMatrix() const;
    glm::mat4 ProjectionMatrix(float aspect) const;
    // The screen point of a world point; z is the distance in front of the camera (negative: behind it).
    glm::vec3 WorldToScreenPoint(const glm::vec3& world, const glm::vec2& screenSize) const;
    // The ray from the camera through a screen point.
    Ray ScreenPointToRay(const glm::vec2& screenPoint, const glm::vec2& screenSize) const;

    // The active camera drawing to the window with the lowest Depth, or nullptr.
    static Camera* Main();
    // The same choice among `cameras` (the first of the lowest Depth wins a tie).
    static Camera* MainOf(std::span<Camera* const> cameras);
};

} // namespace eng
