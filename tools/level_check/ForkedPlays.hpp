#pragma once

#include "TurnPlayer.hpp"

#include <cstring>
#include <functional>
#include <string>
#include <type_traits>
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
    // As runAfter, the last shots taken `round` at a time from the one build of the level; with
    // `untilWon` no round starts after one that holds a win. The results of the rounds played.
    std::vector<PlayResult> runRounds(const std::string& level, const std::vector<PlannedShot>& first,
                                      const std::vector<PlannedShot>& lasts, size_t round, bool untilWon);
    // Every page of the calling process is copied into the page tables of each child it forks: a
    // process that will fork many, once it is set up, hands back the memory it freed and maps the
    // rest in as few pages as the system allows.
    static void compactForForks();
    std::uint64_t playsRun() const { return _played; }

    // work(i) for every i, side by side in `lanes` copies of this process, each doing every
    // lanes-th i in turn; what work hands back is plain data, left as T{} where a lane died.
    template <class T>
    static std::vector<T> sideBySide(size_t count, int lanes, const std::function<T(size_t)>& work) {
        static_assert(std::is_trivially_copyable_v<T>);
        std::vector<T> results(count);
        inLanes(count, lanes, sizeof(T), [&](size_t i, void* out) {
            const T done = work(i);
            std::memcpy(out, &done, sizeof(T));
        }, reinterpret_cast<char*>(results.data()));
        return results;
    }

private:
    static std::vector<PlayResult> inChild(size_t count, const std::function<std::vector<PlayResult>()>& make);
    // sideBySide over `size` bytes a result, written into out[i * size].
    static void inLanes(size_t count, int lanes, size_t size, const std::function<void(size_t, void*)>& work, char* out);
    // Calls play(i) for every i in a child of its own, at most `jobs` at a time.
    static std::vector<PlayResult> forkEach(size_t count, int jobs, const std::function<PlayResult(size_t)>& play);

    battle_sim::BattleSim& _sim;
    int _jobs;
    std::uint64_t _played = 0;
};

} // namespace levelcheck
