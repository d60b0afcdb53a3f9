#pragma once
#include "engine/objects/Component.h"

namespace eng {
class GameObject;
}

// The on-screen camera buttons of a level in play: turn the view left or right and zoom in or out, for players
// without a second finger or a mouse wheel. The game scene shows them only while playing with the camera controls
// setting on.
class GameCameraControls : public eng::Component {
public:
    static constexpr float ROTATE_STEP = 6.5f;  // degrees per press
    static constexpr float ZOOM_STEP = 0.05f;

    // Builds the four buttons on the canvas.
    static GameCameraControls* Create(eng::GameObject* canvas);

    void CameraRotateLeftClicked() { RotateOrZoom(true, false, -ROTATE_STEP); }
    void CameraRotateRightClicked() { RotateOrZoom(true, false, ROTATE_STEP); }
    void CameraZoomInClicked() { RotateOrZoom(false, true, ZOOM_STEP); }
    void CameraZoomOutClicked() { RotateOrZoom(false, true, -ZOOM_STEP); }
    // Feeds the camera input while a board is in play and marks the board's input as fed this frame.
    void RotateOrZoom(bool rotate, bool zoom, float factor);
};
