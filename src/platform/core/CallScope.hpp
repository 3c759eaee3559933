#pragma once

#include "platform/core/CallHandle.hpp"
#include "platform/core/Subscription.hpp"

#include <vector>

namespace platform {

// The teardown of one owner (an attempt at a level, a screen, an overlay) on every clock at once.
//
// - group() is the owner's call group: schedule its delayed and repeating calls on the animation
//   clock, its tweens and delayed calls on the tween engine, its timeouts on the runtime clock and
//   its web requests with it (CallOptions(target, scope.group()), TweenOptions().group(scope.group())).
// - keep() holds a subscription for as long as the scope lasts.
// - cancel() cancels the group on Juggler::main(), Tweener::instance() and RuntimeClock::instance(),
//   then runs every registered Canceller with it (the web client's cancels the requests sent with
//   the group on its shared client, when one exists), then drops the kept subscriptions (the last kept first). Nothing scheduled with that group runs
//   afterwards, also when cancel() is called from inside one of the group's own calls. The scope
//   then has a fresh group and no subscriptions, ready for the owner's next life; a group value
//   read before cancel() belongs to the cancelled life.
// - The destructor cancels; a scope that is moved from or assigned over is cancelled first
//   (move-assigning a new scope is how an owner starts a new life).
class CallScope final {
public:
    CallScope();
    ~CallScope();
    CallScope(CallScope&& other) noexcept;
    CallScope& operator=(CallScope&& other) noexcept;
    CallScope(const CallScope&) = delete;
    CallScope& operator=(const CallScope&) = delete;

    CallGroup group() const { return _group; }
    void keep(Subscription subscription);
    std::size_t keptCount() const { return _subscriptions.size(); }

    void cancel();

    // A layer above the core that runs work in call groups registers how to cancel one group, once,
    // with a Canceller at namespace scope in its own .cpp:
    //     const platform::CallScope::Canceller cancelsRequests([](CallGroup group) { ... });
    // The list is built on first use; every scope's cancel() runs the cancellers in the order they
    // registered, after the clocks. A canceller must not throw.
    using CancelGroup = void (*)(CallGroup group);
    struct Canceller {
        explicit Canceller(CancelGroup cancel);
    };

private:
    void release();

    CallGroup _group;
    std::vector<Subscription> _subscriptions;
};

} // namespace platform
