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
        int step = 1;  // every step-th angle and power of the grid is tried
    };
    // What the first shots of the grid do alone.
    struct SingleShots {
        size_t tried = 0;  // shots of the grid played
        size_t won = 0;    // of them, shots that win the level alone
        std::optional<PlannedShot> winner;  // the first of them
    };

    explicit LevelSolver(ForkedPlays& plays, Options options);
    LevelSolver(ForkedPlays& plays) : LevelSolver(plays, Options{}) {}

    std::optional<Solution> solve(const std::string& level, const TurnPlayer::Ammo& granted);
    // Every shot of the grid of the granted kinds, angles and powers played alone, a batch at a time;
    // with `untilWon` the search stops after the batch that holds the first win.
    SingleShots singleShots(const std::string& level, const TurnPlayer::Ammo& granted, bool untilWon);
    // The play that came nearest when no win was found.
    const PlayResult& best() const { return _best; }

private:
    struct State {
        std::vector<PlannedShot> shots;
        TurnPlayer::Ammo left;
        double score = 0;
    };
    std::vector<PlannedShot> candidates(const TurnPlayer::Ammo& left, int step = 1) const;
    std::vector<PlannedShot> around(const PlannedShot& shot, double angleStep, double powerStep) const;

    ForkedPlays& _plays;
    Options _options;
    PlayResult _best;
};

} // namespace levelcheck
