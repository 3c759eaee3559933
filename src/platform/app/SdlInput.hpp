#pragma once

#include "platform/app/InputEvent.hpp"

#include <optional>

union SDL_Event;

namespace platform {

// Turns SDL's events into the App's input events.
// - Window close is Quit; focus lost and gained (and the app going to the background and back)
//   are Deactivate and Activate; the pointer leaving the window is PointerLeave.
// - Keys: the game's codes (see Keyboard); keys without a code and auto-repeats are dropped.
// - The left mouse button and mouse motion are pointer 0 in window coordinates; touches are
//   pointers from 1 up, their normalised positions scaled to the window. SDL's mouse copies of
//   touches are dropped so that a touch counts once.
class SdlInput final {
public:
    static std::optional<InputEvent> translate(const SDL_Event& event, int windowWidth, int windowHeight);
};

} // namespace platform
