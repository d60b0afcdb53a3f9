/*
 * Maps each SDL event to the engine's own event type, or to nothing when the engine has no use for
 * it. Translate switches on the event type and appends to the caller's list, using KeyOf for keys
 * and two local helpers for mouse buttons. Its only state is the scale and drawable size from
 * SetScale, which must be called again whenever the window's size or pixel density changes, or
 * pointer positions come out wrong.
 */
#include "engine/backend/sdl/SdlInput.h"

#include <SDL.h>

namespace eng {
namespace {

MouseButton ButtonOf(Uint8 button) {
    switch (button) {
    case SDL_BUTTON_LEFT: return MouseButton::Left;
    case SDL_BUTTON_RIGHT: return MouseButton::Right;
    case SDL_BUTTON_MIDDLE: return MouseButton::Middle;
    default: return MouseButton::None;
    }
}

// A motion event carries one button, so with several held the left wins over the right and the
// right over the middle.
MouseButton HeldButton(Uint32 state) {
    if (state & SDL_BUTTON_LMASK) return MouseButton::Left;
    if (state & SDL_BUTTON_RMASK) return MouseButton::Right;
    if (state & SDL_BUTTON_MMASK) return MouseButton::Middle;
    return MouseButton::None;
}

} // namespace

void SdlInput::SetScale(float pixelsPerPoint, glm::vec2 drawableSize) {
    // A scale of zero or less falls back to 1; otherwise every mouse position would collapse to
    // the origin or be mirrored.
    pixelsPerPoint_ = pixelsPerPoint > 0.0f ? pixelsPerPoint : 1.0f;
    drawableSize_ = drawableSize;
}

Key SdlInput::KeyOf(int code) {
    // Letters, digits and function keys map by their distance from the first of the range: SDLK_c
    // is 2 past SDLK_a and becomes Key::A + 2. This holds only while the Key enum keeps each of
    // these ranges consecutive and in the same order.
    if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
    if (code >= SDLK_0 && code <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Num0) + (code - SDLK_0));
    if (code >= SDLK_F1 && code <= SDLK_F12) return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDLK_F1));
    switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Back;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_TAB: return Key::Tab;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_SPACE: return Key::Space;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    case SDLK_PAGEUP: return Key::PageUp;
    case SDLK_PAGEDOWN: return Key::PageDown;
    default: return Key::Unknown;
    }
}

void SdlInput::Translate(const SDL_Event& event, std::vector<InputEvent>& out) const {
    using T = InputEvent::Type;
    // With 2 pixels per point, a mouse at (100, 50) comes out at (200, 100).
    auto mouseAt = [&](int x, int y) { return glm::vec2(x, y) * pixelsPerPoint_; };
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (event.button.which == SDL_TOUCH_MOUSEID) return;
        const MouseButton button = ButtonOf(event.button.button);
        // Buttons other than left, right and middle produce no event, neither down nor up.
        if (button == MouseButton::None) return;
        out.push_back(InputEvent::Pointer(event.type == SDL_MOUSEBUTTONDOWN ? T::PointerDown : T::PointerUp,
                                          mouseAt(event.button.x, event.button.y), 0, PointerKind::Mouse, button));
        return;
    }
    case SDL_MOUSEMOTION:
        if (event.motion.which == SDL_TOUCH_MOUSEID) return;
        out.push_back(InputEvent::Pointer(T::PointerMove, mouseAt(event.motion.x, event.motion.y), 0,
                                          PointerKind::Mouse, HeldButton(event.motion.state)));
        return;
    case SDL_MOUSEWHEEL: {
        if (event.wheel.which == SDL_TOUCH_MOUSEID) return;
        InputEvent wheel = InputEvent::Of(T::Wheel);
        int x = 0, y = 0;
        // The position is asked for separately and is the mouse's place at the time of this call.
        SDL_GetMouseState(&x, &y);
        wheel.position = mouseAt(x, y);
        // With flipped ("natural") scrolling SDL reports the opposite sign, so a preciseY of -1.5
        // becomes 1.5 and the direction means the same on every setup.
        const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        wheel.wheel = glm::vec2(event.wheel.preciseX, event.wheel.preciseY) * flip;
        out.push_back(wheel);
        return;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        const T type = event.type == SDL_FINGERDOWN ? T::PointerDown
                       : event.type == SDL_FINGERUP ? T::PointerUp
                                                    : T::PointerMove;
        // Finger ids are 64-bit and may be large; the low bits are unique among the fingers down at once.
        const int id = static_cast<int>(event.tfinger.fingerId & 0x7fffffff) + 1;
        // Fingers scale by the drawable size instead of the pixel ratio: (0.5, 0.25) on 1920 by
        // 1080 gives (960, 270).
        out.push_back(InputEvent::Pointer(type, glm::vec2(event.tfinger.x, event.tfinger.y) * drawableSize_, id,
                                          PointerKind::Touch));
        return;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        const Key key = KeyOf(event.key.keysym.sym);
        // Keys without an engine counterpart are dropped here, yet what they type still arrives
        // through SDL_TEXTINPUT.
        if (key == Key::Unknown) return;
        InputEvent e = InputEvent::KeyEvent(event.type == SDL_KEYDOWN ? T::KeyDown : T::KeyUp, key);
        // Marks the extra key-downs sent while a key is held, so a receiver can tell them from a
        // fresh press.
        e.repeat = event.key.repeat != 0;
        out.push_back(e);
        return;
    }
    case SDL_TEXTINPUT: {
        InputEvent e = InputEvent::Of(T::Text);
        e.text = event.text.text;
        out.push_back(e);
        return;
    }
    case SDL_QUIT: out.push_back(InputEvent::Of(T::QuitRequest)); return;
    // An app going to the background and a window being minimised give the same event, so
    // receivers handle both alike; the same goes for coming back.
    case SDL_APP_WILLENTERBACKGROUND: out.push_back(InputEvent::Of(T::Minimised)); return;
    case SDL_APP_DIDENTERFOREGROUND: out.push_back(InputEvent::Of(T::Restored)); return;
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST: out.push_back(InputEvent::Of(T::FocusLost)); return;
        case SDL_WINDOWEVENT_FOCUS_GAINED: out.push_back(InputEvent::Of(T::FocusGained)); return;
        case SDL_WINDOWEVENT_MINIMIZED: out.push_back(InputEvent::Of(T::Minimised)); return;
        case SDL_WINDOWEVENT_RESTORED: out.push_back(InputEvent::Of(T::Restored)); return;
        default: return;
        }
    default: return;
    }
}

} // namespace eng
