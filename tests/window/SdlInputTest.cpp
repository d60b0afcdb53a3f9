/*
 * Builds SDL events by hand and checks which engine events SdlInput turns them into, without
 * opening a window. Key and Window make the common events, and Translate runs a single event
 * through a new SdlInput and returns what came out. An event the engine has no use for gives an
 * empty list.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <cstring>

#include "engine/backend/sdl/SdlInput.h"

namespace {

using Type = eng::InputEvent::Type;

SDL_Event Key(Uint32 type, SDL_Keycode code) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = code;
    return e;
}

SDL_Event Window(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

// The first scale value turns mouse points into drawable pixels, and the size of 1000 x 500 is
// what finger positions are spread over. As every call has its own SdlInput, nothing is remembered
// from one event to the next.
std::vector<eng::InputEvent> Translate(const SDL_Event& e, float pixelsPerPoint = 2.0f) {
    eng::SdlInput input;
    input.SetScale(pixelsPerPoint, {1000.0f, 500.0f});
    std::vector<eng::InputEvent> out;
    input.Translate(e, out);
    return out;
}

TEST(SdlInput, KeysBecomeEngineKeysWithEscapeAndPhoneBackAsBack) {
    const struct {
        SDL_Keycode sdl;
        eng::Key key;
    } cases[] = {
        {SDLK_ESCAPE, eng::Key::Back}, {SDLK_AC_BACK, eng::Key::Back}, {SDLK_RETURN, eng::Key::Enter},
        {SDLK_KP_ENTER, eng::Key::Enter}, {SDLK_BACKSPACE, eng::Key::Backspace}, {SDLK_a, eng::Key::A},
        {SDLK_z, eng::Key::Z}, {SDLK_0, eng::Key::Num0}, {SDLK_9, eng::Key::Num9}, {SDLK_F11, eng::Key::F11},
    };
    for (const auto& c : cases) {
        const auto down = Translate(Key(SDL_KEYDOWN, c.sdl));
        ASSERT_EQ(down.size(), 1u) << c.sdl;
        EXPECT_EQ(down[0].type, Type::KeyDown);
        EXPECT_EQ(down[0].key, c.key) << c.sdl;
        EXPECT_EQ(Translate(Key(SDL_KEYUP, c.sdl))[0].type, Type::KeyUp);
    }
    // A key without an engine counterpart gives no event, not an event with some unknown key.
    EXPECT_TRUE(Translate(Key(SDL_KEYDOWN, SDLK_CAPSLOCK)).empty());
}

TEST(SdlInput, MouseComesInDrawablePixelsAndTouchMouseCopiesAreDropped) {
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_RIGHT;
    down.button.x = 10;
    down.button.y = 20;
    const auto events = Translate(down);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, Type::PointerDown);
    EXPECT_EQ(events[0].button, eng::MouseButton::Right);
    EXPECT_EQ(events[0].kind, eng::PointerKind::Mouse);
    // The point (10, 20) at 2 pixels per point.
    EXPECT_EQ(events[0].position, glm::vec2(20.0f, 40.0f));

    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    // Motion events carry a mask of the buttons held down and no single button, so the engine's
    // button has to be read from that mask.
    move.motion.state = SDL_BUTTON_LMASK;
    EXPECT_EQ(Translate(move)[0].button, eng::MouseButton::Left);

    // SDL can report a touch a second time as a mouse event with this id. As fingers are
    // translated themselves, letting the copy through would make one tap press twice.
    down.button.which = SDL_TOUCH_MOUSEID;
    EXPECT_TRUE(Translate(down).empty());
}

TEST(SdlInput, FingersBecomeTouchPointersAcrossTheDrawable) {
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 7;
    finger.tfinger.x = 0.5f;
    finger.tfinger.y = 0.25f;
    const auto down = Translate(finger);
    ASSERT_EQ(down.size(), 1u);
    EXPECT_EQ(down[0].type, Type::PointerDown);
    EXPECT_EQ(down[0].kind, eng::PointerKind::Touch);
    // Finger positions run from 0 to 1, so 0.5 of 1000 and 0.25 of 500; the pixels per point play
    // no part.
    EXPECT_EQ(down[0].position, glm::vec2(500.0f, 125.0f));
    finger.type = SDL_FINGERUP;
    const auto up = Translate(finger);
    EXPECT_EQ(up[0].type, Type::PointerUp);
    // Press and release went through separate SdlInput objects, so the pointer id must follow from
    // the finger id alone.
    EXPECT_EQ(up[0].pointerId, down[0].pointerId);
    EXPECT_NE(down[0].pointerId, 0);  // never the mouse's id
}

TEST(SdlInput, WindowStatesBecomeApplicationEvents) {
    EXPECT_EQ(Translate(Window(SDL_WINDOWEVENT_FOCUS_LOST))[0].type, Type::FocusLost);
    EXPECT_EQ(Translate(Window(SDL_WINDOWEVENT_FOCUS_GAINED))[0].type, Type::FocusGained);
    EXPECT_EQ(Translate(Window(SDL_WINDOWEVENT_MINIMIZED))[0].type, Type::Minimised);
    EXPECT_EQ(Translate(Window(SDL_WINDOWEVENT_RESTORED))[0].type, Type::Restored);
    EXPECT_TRUE(Translate(Window(SDL_WINDOWEVENT_MOVED)).empty());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_EQ(Translate(quit)[0].type, Type::QuitRequest);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // SDL delivers text as UTF-8, where this letter takes two bytes; they must arrive together.
    std::strcpy(text.text.text, "é");
    EXPECT_EQ(Translate(text)[0].text, "é");
}

} // namespace
