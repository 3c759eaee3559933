#pragma once

#include "platform/core/CallHandle.hpp"
#include "platform/core/CallScope.hpp"
#include "platform/core/Listen.hpp"
#include "platform/core/TweenHandle.hpp"
#include "platform/core/TweenOptions.hpp"
#include "platform/core/TweenTarget.hpp"
#include "platform/core/Tweener.hpp"

#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace game {

// Everything a menu screen, an overlay or one of their parts schedules, in one teardown scope:
// delayed and repeating calls on the animation clock, tweens on the tween engine, and listeners.
// The screen bases hold one and hand `after`, `tween` and `on<E>` down to their subclasses; a
// part that lives on its own (a button, a scrollbar) holds its own.
//
// - endScheduled() cancels whatever was scheduled so far and drops the listeners kept by `on`;
//   what is scheduled afterwards belongs to the next life. A screen calls it where one life ends
//   (an outro that starts over an unfinished intro).
// - The destructor does the same, so a screen gone mid-tween or mid-delay runs nothing of it
//   afterwards, whatever its calls capture.
class ScreenLifetime {
public:
    ScreenLifetime() = default;
    ScreenLifetime(const ScreenLifetime&) = delete;
    ScreenLifetime& operator=(const ScreenLifetime&) = delete;

    // Runs `call` once, `seconds` from now on the animation clock; with a target, only while it lives.
    platform::CallHandle after(double seconds, std::function<void()> call, std::weak_ptr<void> target = {});
    // Runs `call` every `interval` seconds, `repeatCount` times (0: until the scope ends).
    platform::CallHandle every(double interval, int repeatCount, std::function<void()> call,
                               std::weak_ptr<void> target = {});
    // Tweener::to in this scope.
    platform::TweenHandle tween(const platform::TweenTarget& target, double duration, const platform::TweenProps& props,
                                platform::TweenOptions options = platform::TweenOptions());
    // platform::listen<E>, the subscription kept for as long as this life lasts.
    template <typename E, typename Owner, typename Fn>
    void on(platform::EventDispatcher& dispatcher, const std::string& type, std::weak_ptr<Owner> owner, Fn fn) {
        _scope.keep(platform::listen<E>(dispatcher, type, std::move(owner), std::move(fn)));
    }

    void endScheduled() { _scope.cancel(); }

private:
    platform::CallScope _scope;
};

} // namespace game
