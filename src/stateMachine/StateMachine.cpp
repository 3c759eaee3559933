/*
 * Moves between named states by comparing their ancestor chains: states below the nearest shared
 * ancestor are exited or entered, while that ancestor and those above it are left alone.
 * canChangeStateTo decides whether a change may happen, findPath counts the steps on each side,
 * and changeState runs the callbacks around the switch of _state before dispatching the outcome.
 */
#include "stateMachine/StateMachine.hpp"

#include "platform/core/Log.hpp"

namespace game {

namespace {

// A state and its ancestors, the state first.
std::vector<std::shared_ptr<game::State>> chainOf(const std::shared_ptr<game::State>& state) {
    std::vector<std::shared_ptr<game::State>> chain;
    if (!state) return chain;
    chain.push_back(state);
    for (auto& parent : state->parents()) chain.push_back(parent);
    return chain;
}

} // namespace

void StateMachine::log(const std::string& message) const {
    platform::Log::info("[StateMachine] " + (id ? *id : std::string("null")) + " " + message);
}

void StateMachine::addState(const std::string& name, Options options) {
    std::shared_ptr<game::State> parent;
    // The parent is resolved once, here, so it has to be registered before its children. They hold
    // the state object, not its name, and keep it when that name is registered again.
    if (!options.parent.empty()) parent = getStateByName(options.parent);
    if (_states.count(name)) log("Overriding existing state " + name);
    _states[name] = game::State::make(name, std::move(options.from), std::move(options.enter),
                                std::move(options.exit), std::move(parent));
}

std::shared_ptr<game::State> StateMachine::getStateByName(const std::string& name) const {
    auto it = _states.find(name);
    return it == _states.end() ? nullptr : it->second;
}

void StateMachine::setInitialState(const std::string& name) {
    if (_state) return;
    auto target = getStateByName(name);
    if (!target) return;
    // Set before any callback runs, so a nested setInitialState returns at once and a nested
    // changeState starts from this state.
    _state = name;
    StateMachineEvent enterEvent(StateMachineEvent::ENTER_CALLBACK);
    enterEvent.toState = name;
    auto ancestors = target->parents();
    // Nothing has been entered yet, so the whole chain is, in reverse to begin with the outermost
    // ancestor. The path field is not touched.
    for (auto it = ancestors.rbegin(); it != ancestors.rend(); ++it) {
        if (!(*it)->enter) continue;
        enterEvent.currentState = (*it)->name;
        (*it)->enter(enterEvent);
    }
    if (target->enter) {
        enterEvent.currentState = name;
        target->enter(enterEvent);
    }
    StateMachineEvent complete(StateMachineEvent::TRANSITION_COMPLETE);
    complete.toState = name;
    dispatchEvent(complete);
}

bool StateMachine::canChangeStateTo(const std::string& name) const {
    auto target = getStateByName(name);
    if (!target) return false;
    // The current state is refused even when its from list allows any state.
    if (_state && *_state == name) return false;
    // Before any state is current only an any-state target can be entered.
    return target->allowsFrom(_state ? *_state : std::string());
}

std::pair<int, int> StateMachine::findPath(const std::string& from, const std::string& to) const {
    auto fromChain = chainOf(getStateByName(from));
    auto toChain = chainOf(getStateByName(to));
    // Chains run from the state outward, so the first match is the nearest shared ancestor. With
    // hud under menu under root, and shop under root, going from hud to shop matches at 2 and 1:
    // hud and menu exit, shop enters.
    for (std::size_t i = 0; i < fromChain.size(); ++i) {
        for (std::size_t j = 0; j < toChain.size(); ++j) {
            if (fromChain[i] == toChain[j]) return {static_cast<int>(i), static_cast<int>(j)};
        }
    }
    // Nothing is shared, so both chains count in full. An unknown or empty name has an empty chain
    // and counts 0.
    return {static_cast<int>(fromChain.size()), static_cast<int>(toChain.size())};
}

void StateMachine::changeState(const std::string& name) {
    auto target = getStateByName(name);
    if (!target) {
        log("Cannot make transition: State " + name + " is not defined");
        return;
    }
    if (!canChangeStateTo(name)) {
        log("Transition to " + name + " denied");
        StateMachineEvent denied(StateMachineEvent::TRANSITION_DENIED);
        denied.fromState = _state;
        denied.toState = name;
        denied.allowedStates = target->from;
        dispatchEvent(denied);
        return;
    }

    // Computed only after the refusal check, so a denied change leaves the previous numbers in
    // place.
    path = findPath(_state ? *_state : std::string(), name);
    // A copy, because _state is overwritten below and both events still need the old name.
    const std::optional<std::string> oldName = _state;

    if (path.first > 0) {
        StateMachineEvent exitEvent(StateMachineEvent::EXIT_CALLBACK);
        exitEvent.toState = name;
        exitEvent.fromState = oldName;
        if (auto current = oldName ? getStateByName(*oldName) : nullptr) {
            // The chain is taken before any callback runs: a callback that registers states again
            // does not change who is exited.
            auto ancestors = current->parents();
            if (current->exit) {
                exitEvent.currentState = current->name;
                current->exit(exitEvent);
            }
            // path.first includes the current state itself, so one fewer ancestor exits: a count
            // of 2 reaches only index 0.
            for (int k = 0; k < path.first - 1 && k < static_cast<int>(ancestors.size()); ++k) {
                if (!ancestors[k]->exit) continue;
                exitEvent.currentState = ancestors[k]->name;
                ancestors[k]->exit(exitEvent);
            }
        }
    }

    // Switched between the two phases, so exit callbacks still read the old name from state() and
    // enter callbacks read the new one.
    _state = name;

    if (path.second > 0) {
        StateMachineEvent enterEvent(StateMachineEvent::ENTER_CALLBACK);
        enterEvent.toState = name;
        enterEvent.fromState = oldName;
        auto ancestors = target->parents();
        if (!ancestors.empty()) {
            // Index path.second - 2 is the outermost ancestor to enter, as the count includes the
            // target. A count of 3 enters ancestors 1 and 0, then the target.
            for (int k = path.second - 2; k >= 0; --k) {
                if (k >= static_cast<int>(ancestors.size()) || !ancestors[k]->enter) continue;
                enterEvent.currentState = ancestors[k]->name;
                ancestors[k]->enter(enterEvent);
            }
        }
        if (target->enter) {
            enterEvent.currentState = name;
            target->enter(enterEvent);
        }
    }

    log("State Changed to " + (_state ? *_state : std::string("null")));
    StateMachineEvent complete(StateMachineEvent::TRANSITION_COMPLETE);
    complete.fromState = oldName;
    // Names the target of this change, even if an enter callback has already moved on to another
    // state.
    complete.toState = name;
    dispatchEvent(complete);
}

} // namespace game
