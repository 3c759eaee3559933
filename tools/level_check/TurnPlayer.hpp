#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace battle_sim {
class BattleSim;
}

namespace levelcheck {

// One shot of a play: shell kind (0 piercing, 1 explosive, 2 nuke, 3 bouncer), barrel angle in
// degrees (-50 to 25, negative raises the barrel), power (10.5 to 35; a bouncer always flies at 35)
// and the frame after firing at which the player taps to split an explosive shell (-1: no tap).
struct PlannedShot {
    std::int32_t kind = 0;
    double angle = -25;
    double power = 35;
    std::int32_t press = -1;
};

// How a play ended. Plain data: it crosses a pipe from a forked child.
struct PlayResult {
    bool built = false;  // the level started and its elements were built
    bool won = false;    // every soldier died before the last shot came to rest
    bool stuck = false;  // a shot never came to rest
    std::int32_t soldiers = 0;
    std::int32_t killed = 0;
    std::int32_t shotsFired = 0;
    std::uint64_t wonFrame = 0;
    std::uint64_t frames = 0;
    double score = 0;  // how near the play came to winning: kills first, then soldiers shaken, blasts near them
};

// Plays a shot sequence on one level the way a player takes turns, through the tank in play: the
// first shot a second after the tank's first turn (its entry done), every later one a second after
// the next turn (which comes when the world announced that the previous shot came to rest).
// The level is won the moment its last soldier dies, which has to happen before the last shot
// comes to rest (after that the out-of-ammunition screen would open).
class TurnPlayer {
public:
    static constexpr std::uint64_t AIM = 30;          // frames from a turn to its shot
    static constexpr std::uint64_t ENTRY_LIMIT = 900; // frames the tank may take to its first turn
    static constexpr std::uint64_t SHOT_LIMIT = 1200; // frames a shot may take to come to rest
    static constexpr double MIN_ANGLE = -50, MAX_ANGLE = 25, MIN_POWER = 10.5, MAX_POWER = 35;

    // Shots a level grants of each kind.
    using Ammo = std::array<std::int32_t, 4>;

    // Empty when the shot is one a player can aim; else what is wrong with it.
    static std::string checkShot(const PlannedShot& shot);

    // The whole play: begin, then every shot in turn.
    static PlayResult play(battle_sim::BattleSim& sim, const std::string& level, const std::vector<PlannedShot>& shots);

    explicit TurnPlayer(battle_sim::BattleSim& sim);
    ~TurnPlayer();
    // Starts the level and waits for the first turn; false when it cannot be built or the tank never
    // gets its turn.
    bool begin(const std::string& level);
    // Fires and runs until the shot came to rest or the level was won; with `more`, a shot follows,
    // so the aiming pause is run too.
    void take(const PlannedShot& shot, bool more);
    // Won, or a shot that never came to rest: nothing more can be taken.
    bool over() const { return _result.won || _result.stuck || !_result.built; }
    PlayResult result() const;

private:
    struct Soldiers;
    battle_sim::BattleSim& _sim;
    PlayResult _result;
    std::uint64_t _start = 0;
    int _blocks = 0;
    std::unique_ptr<Soldiers> _soldiers;
};

} // namespace levelcheck
