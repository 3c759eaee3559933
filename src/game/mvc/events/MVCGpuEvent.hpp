#pragma once

#include "platform/core/Event.hpp"

#include <any>
#include <string>

namespace game {

// Model-to-controller update of the triads on the battle (GPU) tree. Built from type, bubbles,
// value: the value comes third here and second in MVCEvent.
class MVCGpuEvent final : public platform::Event {
public:
    static inline const std::string UPDATE = "updateEvt";
    static inline const std::string HOOK_UP = "hookUpEvent";

    explicit MVCGpuEvent(std::string type, bool bubbles = false, std::any value = {})
        : Event(std::move(type), bubbles, std::move(value)) {}

    // The value rides in the event's one payload slot, data().
    const std::any& value() const { return data(); }
    template <typename T>
    const T* valueAs() const { return dataAs<T>(); }
};

} // namespace game
