#pragma once

#include "game/mvc/ui/screens/overlay/garage/GarageVisualSlot.hpp"

#include <memory>

namespace game {

// The three slots of one column of the garage: the stock tank's, then the two custom variants'.
struct GarageSlotGroup {
    GarageSlotGroup(std::shared_ptr<GarageVisualSlot> s1, std::shared_ptr<GarageVisualSlot> s2,
                    std::shared_ptr<GarageVisualSlot> s3)
        : slot_1(std::move(s1)), slot_2(std::move(s2)), slot_3(std::move(s3)) {}
    std::shared_ptr<GarageVisualSlot> slot_1, slot_2, slot_3;
};

} // namespace game
