#include "platform/core/CallScope.hpp"

#include "platform/core/Juggler.hpp"
#include "platform/core/RuntimeClock.hpp"
#include "platform/core/Tweener.hpp"

#include <utility>

namespace platform {

namespace {
// Never destroyed: scopes held by static owners still cancel while the program exits.
std::vector<CallScope::CancelGroup>& cancellers() {
    static auto* list = new std::vector<CallScope::CancelGroup>;
    return *list;
}
} // namespace

CallScope::Canceller::Canceller(CancelGroup cancel) {
    if (cancel) cancellers().push_back(cancel);
}

CallScope::CallScope() : _group(newCallGroup()) {}

CallScope::~CallScope() { release(); }

CallScope::CallScope(CallScope&& other) noexcept
    : _group(std::exchange(other._group, newCallGroup())), _subscriptions(std::move(other._subscriptions)) {
    other._subscriptions.clear();
}

CallScope& CallScope::operator=(CallScope&& other) noexcept {
    if (this != &other) {
        release();
        _group = std::exchange(other._group, newCallGroup());
        _subscriptions = std::move(other._subscriptions);
        other._subscriptions.clear();
    }
    return *this;
}

void CallScope::keep(Subscription subscription) {
    if (subscription) _subscriptions.push_back(std::move(subscription));
}

void CallScope::cancel() {
    release();
    _group = newCallGroup();
}

void CallScope::release() {
    // The group first, so that a listener dropped below cannot start anything of this life again.
    const CallGroup group = _group;
    Juggler::main().cancelGroup(group);
    Tweener::instance().cancelGroup(group);
    RuntimeClock::instance().cancelGroup(group);
    // Then the work of this life that other layers run in the group (web requests among it).
    for (CancelGroup cancel : cancellers()) cancel(group);
    // Dropping a subscription may run destructors that keep new ones here: take the list first.
    auto subscriptions = std::move(_subscriptions);
    _subscriptions.clear();
    while (!subscriptions.empty()) subscriptions.pop_back();
}

} // namespace platform
