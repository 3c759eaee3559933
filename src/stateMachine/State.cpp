/*
 * Builds states and answers questions about their place in the parent tree. Links run both ways
 * through setParent, while root and the ancestor list are found by walking upward from the parent.
 */
#include "stateMachine/State.hpp"

#include <algorithm>

namespace game {

std::shared_ptr<State> State::make(std::string name, std::vector<std::string> from, Callback enter,
                                   Callback exit, std::shared_ptr<State> parent) {
    // The private constructor rules out make_shared. The shared pointer must exist before
    // setParent runs, because weak_from_this is empty until then.
    std::shared_ptr<State> state(new State());
    state->name = std::move(name);
    state->from = from.empty() ? std::vector<std::string>{ANY} : std::move(from);
    state->enter = std::move(enter);
    state->exit = std::move(exit);
    if (parent) state->setParent(std::move(parent));
    return state;
}

void State::setParent(std::shared_ptr<State> parent) {
    _parent = std::move(parent);
    if (_parent) _parent->children.push_back(weak_from_this());
}

std::shared_ptr<State> State::root() const {
    std::shared_ptr<State> at = _parent;
    while (at && at->_parent) at = at->_parent;
    return at;
}

std::vector<std::shared_ptr<State>> State::parents() const {
    std::vector<std::shared_ptr<State>> out;
    // A parent chain made into a loop by hand would never end; stop at the first repeat.
    for (std::shared_ptr<State> at = _parent; at; at = at->_parent) {
        // The second test catches a loop back to the start: with a under b and b under a, the
        // parents of a are just b.
        if (std::find(out.begin(), out.end(), at) != out.end() || at.get() == this) break;
        out.push_back(at);
    }
    return out;
}

bool State::allowsFrom(const std::string& stateName) const {
    if (from.size() == 1 && from.front() == ANY) return true;
    return std::find(from.begin(), from.end(), stateName) != from.end();
}

} // namespace game
