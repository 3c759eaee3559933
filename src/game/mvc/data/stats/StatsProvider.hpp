#pragma once

#include <cstdint>
#include <vector>

namespace game {

// Class-level access to the player's statistics in the gameStats section; nothing is cached.
class StatsProvider final {
public:
    static void initialize() {}
    static int getTotalKilledZombies();
    // Adds the zombies and answers a newly reached threshold (10, 50, 100, 500, 1000) or 0.
    static int increaseKilledZombies(int count);
    static int getPlayerLevel();
    static void setPlayerLevel(int level);
    static int getPlayerXP();
    static void setPlayerXP(int xp);
    // The sum of the best scores of the progress tree (not the stored copy).
    static int getPlayerScore();
    static void updateScore();
    static int getLeaderboardPosition() { return 190; }
    // The cumulative XP thresholds: the very list that xp_config.xml fills, not a copy.
    static std::vector<std::int32_t>& _xpRanges();
};

} // namespace game
