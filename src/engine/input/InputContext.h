#pragma once
#include "engine/input/InputEvent.h"

namespace eng {

// Per-frame input facts shared between a scene and the window kit. A scene that handled the Back key in its
// own step sets IsEscKeyConsumed; the window kit, which handles Back later in the same frame, then leaves it
// alone. The flag is cleared at the end of every frame (and scenes clear it at the start of their step).
class InputContext {
public:
    static inline bool IsEscKeyConsumed = false;

    // A key was pressed / released in this frame.
    static bool IsKeyDown(Key key);
    static bool IsKeyUp(Key key);
    static bool IsBackKeyUp() { return IsKeyUp(Key::Back); }
    static void EndFrame() { IsEscKeyConsumed = false; }
};

} // namespace eng
