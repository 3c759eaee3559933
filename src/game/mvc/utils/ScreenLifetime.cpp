/*
 * Sends each request to the main Juggler or the Tweener, marked with the group of the one
 * `_scope`; that shared group is what lets endScheduled() cancel calls and tweens together.
 */
#include "game/mvc/utils/ScreenLifetime.hpp"

#include "platform/core/Juggler.hpp"

namespace game {

platform::CallHandle ScreenLifetime::after(double seconds, std::function<void()> call, std::weak_ptr<void> target) {
    return platform::Juggler::main().delayCall(std::move(call), seconds, platform::CallOptions(std::move(target), _scope.group()));
}

platform::CallHandle ScreenLifetime::every(double interval, int repeatCount, std::function<void()> call,
                                           std::weak_ptr<void> target) {
    return platform::Juggler::main().repeatCall(std::move(call), interval, repeatCount,
                                                platform::CallOptions(std::move(target), _scope.group()));
}

// The scope's group is added to the options the caller passed, so easing or callbacks set there go
// along with it.
platform::TweenHandle ScreenLifetime::tween(const platform::TweenTarget& target, double duration,
                                            const platform::TweenProps& props, platform::TweenOptions options) {
    return platform::Tweener::instance().to(target, duration, props, options.group(_scope.group()));
}

} // namespace game
