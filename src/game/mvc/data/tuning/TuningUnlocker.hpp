#pragma once

#include "game/mvc/data/tuning/UnlockedVO.hpp"

#include <vector>

namespace game {

// Turns a newly reached XP level into owned parts, a paint job or a new tank, following the
// unlock table; everything it changes is in the player record and the tank groups.
class TuningUnlocker final {
public:
    // Applies the unlock of the level and describes it; a level without a row changes nothing.
    static UnlockedVO unlock(int level);
    // Applies every level's unlock from oldLevel + 1 to newLevel, in order, so that a victory
    // that raises the XP level by more than one loses no unlock. One description per level.
    static std::vector<UnlockedVO> unlockLevels(int oldLevel, int newLevel);
};

} // namespace game
