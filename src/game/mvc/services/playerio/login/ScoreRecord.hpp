#pragma once

#include <cstdint>
#include <string>

namespace game {

// What one leaderboard row shows. playerKey "" marks the player's own record.
struct ScoreRecord {
    std::string nickname;
    std::string country;
    std::int64_t totalScore = 0;
    std::int64_t zombieCount = 0;
    std::int64_t playerLevel = 0;
    std::string playerKey;

    bool operator==(const ScoreRecord&) const = default;
};

} // namespace game
