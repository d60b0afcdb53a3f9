#pragma once
#include <glm/glm.hpp>

#include "engine/objects/Ref.h"
#include "engine/ui/Graphic.h"

namespace eng {

class Camera;

// A widget showing what a camera sees (the dice panel's 3D dice). The back end draws the camera into a picture of
// the widget's pixel size and shows it in the rectangle, tinted by Color. The camera is usually offscreen.
class View3D : public Graphic {
public:
    Ref<Camera> Source;
};

} // namespace eng
