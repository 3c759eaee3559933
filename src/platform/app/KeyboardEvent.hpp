#pragma once

#include "platform/core/Event.hpp"

#include <cstdint>
#include <string>

namespace platform {

// A key press or release sent by the App. A listener that calls preventDefault() on a key press
// stops the key's default action: for Back that is closing the app.
class KeyboardEvent final : public Event {
public:
    static constexpr const char* KEY_DOWN = "keyDown";
    static constexpr const char* KEY_UP = "keyUp";

    KeyboardEvent(const std::string& type, std::uint32_t keyCode, std::string keyName)
        : Event(type), keyCode(keyCode), keyName(std::move(keyName)) {}

    std::uint32_t keyCode;  // see Keyboard
    std::string keyName;    // "Back", "E", "Enter", ...
};

} // namespace platform
