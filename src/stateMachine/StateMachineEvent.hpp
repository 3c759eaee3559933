#pragma once

#include "platform/core/Event.hpp"

#include <optional>
#include <string>
#include <vector>

namespace game {

// A notification of the screen-flow state machine, and the argument of every enter and exit
// callback. Names that are not known yet (the old state of the first change) are empty optionals,
// which the log shows as null.
class StateMachineEvent final : public platform::Event {
public:
    static inline const std::string EXIT_CALLBACK = "exit";
    static inline const std::string ENTER_CALLBACK = "enter";
    static inline const std::string TRANSITION_COMPLETE = "transition complete";
    static inline const std::string TRANSITION_DENIED = "transition denied";

    explicit StateMachineEvent(std::string type, bool bubbles = false, bool cancelable = false)
        : Event(std::move(type), bubbles), cancelable(cancelable) {}

    std::optional<std::string> fromState;
    std::optional<std::string> toState;
    std::optional<std::string> currentState;
    // The `from` list of a refused target ({"*"} for any state).
    std::vector<std::string> allowedStates;
    bool cancelable = false;
};

} // namespace game
