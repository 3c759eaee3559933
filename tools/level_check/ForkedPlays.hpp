#pragma once

#include "TurnPlayer.hpp"

#include <functional>
#include <string>
#include <vector>

namespace levelcheck {

// Runs plays side by side, each in a child process forked from this process after the battle was
// set up and before any level ran. Every play therefore starts from the state a fresh run of the
// tool starts from, which the physics world reused by one level after another would not give.
class ForkedPlays {
public:
    ForkedPlays(battle_sim::BattleSim& sim, int jobs);

    struct Play {
        std::string level;
        std::vector<PlannedShot> shots;
    };
    // One result per play, in order; a child that dies leaves a result that was never built.
    std::vector<PlayResult> run(const std::vector<Play>& plays);
    // Plays of one level that share their first shots: one child plays those once and forks a child
    // of its own for each last shot at the moment it would be fired, which is the same as playing
    // each whole sequence from the start.
    std::vector<PlayResult> runAfter(const std::string& level, const std::vector<PlannedShot>& first,
                                     const std::vector<PlannedShot>& lasts);
    std::uint64_t playsRun() const { return _played; }

private:
    // Calls play(i) for every i in a child of its own, at most `jobs` at a time.
    static std::vector<PlayResult> inChild(size_t count, const std::function<std::vector<PlayResult>()>& make);
    static std::vector<PlayResult> forkEach(size_t count, int jobs, const std::function<PlayResult(size_t)>& play);

    battle_sim::BattleSim& _sim;
    int _jobs;
    std::uint64_t _played = 0;
};

} // namespace levelcheck
