/*
 * Tracks the pressed pointers by id and turns their downs, moves and ups into gestures for
 * OnGesture. The pointer and wheel calls run Update first, so an expired held-back tap is reported
 * before the newer input. One primary finger yields a tap or a drag; a second one switches to
 * pinch, twist and two-finger drag, measured as changes against the last distance, angle and
 * midpoint. That mode lasts until no primary finger is left, so the end of a pinch is never taken
 * for a tap.
 */
#include "engine/input/GestureRecognizer.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

namespace eng {

namespace {

float AngleDegrees(glm::vec2 from, glm::vec2 to) {
    const glm::vec2 d = to - from;
    return std::atan2(d.y, d.x) * 180.0f / glm::pi<float>();
}

// Brings an angle difference into -180..180, because atan2 jumps at that seam: a turn from 179 to
// -179 degrees gives -358 raw and 2 here.
float WrapDegrees(float a) {
    while (a > 180.0f) a -= 360.0f;
    while (a < -180.0f) a += 360.0f;
    return a;
}

} // namespace

void GestureRecognizer::Emit(GestureType type, glm::vec2 position, glm::vec2 delta, float pinch, float twist,
                             int fingers) {
    if (!OnGesture) return;
    Gesture g;
    g.Type = type;
    g.Position = position;
    // A tap starts where it is. The other types report dragStart_, so it has to be set before Emit
    // is called.
    g.StartPosition = (type == GestureType::SimpleTap || type == GestureType::DoubleTap) ? position : dragStart_;
    g.DeltaPosition = delta;
    g.DeltaPinch = pinch;
    g.TwistAngle = twist;
    g.FingerCount = fingers;
    if (Picker) g.PickedObject = Picker(position);
    OnGesture(g);
}

// The map is ordered by id, so these are the two lowest primary ids, with -1 for a missing one.
// Pointer ids must therefore not be negative.
std::pair<int, int> GestureRecognizer::FirstTwoPrimaryFingers() const {
    int first = -1, second = -1;
    for (const auto& [id, finger] : fingers_) {
        if (finger.Button != PointerButton::Primary) continue;
        if (first < 0) first = id;
        else if (second < 0) second = id;
    }
    return {first, second};
}

void GestureRecognizer::PointerDown(int pointerId, glm::vec2 position, PointerButton button, double time) {
    Update(time);
    if (button == PointerButton::Middle) return;
    fingers_[pointerId] = {position, position, button};
    if (button != PointerButton::Primary) return;
    const auto [first, second] = FirstTwoPrimaryFingers();
    if (second >= 0) {
        // The one-finger drag is closed before BeginTwoFingers overwrites dragStart_, so its
        // DragEnd still reports where that drag began.
        if (isDragging_) EndDrag(fingers_[first].Position);
        isMultiTouch_ = true;
        BeginTwoFingers();
    }
}

// Takes the present pair as the baseline without reporting anything, so a newly formed pair causes
// no jump. Two primary fingers must be down, since indexing the map with -1 would insert an entry.
void GestureRecognizer::BeginTwoFingers() {
    const auto [first, second] = FirstTwoPrimaryFingers();
    const glm::vec2 a = fingers_[first].Position, b = fingers_[second].Position;
    lastDistance_ = glm::distance(a, b);
    lastAngle_ = AngleDegrees(a, b);
    lastMidpoint_ = (a + b) * 0.5f;
    dragStart_ = lastMidpoint_;
}

void GestureRecognizer::MoveTwoFingers() {
    const auto [first, second] = FirstTwoPrimaryFingers();
    const glm::vec2 a = fingers_[first].Position, b = fingers_[second].Position;
    const glm::vec2 mid = (a + b) * 0.5f;
    const float distance = glm::distance(a, b);
    const float angle = AngleDegrees(a, b);
    // The three changes are tested separately, so one move can report several gestures. With
    // fingers at (0,0) and (100,0), moving the second to (120,0) gives a Pinch of 20 and a Drag of
    // (10,0), but no Twist.
    if (distance != lastDistance_) Emit(GestureType::Pinch, mid, {}, distance - lastDistance_, 0.0f, 2);
    const float twist = WrapDegrees(angle - lastAngle_);
    if (twist != 0.0f) Emit(GestureType::Twist, mid, {}, 0.0f, twist, 2);
    if (mid != lastMidpoint_) Emit(GestureType::Drag, mid, mid - lastMidpoint_, 0.0f, 0.0f, 2);
    lastDistance_ = distance;
    lastAngle_ = angle;
    lastMidpoint_ = mid;
}

void GestureRecognizer::PointerMove(int pointerId, glm::vec2 position, double time) {
    Update(time);
    const auto it = fingers_.find(pointerId);
    if (it == fingers_.end()) return; // hover of a mouse with no button held
    Finger& finger = it->second;
    const glm::vec2 previous = finger.Position;
    finger.Position = position;
    if (position == previous) return;

    // Only horizontal movement turns: 20 pixels to the right give 20 * 0.5 = 10 degrees. There is
    // no threshold here.
    if (finger.Button == PointerButton::Secondary) {
        dragStart_ = finger.Start;
        Emit(GestureType::Twist, position, position - previous, 0.0f, (position.x - previous.x) * TWIST_DEGREES_PER_PIXEL);
        return;
    }
    if (FirstTwoPrimaryFingers().second >= 0) {
        MoveTwoFingers();
        return;
    }
    if (isMultiTouch_) return; // the last finger of a pinch: neither a drag nor a tap
    // Below the threshold nothing is reported, yet the position is stored. The first Drag then
    // carries the whole way from the press, so no movement is lost: a finger going from 0 to 6 to
    // 12 pixels is silent at 6, then gives DragStart at 0 and a Drag of 12.
    if (!isDragging_) {
        if (glm::distance(position, finger.Start) < DRAG_THRESHOLD) return;
        isDragging_ = true;
        dragStart_ = finger.Start;
        Emit(GestureType::DragStart, finger.Start);
        Emit(GestureType::Drag, position, position - finger.Start);
        return;
    }
    Emit(GestureType::Drag, position, position - previous);
}

void GestureRecognizer::EndDrag(glm::vec2 position) {
    isDragging_ = false;
    Emit(GestureType::DragEnd, position);
}

void GestureRecognizer::PointerUp(int pointerId, glm::vec2 position, double time) {
    Update(time);
    const auto it = fingers_.find(pointerId);
    if (it == fingers_.end()) return;
    // Copied, because erasing the entry would leave a reference dangling.
    const Finger finger = it->second;
    fingers_.erase(it);
    if (finger.Button != PointerButton::Primary) return;

    const bool anyPrimaryLeft = FirstTwoPrimaryFingers().first >= 0;
    if (anyPrimaryLeft) {
        // One of three or more fingers lifted, so the pair may have changed and is measured
        // afresh.
        if (FirstTwoPrimaryFingers().second >= 0) BeginTwoFingers();
        return;
    }
    if (isDragging_) EndDrag(position);
    else if (!isMultiTouch_) OnTap(position, time);
    // Cleared last, since the tap test above still needs it.
    isMultiTouch_ = false;
}

void GestureRecognizer::OnTap(glm::vec2 position, double time) {
    // The window runs from release to release: taps released at 1.00 s and 1.25 s, 15 pixels
    // apart, make a double tap. The pending tap is dropped with it, so a third tap starts a new
    // wait.
    if (pendingTap_ && time - pendingTap_->ReleaseTime <= DOUBLE_TAP_TIME &&
        glm::distance(position, pendingTap_->Position) <= DOUBLE_TAP_RADIUS) {
        pendingTap_.reset();
        Emit(GestureType::DoubleTap, position);
        return;
    }
    FirePendingTap(); // a far-away second tap: the first one stands on its own
    pendingTap_ = PendingTap{position, time};
}

void GestureRecognizer::FirePendingTap() {
    if (!pendingTap_) return;
    const glm::vec2 position = pendingTap_->Position;
    // Cleared before the report, so a handler that calls Update cannot fire the same tap again.
    pendingTap_.reset();
    Emit(GestureType::SimpleTap, position);
}

void GestureRecognizer::Wheel(float steps, glm::vec2 position, double time) {
    Update(time);
    if (steps == 0.0f) return;
    // A wheel step has no earlier start, so start and position coincide; two steps give a pinch of
    // 100 pixels.
    dragStart_ = position;
    Emit(GestureType::Pinch, position, {}, steps * WHEEL_PINCH_PIXELS);
}

void GestureRecognizer::Update(double time) {
    if (pendingTap_ && time - pendingTap_->ReleaseTime > DOUBLE_TAP_TIME) FirePendingTap();
}

// A running drag gets no DragEnd. Later moves and ups of the forgotten pointers find no entry and
// do nothing until the next press.
void GestureRecognizer::Reset() {
    fingers_.clear();
    pendingTap_.reset();
    isDragging_ = false;
    isMultiTouch_ = false;
}

} // namespace eng
