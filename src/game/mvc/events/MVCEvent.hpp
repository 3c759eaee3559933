#pragma once

#include "platform/core/Event.hpp"

#include <any>
#include <string>

namespace game {

// Model-to-controller update of the triads on the classic (menu and HUD) tree. The value comes
// second here; MVCGpuEvent takes it third.
class MVCEvent final : public platform::Event {
public:
    static inline const std::string UPDATE = "updateEvt";
    static inline const std::string HOOK_UP = "hookUpEvent";

    explicit MVCEvent(std::string type, std::any value = {}, bool bubbles = false, bool cancelable = false)
        : Event(std::move(type), bubbles, std::move(value)), _cancelable(cancelable) {}

    bool cancelable() const { return _cancelable; }

    // The value rides in the event's one payload slot, data().
    const std::any& value() const { return data(); }
    template <typename T>
    const T* valueAs() const { return dataAs<T>(); }

private:
    bool _cancelable;
};

} // namespace game
