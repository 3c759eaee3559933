#pragma once

#include <cstdint>

namespace game {

// The player's record for a mission, held by the tank in play; nothing reads or changes it yet.
struct PlayerVO {
    std::int32_t XP_SCORE = 0;
    double SCORE = 0;
};

} // namespace game
