#pragma once
#include <glm/glm.hpp>

#include "engine/objects/Component.h"
#include "engine/ui/Rect.h"

namespace eng {

// The root of a widget tree, covering the whole screen. Widgets below it are laid out in canvas units; the
// canvas scaler on the same object (if any) turns them into pixels. Canvases draw in increasing SortOrder, later
// ones on top, and take pointer input in the opposite order.
class Canvas : public Component {
public:
    int SortOrder = 0;

    // Pixels per canvas unit for the current screen.
    float ScaleFactor() const;
    // The canvas's own rectangle in canvas units (origin top left).
    Rect CanvasRect() const;
    // The screen size in pixels (the runtime's back end; 1280 x 720 without one).
    static glm::vec2 ScreenSize();

protected:
    // Makes sure the event system exists, so widgets take input as soon as there is a canvas.
    void Awake() override;
};

} // namespace eng
