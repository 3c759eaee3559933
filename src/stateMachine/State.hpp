#pragma once

#include "stateMachine/StateMachineEvent.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace game {

// One named state of the state machine: where it may be entered from, its enter and exit
// callbacks and an optional parent. A state holds its parent strongly and its children weakly, so
// a replaced state that is still someone's parent stays alive for as long as it is referred to.
class State final : public std::enable_shared_from_this<State> {
public:
    using Callback = std::function<void(StateMachineEvent&)>;

    // The `from` value meaning "any state".
    static inline const std::string ANY = "*";

    // An empty `from` becomes {"*"}. When a parent is given the new state joins its children.
    static std::shared_ptr<State> make(std::string name, std::vector<std::string> from = {},
                                       Callback enter = {}, Callback exit = {},
                                       std::shared_ptr<State> parent = nullptr);

    std::string name;
    std::vector<std::string> from;
    Callback enter;
    Callback exit;
    std::vector<std::weak_ptr<State>> children;

    // Stores the parent and joins its children.
    void setParent(std::shared_ptr<State> parent);
    const std::shared_ptr<State>& parent() const { return _parent; }
    // The outermost ancestor; null without a parent.
    std::shared_ptr<State> root() const;
    // The ancestors, nearest first; empty without a parent.
    std::vector<std::shared_ptr<State>> parents() const;
    // True when `from` is "*" or names the state.
    bool allowsFrom(const std::string& stateName) const;
    const std::string& toString() const { return name; }

private:
    State() = default;
    std::shared_ptr<State> _parent;
};

} // namespace game
