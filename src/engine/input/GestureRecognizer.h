#pragma once
#include <functional>
#include <map>
#include <optional>

#include <glm/glm.hpp>

#include "engine/input/Gesture.h"

namespace eng {

enum class PointerButton { Primary, Secondary, Middle }; // a finger counts as Primary

// Turns raw pointer input into gestures. Fingers (any number of pointer ids) and the mouse share the primary
// path; the mouse adds wheel = pinch and right-drag = twist. Times are unscaled seconds, so a paused game still
// recognises gestures. A simple tap is held back until the double-tap window has passed without a second tap;
// a second tap inside the window gives one double tap instead, never a simple tap.
class GestureRecognizer {
public:
    static constexpr double DOUBLE_TAP_TIME = 0.3;       // seconds from one tap's release to the next one's
    static constexpr float DOUBLE_TAP_RADIUS = 40.0f;    // pixels between the two taps of a double tap
    static constexpr float DRAG_THRESHOLD = 10.0f;       // pixels a finger moves before a tap becomes a drag
    static constexpr float WHEEL_PINCH_PIXELS = 50.0f;   // pinch delta of one wheel step
    static constexpr float TWIST_DEGREES_PER_PIXEL = 0.5f; // right-drag to twist

    // Receives every recognised gesture.
    std::function<void(const Gesture&)> OnGesture;
    // Finds the scene object under a screen point; unset means no object is picked.
    std::function<Ref<GameObject>(glm::vec2)> Picker;

    void PointerDown(int pointerId, glm::vec2 position, PointerButton button, double time);
    void PointerMove(int pointerId, glm::vec2 position, double time);
    void PointerUp(int pointerId, glm::vec2 position, double time);
    // Wheel steps, positive away from the user (zoom in).
    void Wheel(float steps, glm::vec2 position, double time);
    // Fires a held-back simple tap once its double-tap window has passed; call once a frame.
    void Update(double time);
    // Forgets every pointer and pending tap without firing anything (focus lost, scene change).
    void Reset();

    bool HasPendingTap() const { return pendingTap_.has_value(); }
    int ActiveFingerCount() const { return static_cast<int>(fingers_.size()); }

private:
    struct Finger {
        glm::vec2 Start{0.0f};
        glm::vec2 Position{0.0f};
        PointerButton Button = PointerButton::Primary;
    };
    struct PendingTap {
        glm::vec2 Position{0.0f};
        double ReleaseTime = 0.0;
    };

    void Emit(GestureType type, glm::vec2 position, glm::vec2 delta = glm::vec2(0.0f), float pinch = 0.0f,
              float twist = 0.0f, int fingers = 1);
    void OnTap(glm::vec2 position, double time);
    void FirePendingTap();
    void BeginTwoFingers();
    void MoveTwoFingers();
    void EndDrag(glm::vec2 position);
    std::pair<int, int> FirstTwoPrimaryFingers() const;

    std::map<int, Finger> fingers_;
    std::optional<PendingTap> pendingTap_;
    bool isDragging_ = false;
    bool isMultiTouch_ = false;     // two fingers were down during this touch sequence: no tap at its end
    glm::vec2 dragStart_{0.0f};
    glm::vec2 lastMidpoint_{0.0f};
    float lastDistance_ = 0.0f;
    float lastAngle_ = 0.0f;
};

} // namespace eng
