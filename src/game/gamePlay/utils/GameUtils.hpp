#pragma once

#include "platform/display/Point.hpp"

#include <cstdint>

namespace game {

class GameUtils final {
public:
    static double getDistance(const platform::Point& a, const platform::Point& b);
    // Uniform in [min, max), from the game's seeded generator.
    static double randRange(double min, double max);
    static std::uint32_t extractRed(std::uint32_t colour) { return (colour >> 16) & 0xFF; }
    static std::uint32_t extractGreen(std::uint32_t colour) { return (colour >> 8) & 0xFF; }
    static std::uint32_t extractBlue(std::uint32_t colour) { return colour & 0xFF; }
};

} // namespace game
