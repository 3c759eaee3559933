#pragma once

#include <cstdint>
#include <optional>
#include <utility>

namespace game {

class GamePlayModel;

// Score values of bunker elements: what a destruction is worth and what one damage pays.
class ScoreSystemFactory final {
public:
    using Amount = std::pair<double, double>;  // points, XP

    static Amount getDestroyPoints(std::int32_t material, std::int32_t itemId);
    // Pays one damage through the mission model (even 0 and 0) and answers it; nothing for a soldier.
    static std::optional<Amount> addDamagePoints(GamePlayModel& mission, std::int32_t material, std::int32_t itemId);
    // What building the element adds to the level's maximum score, before the combo point.
    static double getMaxScorePoints(std::int32_t material, std::int32_t itemId);
};

} // namespace game
