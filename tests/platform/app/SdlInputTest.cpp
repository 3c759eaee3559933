/*
 * Builds SDL events by hand, passes each one through SdlInput::translate and compares a one-line
 * text form of the result with the text expected. The small builders zero a whole SDL_Event and
 * set only the fields their kind of event needs, so a case depends on nothing else. The test
 * neither opens a window nor polls for events.
 */
#include "platform/app/SdlInput.hpp"

#include "platform/app/Keyboard.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <sstream>

using platform::InputEvent;
using platform::Keyboard;
using platform::SdlInput;
using Kind = InputEvent::Kind;

namespace {

// Turns a result into text so that one string comparison covers kind, position, pointer and key,
// and a failure prints readably. "-" stands for no result. The kinds that break out of the switch
// share the tail that adds position and pointer id.
std::string describe(const std::optional<InputEvent>& e) {
    if (!e) return "-";
    std::ostringstream out;
    switch (e->kind) {
    case Kind::PointerDown: out << "down"; break;
    case Kind::PointerMove: out << "move"; break;
    case Kind::PointerUp: out << "up"; break;
    case Kind::PointerLeave: return "leave";
    case Kind::KeyDown: return "keydown " + std::to_string(e->keyCode) + " " + e->keyName;
    case Kind::KeyUp: return "keyup " + std::to_string(e->keyCode) + " " + e->keyName;
    case Kind::Activate: return "activate";
    case Kind::Deactivate: return "deactivate";
    case Kind::Quit: return "quit";
    case Kind::TapNameDown:
    case Kind::TapNameUp:
    case Kind::Texts: return "script-only";  // never made from a window event
    case Kind::Text: return "text [" + e->text + "]";
    }
    out << " " << e->x << "," << e->y << " #" << e->pointerId;
    return out.str();
}

// Sets the scancode but leaves keysym.sym at zero, so the expected keys have to follow from the
// scancode alone.
SDL_Event key(Uint32 type, SDL_Scancode code, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = code;
    e.key.repeat = repeat;
    return e;
}
SDL_Event window(SDL_WindowEventID id) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = id;
    return e;
}
SDL_Event button(Uint32 type, Uint8 which, Sint32 x, Sint32 y, Uint32 mouse = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = which;
    e.button.which = mouse;
    e.button.x = x;
    e.button.y = y;
    return e;
}
SDL_Event motion(Sint32 x, Sint32 y, Uint32 mouse = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = mouse;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}
// SDL gives finger positions as fractions of the window from 0 to 1, not as pixels as for the
// mouse.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}
SDL_Event typed(const char* text) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    SDL_strlcpy(e.text.text, text, sizeof e.text.text);
    return e;
}
SDL_Event plain(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
}

} // namespace

// Finger ids come out one higher, so finger 0 is pointer 1 and stays apart from the mouse, which
// is pointer 0. Mouse events marked SDL_TOUCH_MOUSEID are SDL's own copies of touches and must
// give nothing, or a touch would count twice.
TEST(SdlInput, WindowSystemEventsBecomeTheAppsInput) {
    const std::string back = std::to_string(Keyboard::BACK);
    const struct {
        SDL_Event event;
        std::string expected;
    } cases[] = {
        {plain(SDL_QUIT), "quit"},
        {window(SDL_WINDOWEVENT_FOCUS_LOST), "deactivate"},
        {window(SDL_WINDOWEVENT_FOCUS_GAINED), "activate"},
        {window(SDL_WINDOWEVENT_LEAVE), "leave"},
        {window(SDL_WINDOWEVENT_MOVED), "-"},
        {plain(SDL_APP_WILLENTERBACKGROUND), "deactivate"},
        {plain(SDL_APP_DIDENTERFOREGROUND), "activate"},
        {key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE), "keydown " + back + " Back"},
        {key(SDL_KEYDOWN, SDL_SCANCODE_AC_BACK), "keydown " + back + " Back"},
        {key(SDL_KEYUP, SDL_SCANCODE_AC_BACK), "keyup " + back + " Back"},
        {key(SDL_KEYDOWN, SDL_SCANCODE_E), "keydown 69 E"},
        {key(SDL_KEYDOWN, SDL_SCANCODE_E, 1), "-"},  // auto-repeat
        {key(SDL_KEYDOWN, SDL_SCANCODE_F5), "-"},
        {button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 12, 34), "down 12,34 #0"},
        {button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 56, 78), "up 56,78 #0"},
        {button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 1, 1), "-"},
        {button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 1, 1, SDL_TOUCH_MOUSEID), "-"},
        {motion(640, 360), "move 640,360 #0"},
        {motion(640, 360, SDL_TOUCH_MOUSEID), "-"},
        {finger(SDL_FINGERDOWN, 0, 0.5f, 0.25f), "down 640,180 #1"},
        {finger(SDL_FINGERMOTION, 3, 1.0f, 1.0f), "move 1280,720 #4"},
        {finger(SDL_FINGERUP, 3, 0.0f, 0.5f), "up 0,360 #4"},
        {plain(SDL_TEXTINPUT), "-"},
        {typed("n"), "text [n]"},
        {typed("\xc3\xa9t\xc3\xa9"), "text [\xc3\xa9t\xc3\xa9]"},
    };
    // The window size given here is what the finger cases count on: 0.5 of 1280 and 0.25 of 720
    // make 640,180.
    for (const auto& c : cases) {
        EXPECT_EQ(describe(SdlInput::translate(c.event, 1280, 720)), c.expected) << c.expected;
    }
}
