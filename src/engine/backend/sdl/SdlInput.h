#pragma once
#include <optional>
#include <vector>

#include "engine/input/InputEvent.h"

union SDL_Event;

namespace eng {

// Turns SDL's events into the engine's input events. Positions come out in drawable pixels (SDL gives screen
// points for the mouse and 0..1 for fingers). The mouse events SDL synthesises from touches are dropped, so a
// finger is never seen twice.
class SdlInput {
public:
    // Appends the events for one SDL event (none, or more than one for a window event).
    void Translate(const SDL_Event& event, std::vector<InputEvent>& out) const;
    void SetScale(float pixelsPerPoint, glm::vec2 drawableSize);

    static Key KeyOf(int sdlKeycode);

private:
    float pixelsPerPoint_ = 1.0f;
    glm::vec2 drawableSize_{1.0f};
};

} // namespace eng
