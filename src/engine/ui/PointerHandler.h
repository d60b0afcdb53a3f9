#pragma once
#include <glm/glm.hpp>

namespace eng {

// One pointer's state as a widget receives it, in screen pixels.
struct PointerEventData {
    int PointerId = 0;
    glm::vec2 Position{0.0f};
    glm::vec2 PressPosition{0.0f};
    glm::vec2 Delta{0.0f};   // movement since the last drag report
    float ScrollDelta = 0.0f; // wheel steps, > 0 away from the user
};

// What a widget component implements to take the pointer. The event system sends a press to the nearest
// handler at or above the widget under the pointer, a drag to the nearest one that WantsDrag, and the wheel to
// the nearest one that WantsScroll.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerDown(const PointerEventData&) {}
    virtual void OnPointerUp(const PointerEventData&) {}
    // A press and release on this widget without a drag in between.
    virtual void OnPointerClick(const PointerEventData&) {}
    virtual bool WantsDrag() const { return false; }
    virtual void OnBeginDrag(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData&) {}
    virtual void OnEndDrag(const PointerEventData&) {}
    virtual bool WantsScroll() const { return false; }
    virtual void OnScroll(const PointerEventData&) {}
    // A drag started on a pressed widget: the press ends without a click.
    virtual void OnPressCancelled() {}
};

} // namespace eng
