#pragma once

#include "platform/core/Event.hpp"

#include <string>

namespace platform {

// Text typed on the device's keyboard (or by a script's `text`), sent by the App to the display
// object that holds the stage's focus, and only while that object is on the stage. One event may
// carry several characters (UTF-8). Keys that type nothing (Backspace, Enter) come as key events
// on the App.
class TextInputEvent final : public Event {
public:
    static constexpr const char* TEXT_INPUT = "textInput";

    explicit TextInputEvent(std::string text) : Event(TEXT_INPUT), text(std::move(text)) {}

    std::string text;
};

} // namespace platform
