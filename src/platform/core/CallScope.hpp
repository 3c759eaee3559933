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
//   and the web requests sent with it on HttpClient's shared client (when one exists), then drops
//   the kept subscriptions (the last kept first). Nothing scheduled with that group runs
//   afterwards, also when cancel() is called from inside one of the group's own calls. The scope
//   then has a fresh group and no subscriptions, ready for the owner's next life; a group value
//   read before cancel() belongs to the cancelled life.
// - The destructor cancels; a scope that is moved from or assigned over is cancelled first
//   (move-assigning a new scope is how an owner starts a new life).
class CallScope {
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

private:
    void release();

    CallGroup _group;
    std::vector<Subscription> _subscriptions;
};

} // namespace platform
