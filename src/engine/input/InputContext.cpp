/*
 * Answers whether a key went down or up this frame by scanning the current runtime's input events;
 * repeats do not count, and without a runtime the answer is false.
 */
#include "engine/input/InputContext.h"

#include "engine/core/Runtime.h"

namespace eng {

namespace {

bool HasKeyEvent(InputEvent::Type type, Key key) {
    if (!Runtime::HasCurrent()) return false;
    for (const auto& e : Runtime::Current().FrameInput())
        if (e.type == type && e.key == key && !e.repeat) return true;
    return false;
}

} // namespace

bool InputContext::IsKeyDown(Key key) { return HasKeyEvent(InputEvent::Type::KeyDown, key); }
bool InputContext::IsKeyUp(Key key) { return HasKeyEvent(InputEvent::Type::KeyUp, key); }

} // namespace eng
