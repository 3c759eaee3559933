#pragma once

#include "platform/core/Event.hpp"
#include "platform/core/EventDispatcher.hpp"
#include "platform/core/Subscription.hpp"

#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace platform {

// Checked listening: a listener for events of class E on behalf of an owner held weakly.
//
//   _subscriptions.push_back(listen<GamePlayEvent>(model, GamePlayEvent::FIRE, weak_from_this(),
//       [](GameWorld& world, GamePlayEvent& e) { ... }));
//
// - `fn(owner, event)` runs only while the owner lives; the owner is held for the length of the
//   call. A dead owner's listener stays registered (and silent) until its Subscription is dropped.
// - The event's class is checked on every call: an event that is not an E (or a subclass of it)
//   is never handed to `fn`; one line on the log names the type and both classes, and the call is
//   skipped. Nothing is ever cast without that check.
// - Everything else (order, dispatch during dispatch, removal) is EventDispatcher's.
namespace detail {
void reportWrongEventClass(const std::string& type, const std::type_info& expected, const std::type_info& got);
std::string className(const std::type_info& type);
} // namespace detail

template <typename E, typename Owner, typename Fn>
Subscription listen(EventDispatcher& dispatcher, const std::string& type, std::weak_ptr<Owner> owner, Fn fn) {
    static_assert(std::is_base_of_v<Event, E>, "listen<E>: E must be an Event class");
    static_assert(std::is_invocable_v<Fn&, Owner&, E&>, "listen<E>: fn must take (Owner&, E&)");
    return dispatcher.addEventListener(
        type, [owner = std::move(owner), fn = std::move(fn)](Event& event) mutable {
            const auto self = owner.lock();
            if (!self) return;
            E* typed = dynamic_cast<E*>(&event);
            if (!typed) {
                detail::reportWrongEventClass(event.type(), typeid(E), typeid(event));
                return;
            }
            fn(*self, *typed);
        });
}

template <typename E, typename Owner, typename Fn>
Subscription listen(EventDispatcher& dispatcher, const std::string& type, const std::shared_ptr<Owner>& owner, Fn fn) {
    return listen<E>(dispatcher, type, std::weak_ptr<Owner>(owner), std::move(fn));
}

} // namespace platform
