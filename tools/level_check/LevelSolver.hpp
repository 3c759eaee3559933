#pragma once

#include "ForkedPlays.hpp"

#include <optional>
#include <string>
#include <vector>

namespace levelcheck {

// Searches for shots that win a level within the shots it grants: shot by shot, the most promising
// few sequences are kept and every kind left is tried over a grid of angles and powers (and taps
// for the explosive shell), then refined around the best. The fewest shots win; among winners the
// one whose last shot still wins when nudged by half a degree or half a unit of power is kept.
class LevelSolver {
public:
    struct Solution {
        std::vector<PlannedShot> shots;
        PlayResult result;
        int steady = 0;  // of the 4 nudged last shots, how many win too
        double window = 0;  // share of the first shot's grid that wins alone: how forgiving the level is
    };
    struct Options {
        int beam = 3;
        int maxShots = 6;  // never more than the level grants
    };

    explicit LevelSolver(ForkedPlays& plays, Options options);
    LevelSolver(ForkedPlays& plays) : LevelSolver(plays, Options{}) {}

    std::optional<Solution> solve(const std::string& level, const TurnPlayer::Ammo& granted);
    // The play that came nearest when no win was found.
    const PlayResult& best() const { return _best; }

private:
    struct State {
        std::vector<PlannedShot> shots;
        TurnPlayer::Ammo left;
        double score = 0;
    };
    std::vector<PlannedShot> candidates(const TurnPlayer::Ammo& left) const;
    std::vector<PlannedShot> around(const PlannedShot& shot, double angleStep, double powerStep) const;

    ForkedPlays& _plays;
    Options _options;
    PlayResult _best;
};

} // namespace levelcheck
