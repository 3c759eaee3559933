/*
 * Translates one SDL event at a time into an InputEvent, or into nothing when the game has no use
 * for it. It keeps no state between calls, so a press and its release are matched by the pointer
 * id or key code they carry.
 */
#include "platform/app/SdlInput.hpp"

#include "platform/app/Keyboard.hpp"

#include <SDL.h>

namespace platform {

// The window size is used for touches alone; mouse positions are taken as SDL gives them.
std::optional<InputEvent> SdlInput::translate(const SDL_Event& ev, int windowWidth, int windowHeight) {
    using Kind = InputEvent::Kind;
    switch (ev.type) {
    case SDL_QUIT: return InputEvent::of(Kind::Quit);
    // The inner switch returns in every case, so control does not fall through to the cases below.
    case SDL_WINDOWEVENT:
        switch (ev.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST: return InputEvent::of(Kind::Deactivate);
        case SDL_WINDOWEVENT_FOCUS_GAINED: return InputEvent::of(Kind::Activate);
        case SDL_WINDOWEVENT_LEAVE: return InputEvent::of(Kind::PointerLeave);
        default: return std::nullopt;
        }
    case SDL_APP_WILLENTERBACKGROUND: return InputEvent::of(Kind::Deactivate);
    case SDL_APP_DIDENTERFOREGROUND: return InputEvent::of(Kind::Activate);
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        // A held key thus gives one KeyDown, however long it stays down.
        if (ev.key.repeat) return std::nullopt;
        const std::uint32_t code = Keyboard::codeForScancode(ev.key.keysym.scancode);
        if (code == 0) return std::nullopt;
        return InputEvent::key(ev.type == SDL_KEYDOWN ? Kind::KeyDown : Kind::KeyUp, code,
                               Keyboard::nameForCode(code));
    }
    case SDL_TEXTINPUT:
        if (ev.text.text[0] == '\0') return std::nullopt;
        // The text is copied into a string, so the result does not depend on the SDL event's
        // buffer.
        return InputEvent::typed(ev.text.text);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // SDL marks the mouse events it makes from touches with this id; the finger cases below
        // already report those touches.
        if (ev.button.which == SDL_TOUCH_MOUSEID || ev.button.button != SDL_BUTTON_LEFT) return std::nullopt;
        return InputEvent::pointer(ev.type == SDL_MOUSEBUTTONDOWN ? Kind::PointerDown : Kind::PointerUp,
                                   static_cast<float>(ev.button.x), static_cast<float>(ev.button.y));
    case SDL_MOUSEMOTION:
        if (ev.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
        return InputEvent::pointer(Kind::PointerMove, static_cast<float>(ev.motion.x),
                                   static_cast<float>(ev.motion.y));
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        const Kind k = ev.type == SDL_FINGERDOWN ? Kind::PointerDown
                       : ev.type == SDL_FINGERUP ? Kind::PointerUp
                                                 : Kind::PointerMove;
        // The mask keeps the 64-bit finger id within 30 bits, so adding 1 cannot overflow an int,
        // and the result is at least 1, apart from the mouse's 0.
        const int id = 1 + static_cast<int>(ev.tfinger.fingerId & 0x3fffffff);
        // SDL gives touch positions as fractions of the window: 0.5 in a window 1280 wide becomes
        // 640.
        return InputEvent::pointer(k, ev.tfinger.x * static_cast<float>(windowWidth),
                                   ev.tfinger.y * static_cast<float>(windowHeight), id);
    }
    default: return std::nullopt;
    }
}

} // namespace platform
