#pragma once

#include <memory>
#include <string>
#include <vector>

namespace battle_sim {
class BattleSim;
}

namespace levelcheck {

// Builds levels on the game's own code (the headless battle), wakes every body and lets the world
// run with no shot. A bunker has to stand when one touch wakes it.
class LevelSettle {
public:
    static constexpr double SECONDS = 5;
    static constexpr double MAX_MOVE = 8;          // px an element may move while the contacts settle
    static constexpr double MAX_OVERLAP = 3;       // px of penetration counted as an overlap
    static constexpr double WALL_LEFT = 0, WALL_RIGHT = 3210, WALL_TOP = -800, WALL_BOTTOM = 1400;

    struct Result {
        std::string level;
        std::string rule;    // "settle", "walls", "overlap", "destroyed", "build"
        std::string detail;
    };
    struct Figures {
        double largestMove = 0;  // px, over every element that passed
        std::string largestMoveLevel;
    };

    LevelSettle();
    ~LevelSettle();
    // Reads the pictures and the configuration from the packaged assets and the levels of `file`.
    bool setUp(const std::string& assetsDir, const std::string& file, std::string* error);
    // Settles one level; the problems found (empty when it stands).
    std::vector<Result> settle(const std::string& levelName);
    const Figures& figures() const { return _figures; }

private:
    std::unique_ptr<battle_sim::BattleSim> _sim;
    Figures _figures;
};

} // namespace levelcheck
