#pragma once

#include "platform/core/Event.hpp"

#include <string>

namespace game {

// The faction carousel's choice of page: always bubbles, never cancelable.
class OrientationEvent final : public platform::Event {
public:
    static inline const std::string ORIENTATION_EVENT = "orientationEvent";

    explicit OrientationEvent(int index) : Event(ORIENTATION_EVENT, true), _index(index) {}

    bool cancelable() const { return false; }
    OrientationEvent clone() const { return OrientationEvent(_index); }

    int _index;
};

} // namespace game
