/*
 * Sizes a canvas from the screen and the scaler on its own object, and brings up the event system
 * on waking.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"

namespace eng {

glm::vec2 Canvas::ScreenSize() {
    return Runtime::HasCurrent() ? glm::vec2(Runtime::Current().ScreenSize()) : glm::vec2(1280.0f, 720.0f);
}

float Canvas::ScaleFactor() const {
    const auto* scaler = Owner()->GetComponent<CanvasScaler>();
    return scaler ? scaler->ScaleFactor(ScreenSize()) : 1.0f;
}

void Canvas::Awake() { EventSystem::Instance(); }

// Pixels divided by pixels per unit: 1920 x 1080 at scale 1.5 is 1280 x 720 units.
Rect Canvas::CanvasRect() const { return {glm::vec2(0.0f), ScreenSize() / ScaleFactor()}; }

} // namespace eng
