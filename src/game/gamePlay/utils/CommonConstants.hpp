#pragma once

#include <cstdint>

namespace game {

// The battlefield's fixed numbers. The world is measured in pixels from its top left, y down.
class CommonConstants final {
public:
    static constexpr double BACKGROUND_WIDTH = 3210;
    // The ground fill and the bush strip reach down to it.
    static constexpr double BACKGROUND_HEIGHT = 1415;
    // Grid unit of bunker element sizes and offsets.
    static constexpr double BLOCK_WIDTH_HEIGHT = 30;
    // Item id of the level element that marks the tank's place.
    static constexpr std::int32_t TANK_ID = 1111;
    // Chance that a decoration slot on the ground surface is filled.
    static constexpr double ON_GROUND_ELEMS_FACTOR = 0.8;
};

} // namespace game
