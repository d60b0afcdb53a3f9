/*
 * Stands in for a window by replaying queued input and counting draws. The input helpers turn a
 * gesture into single-event frames at the back of frames_, and each PollInput takes one frame from
 * the front, so a gesture spreads over several polls. WaitUntil ignores the requested time and
 * sleeps only when pacing is set.
 */
#include "engine/backend/HeadlessBackend.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/core/Log.h"

namespace eng {

using Type = InputEvent::Type;

void HeadlessBackend::PollInput(std::vector<InputEvent>& events) {
    // With nothing queued no events are added; a queued frame without events still uses up one
    // poll.
    if (frames_.empty()) return;
    for (auto& e : frames_.front()) events.push_back(std::move(e));
    frames_.pop_front();
}

void HeadlessBackend::Draw(World&) { ++drawnFrames_; }

void HeadlessBackend::WaitUntil(std::optional<double>) {
    if (pacing_ <= 0.0) return;
    // Wall time itself, not the game's clock, which a test may hold still.
    const double now = std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    // One step per step of wall time; a frame that ran late moves the timetable instead of rushing to catch up.
    nextFrameAt_ = nextFrameAt_ < 0.0 ? now + pacing_ : std::max(nextFrameAt_ + pacing_, now);
    if (nextFrameAt_ > now) std::this_thread::sleep_for(std::chrono::duration<double>(nextFrameAt_ - now));
}

bool HeadlessBackend::OpenUrl(const std::string& url) {
    Log::Info("Headless: would open " + url);
    return true;
}

void HeadlessBackend::QueueFrame(std::vector<InputEvent> events) { frames_.push_back(std::move(events)); }

void HeadlessBackend::Tap(glm::vec2 point, PointerKind kind, int pointerId) {
    Inject(InputEvent::Pointer(Type::PointerDown, point, pointerId, kind));
    Inject(InputEvent::Pointer(Type::PointerUp, point, pointerId, kind));
}

void HeadlessBackend::Drag(glm::vec2 from, glm::vec2 to, int moves, PointerKind kind, int pointerId,
                           MouseButton button) {
    Inject(InputEvent::Pointer(Type::PointerDown, from, pointerId, kind, button));
    // Five moves give t = 0.2, 0.4 and so on to 1.0, so the last move already lands on `to` and
    // the drag takes seven frames. With 0 moves the loop, and its division, is skipped.
    for (int i = 1; i <= moves; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(moves);
        Inject(InputEvent::Pointer(Type::PointerMove, from + (to - from) * t, pointerId, kind, button));
    }
    Inject(InputEvent::Pointer(Type::PointerUp, to, pointerId, kind, button));
}

void HeadlessBackend::Wheel(glm::vec2 point, float amount) {
    InputEvent e = InputEvent::Of(Type::Wheel);
    e.position = point;
    e.wheel = {0.0f, amount};
    Inject(e);
}

void HeadlessBackend::PressKey(Key key) {
    Inject(InputEvent::KeyEvent(Type::KeyDown, key));
    Inject(InputEvent::KeyEvent(Type::KeyUp, key));
}

void HeadlessBackend::TypeText(const std::string& text) {
    InputEvent e = InputEvent::Of(Type::Text);
    e.text = text;
    Inject(e);
}

} // namespace eng
