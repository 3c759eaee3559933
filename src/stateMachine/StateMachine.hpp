#pragma once

#include "platform/core/EventDispatcher.hpp"
#include "stateMachine/State.hpp"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace game {

// A machine of named states with enter and exit callbacks, allowed-from lists and optional
// parents; the screen flow keeps its menu and overlay states in one of these.
//
// - Nothing is current until `setInitialState`; from then on exactly one state is.
// - `changeState` runs, in this order: the old state's exit, then the exits of as many of its
//   ancestors as the path asks (nearest first); the switch of the current name; the enters of the
//   target's ancestors on the path (outermost first), then the target's own enter; the log line
//   "State Changed to <current>"; the "transition complete" notification. All exit callbacks of one
//   change share one event object, all enter callbacks another; `currentState` is rewritten before
//   each call.
// - A callback may change the state itself. A change made inside an enter callback runs to its end
//   at once; the outer change then only logs (naming the state current by then) and notifies.
// - An unregistered target or a refused change is logged and changes nothing; nothing is thrown.
// - Registering a name again replaces the state stored under it (logged).
class StateMachine final : public platform::EventDispatcher {
public:
    struct Options {
        std::vector<std::string> from;  // empty: any state
        game::State::Callback enter;
        game::State::Callback exit;
        std::string parent;  // the parent's name; empty or unregistered: none
    };

    StateMachine() = default;

    // The machine's name in its log lines; unset, the log shows null.
    std::optional<std::string> id;

    void addState(const std::string& name, Options options = {});
    // Makes `name` the first state; does nothing once a state is current or when `name` is not
    // registered.
    void setInitialState(const std::string& name);
    // The current state's name; empty before the initial state.
    const std::optional<std::string>& state() const { return _state; }
    const std::map<std::string, std::shared_ptr<game::State>>& states() const { return _states; }
    std::shared_ptr<game::State> getStateByName(const std::string& name) const;
    // For a registered name: it is not current and its `from` allows the current state.
    bool canChangeStateTo(const std::string& name) const;
    // [states to exit, states to enter] between two registered states.
    std::pair<int, int> findPath(const std::string& from, const std::string& to) const;
    void changeState(const std::string& name);

    // The numbers of states exited and entered by the last change.
    std::pair<int, int> path{0, 0};

private:
    void log(const std::string& message) const;

    std::optional<std::string> _state;
    std::map<std::string, std::shared_ptr<game::State>> _states;
};

} // namespace game
