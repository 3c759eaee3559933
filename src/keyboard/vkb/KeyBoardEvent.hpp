#pragma once

#include "platform/core/Event.hpp"

#include <string>

namespace game {

// What the keyboard's panel and the keyboard tell their listeners. `char` is the pressed key's
// text for "update", empty otherwise.
class KeyBoardEvent final : public platform::Event {
public:
    static inline const std::string UPDATE = "update";
    static inline const std::string ENTER = "enter";
    static inline const std::string DONE = "done";

    explicit KeyBoardEvent(std::string type, bool bubbles = false, bool cancelable = false, std::string c = "")
        : Event(std::move(type), bubbles), _char(std::move(c)), _cancelable(cancelable) {}

    const std::string& keyChar() const { return _char; }
    bool cancelable() const { return _cancelable; }

private:
    std::string _char;
    bool _cancelable;
};

} // namespace game
