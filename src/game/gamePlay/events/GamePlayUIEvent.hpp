#pragma once

#include "platform/core/Event.hpp"

#include <any>
#include <string>

namespace game {

// A HUD event: the shell kind chosen, the end of the supply countdown. The value rides in the
// payload slot.
class GamePlayUIEvent final : public platform::Event {
public:
    static inline const std::string AMMO_CHANGE = "ammoTypeChange";
    static inline const std::string AMMO_SUPPLY = "ammoSupply";
    // Never announced: the HUD reports an empty magazine with the mission event "noAmmo".
    static inline const std::string NO_AMMO = "noAmmo";

    explicit GamePlayUIEvent(std::string type, std::any value = {}, bool bubbles = false)
        : Event(std::move(type), bubbles, std::move(value)) {}

    const std::any& value() const { return data(); }
    template <typename T>
    const T* valueAs() const { return dataAs<T>(); }
};

} // namespace game
