#pragma once
#include <deque>
#include <vector>

#include "engine/backend/Backend.h"

namespace eng {

// The back end of tests and automatic play: draws nothing, never sleeps unless paced, and delivers input that a
// test queued.
// Input is queued frame by frame: each helper appends frames after whatever is already queued, and each
// PollInput delivers the events of one frame.
class HeadlessBackend final : public Backend {
public:
    explicit HeadlessBackend(glm::ivec2 screenSize = {1280, 720}) : screenSize_(screenSize) {}

    void PollInput(std::vector<InputEvent>& events) override;
    void Draw(World& world) override;
    void WaitUntil(std::optional<double> until) override;
    glm::ivec2 ScreenSize() const override { return screenSize_; }
    bool OpenUrl(const std::string& url) override;

    void SetScreenSize(glm::ivec2 size) { screenSize_ = size; }
    // A paced back end waits `stepSeconds` of wall time between frames (0: never waits), so a run of fixed steps
    // with no end keeps to the clock instead of spinning a core.
    void SetPacing(double stepSeconds) { pacing_ = stepSeconds; }
    // Frames drawn so far.
    long DrawnFrames() const { return drawnFrames_; }
    // Frames of queued input not yet delivered.
    size_t PendingFrames() const { return frames_.size(); }

    // Queues one frame holding these events.
    void QueueFrame(std::vector<InputEvent> events);
    void Inject(const InputEvent& event) { QueueFrame({event}); }
    // Pointer down on one frame, up on the next, at one screen point (the mouse's left button, or a finger).
    void Tap(glm::vec2 point, PointerKind kind = PointerKind::Mouse, int pointerId = 0);
    // Pointer down at `from`, `moves` frames of moves towards `to`, up at `to` on the frame after.
    void Drag(glm::vec2 from, glm::vec2 to, int moves = 5, PointerKind kind = PointerKind::Mouse, int pointerId = 0,
              MouseButton button = MouseButton::Left);
    // The wheel turned by `amount` notches away from the user (negative: towards) at `point`.
    void Wheel(glm::vec2 point, float amount);
    // Key down on one frame, up on the next.
    void PressKey(Key key);
    // Escape / the phone Back key.
    void PressBack() { PressKey(Key::Back); }
    void TypeText(const std::string& text);

private:
    glm::ivec2 screenSize_;
    std::deque<std::vector<InputEvent>> frames_;
    long drawnFrames_ = 0;
    double pacing_ = 0.0;
    double nextFrameAt_ = -1.0;
};

} // namespace eng
