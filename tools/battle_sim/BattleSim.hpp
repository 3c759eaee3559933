#pragma once

#include "vo/LevelVO.hpp"

#include <box2d/box2d.h>

#include <array>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class Stage;
}
namespace game {
class GpuGamePlay;
class ShapeBase;
}

namespace battle_sim {

// A shot asked for at a frame: shell kind, barrel angle in degrees (-50 to 25, negative raises the
// barrel) and power (10.5 to 35). It is fired through the tank at its turn: at that frame when the
// tank may shoot, else at the next turn, shots waiting in order, one a turn.
struct Shot {
    std::uint64_t frame = 0;
    std::int32_t kind = 0;
    double angle = 0;
    double power = 35;
};

struct Options {
    std::string file;    // a level document; empty: the shipped "data" document
    std::string level;   // level name, e.g. F1M1L2
    std::string assets;  // packaged assets folder (holds gpu/)
    std::uint64_t frames = 90;
    std::uint64_t seed = 1;
    std::string screenshot;  // PNG of the bunker after the run
    bool help = false;
    std::vector<Shot> shots;
    std::vector<std::uint64_t> presses;
    // The frame at which the supply countdown starts, as the out-of-ammunition screen's wait does.
    std::optional<std::uint64_t> supply;
};

// Parses the command line; nullopt and a one-line message on a bad option.
std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string* error);
std::string usage();

// One battle run headless on the game's own code: the clocks, the configuration, the elements'
// pictures, the battle root on a stage, and a log of JSON lines, each with its frame number.
class BattleSim {
public:
    BattleSim();
    ~BattleSim();

    // Resets the clocks with the seed, reads the configuration and the pictures from the assets
    // folder and builds the battle.
    bool setUp(const std::string& assetsDir, std::uint64_t seed, std::string* error);
    // The levels of a level document; a level that cannot be played is refused with its name.
    bool loadLevels(const std::string& file, std::string* error);
    void setLevels(std::vector<vo::LevelVO> levels);
    const std::vector<vo::LevelVO>& levels() const { return _levels; }
    // "gameStart" with the named level.
    bool start(const std::string& levelName, std::string* error);
    // "gameReset" of the running level.
    void restart();
    void runFrames(std::uint64_t frames);
    // Shots and presses made when their frame comes up in runFrames.
    void schedule(const std::vector<Shot>& shots, const std::vector<std::uint64_t>& presses);
    // Fires through the tank now, as a player would: the kind's button, the barrel angle, the power
    // (canonPower = power / 35 x 250), then the tank's fire(). False when it is not the tank's turn.
    bool fireAtTurn(const Shot& shot);
    // The tank may fire: a turn has come and no shot has been fired in it.
    bool tankTurn() const { return _turnOpen; }
    // The frame at which the tank's entry began (0 before one).
    std::uint64_t entryFrame() const { return _entryFrame; }
    // The tank that a new player's record selects.
    static inline const std::string TANK = "Cromwell mod_0";

    // A press anywhere, as a tap splits an explosive shell in flight.
    void press();
    // The supply countdown starts at that frame; from then on the drop's stages and every change
    // of the shells panel's counts are logged.
    void scheduleSupply(std::uint64_t frame);

    std::uint64_t frame() const { return _frame; }
    // What the running level has seen so far: soldiers built, soldiers killed, shots that came to
    // rest ("noMovement") and where shells exploded or bounced (battlefield px).
    struct Tally {
        int soldiers = 0;
        int killed = 0;
        int noMovements = 0;
        std::uint64_t lastNoMovementFrame = 0;
        std::vector<std::pair<double, double>> impacts;
    };
    const Tally& tally() const { return _tally; }
    const std::vector<std::string>& lines() const { return _lines; }
    // The closing line: alive elements and the hash of every body transform.
    std::string summaryLine();
    game::GpuGamePlay& battle() { return *_battle; }
    platform::Stage& stage() { return *_stage; }

    static std::uint64_t transformHash(b2World& world);
    // Draws the battlefield around the bunker (sky, ground, elements) headless into a PNG.
    bool writeScreenshot(const std::string& path, std::string* error);

private:
    void log(const std::string& type, const std::string& fields = {});
    void onLevelCreated();
    void watchElements();

    std::shared_ptr<platform::Stage> _stage;
    std::shared_ptr<game::GpuGamePlay> _battle;
    std::vector<vo::LevelVO> _levels;
    std::vector<std::string> _lines;
    std::uint64_t _frame = 0;
    struct Watched {
        std::weak_ptr<game::ShapeBase> element;
        size_t index;
        std::int32_t id;
        double energy;
        bool destroyed;
    };
    std::vector<Watched> _watched;
    std::vector<Shot> _shots;
    std::vector<Shot> _waiting;
    bool _turnOpen = false;
    std::uint64_t _entryFrame = 0;
    std::vector<std::uint64_t> _presses;
    std::optional<std::uint64_t> _supplyFrame;
    std::optional<std::array<std::int32_t, 4>> _loggedCounts;
    void watchAmmo();
    Tally _tally;
    struct Listeners;
    std::unique_ptr<Listeners> _listeners;
};

} // namespace battle_sim
