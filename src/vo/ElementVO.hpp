#pragma once

#include <cstdint>

namespace vo {

// One element record of a level: the tank placement (1111) or a bunker element. The number of
// decimal digits of the item id tells the kind.
class ElementVO final {
public:
    static constexpr std::int32_t WOOD = 0;
    static constexpr std::int32_t CONCERETE = 1;
    static constexpr std::int32_t STEEL = 2;
    static constexpr std::int32_t TITAN = 3;

    static constexpr std::int32_t TANK_ID = 1111;

    explicit ElementVO(std::int32_t itemID = 0, bool mirror = false) : itemID(itemID), mirror(mirror) {}

    std::int32_t itemID = 0;
    bool mirror = false;
    std::int32_t material = 0;  // blocks and bases: the material; soldiers: the rank
    double rot = 0;              // degrees
    std::int32_t destruction = 0;
    double xPos = 0;
    double yPos = 0;
    std::int32_t gravity = 0;    // 1: kinematic until something moves it

    // True when the decimal text of the id has exactly four characters (soldiers, and the tank
    // placement 1111).
    bool isZombie() const;
};

} // namespace vo
