#pragma once
#include <glm/glm.hpp>

#include <string>

namespace eng {

// Keys the game reacts to. Escape and the phone's Back key are both Key::Back.
enum class Key {
    Unknown,
    Back,
    Enter,
    Tab,
    Backspace,
    Delete,
    Space,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    PageUp,
    PageDown,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
};

enum class MouseButton { None, Left, Right, Middle };

// How a pointer is driven: the mouse (pointer id 0) or a touch finger (its finger id).
enum class PointerKind { Mouse, Touch };

// One input event as a back end delivers it to the runtime. Screen positions are in pixels from the top left
// of the window (headless: of the configured screen size).
struct InputEvent {
    enum class Type {
        PointerDown,   // pointerId, kind, position, button (Mouse)
        PointerMove,   // pointerId, kind, position, button held (None when hovering)
        PointerUp,     // pointerId, kind, position, button
        Wheel,         // position of the mouse, wheel (x right, y away from the user)
        KeyDown,       // key, repeat
        KeyUp,         // key
        Text,          // text (UTF-8) typed
        FocusLost,
        FocusGained,
        Minimised,
        Restored,
        QuitRequest,   // the window was closed or the system asks the game to end
    };

    Type type = Type::PointerMove;
    int pointerId = 0;
    PointerKind kind = PointerKind::Mouse;
    glm::vec2 position{0.0f};
    MouseButton button = MouseButton::None;
    glm::vec2 wheel{0.0f};
    Key key = Key::Unknown;
    bool repeat = false;
    std::string text;

    bool IsPointer() const { return type == Type::PointerDown || type == Type::PointerMove || type == Type::PointerUp; }

    static InputEvent Pointer(Type type, glm::vec2 position, int pointerId = 0, PointerKind kind = PointerKind::Mouse,
                              MouseButton button = MouseButton::Left) {
        InputEvent e;
        e.type = type;
        e.position = position;
        e.pointerId = pointerId;
        e.kind = kind;
        e.button = kind == PointerKind::Mouse ? button : MouseButton::None;
        return e;
    }
    static InputEvent KeyEvent(Type type, Key key) {
        InputEvent e;
        e.type = type;
        e.key = key;
        return e;
    }
    static InputEvent Of(Type type) {
        InputEvent e;
        e.type = type;
        return e;
    }
};

} // namespace eng
