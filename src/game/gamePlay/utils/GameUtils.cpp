/*
 * Measures the distance between two points and draws random numbers in a range, each draw
 * advancing the shared global generator.
 */
#include "game/gamePlay/utils/GameUtils.hpp"

#include "platform/core/Random.hpp"

#include <cmath>

namespace game {

double GameUtils::getDistance(const platform::Point& a, const platform::Point& b) {
    return std::hypot(double(a.x) - b.x, double(a.y) - b.y);
}

double GameUtils::randRange(double min, double max) {
    return min + platform::Random::global().nextDouble() * (max - min);
}

} // namespace game
