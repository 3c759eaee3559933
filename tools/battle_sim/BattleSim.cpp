/*
 * Runs one real battle without a player and records what happens as JSON lines. Setting up wires
 * the whole game together and hangs observers on it; levels are then handed over, one is started
 * by name, and frames are stepped one at a time. Shots, presses and the supply countdown are
 * matched against a running frame counter, while observers and end-of-frame checks turn the game's
 * events and changed state into log lines stamped with that counter. The order is fixed: set up
 * successfully, give the levels, start one, then run frames, since the later calls use the battle
 * made in the first. The game's observers are process-wide, so one simulation at a time can
 * listen.
 */
#include "BattleSim.hpp"

#include "cfg/loaders/ConfigLoader.hpp"
#include "cfg/loaders/CoreAssetsLoader.hpp"
#include "data/xml/GameConfigParser.hpp"
#include "game/gamePlay/GpuGamePlay.hpp"
#include "game/gamePlay/core/GameWorld.hpp"
#include "game/gamePlay/core/ShotControl.hpp"
#include "game/gamePlay/core/bullets/BulletsFactory.hpp"
#include "game/gamePlay/mvc/controller/player/TankController.hpp"
#include "game/gamePlay/mvc/controller/ui/panels/AmmoPanelController.hpp"
#include "game/gamePlay/mvc/model/player/PlayerModel.hpp"
#include "game/gamePlay/mvc/view/ui/GamePlayUIView.hpp"
#include "game/mvc/data/tanks/SelectedTankVO.hpp"
#include "game/mvc/data/tanks/TanksProvider.hpp"
#include "game/mvc/data/tuning/TankArtLoader.hpp"
#include "game/mvc/data/levels/LevelsDataProvider.hpp"
#include "game/gamePlay/core/shapes/ShapeBase.hpp"
#include "game/gamePlay/events/GamePlayEvent.hpp"
#include "game/gamePlay/mvc/model/GamePlayElementsModel.hpp"
#include "game/gamePlay/mvc/model/GamePlayModel.hpp"
#include "game/gamePlay/mvc/model/levels/LevelsModel.hpp"
#include "game/gamePlay/utils/ElementsUtils.hpp"
#include "game/gamePlay/utils/GroundUtils.hpp"
#include "game/gamePlay/utils/LevelUtils.hpp"
#include "game/mvc/data/GameplayVals.hpp"
#include "game/mvc/data/ScoreData.hpp"
#include "game/gamePlay/utils/WorldData.hpp"
#include "platform/assets/AssetManager.hpp"
#include "platform/core/ResetRegistry.hpp"
#include "platform/core/FrameLoop.hpp"
#include "platform/sound/Mixer.hpp"
#include "platform/sound/RecordingMixer.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Renderer.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/Texture.hpp"
#include "game/gamePlay/mvc/foreground/ForegroundController.hpp"
#include "game/gamePlay/mvc/view/GamePlayView.hpp"
#include "game/gamePlay/events/GamePlayUIEvent.hpp"
#include "game/gamePlay/mvc/model/ui/panels/AmmoPanelModel.hpp"
#include "game/gamePlay/mvc/model/ui/panels/ExtraAmmoPanelModel.hpp"
#include "game/gamePlay/mvc/plane/AmmoPlaneController.hpp"
#include "game/gamePlay/mvc/plane/AmmoPlaneView.hpp"

#include <pugixml.hpp>

#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <cstdlib>
#include <cstring>
#include <sstream>

namespace battle_sim {

namespace {

// Ten significant digits keep the lines short, so two values that differ only beyond them print
// alike. JSON has no infinity or NaN, hence "null" for those.
std::string num(double v) {
    if (!std::isfinite(v)) return "null";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.10g", v);
    return buf;
}

// Makes a JSON string: quotes and backslashes get a backslash in front, and control characters are
// dropped rather than escaped, so a name holding a line break still stays on one output line.
std::string quote(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        // The cast matters where char is signed: a UTF-8 byte such as 0xC3 would be negative
        // there, count as below 0x20 and be lost.
        if (static_cast<unsigned char>(c) < 0x20) continue;
        out += c;
    }
    return out + "\"";
}

// Accepts plain decimal digits only: no sign, space or fraction. On failure `out` keeps its old
// value.
bool parseUnsigned(const std::string& text, std::uint64_t& out) {
    // The largest 19-digit number, 9999999999999999999, still fits 64 bits (the limit is
    // 18446744073709551615), so std::stoull below cannot throw for range. The price is that
    // 20-digit numbers are refused even when they would fit.
    if (text.empty() || text.size() > 19) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    out = std::stoull(text);
    return true;
}

} // namespace

// The ranges printed here are written out by hand and are checked in parseOptions; a change to a
// limit has to be made in both places.
std::string usage() {
    return "usage: battle_sim (--level NAME [--file FILE]) [--frames N] [--seed N] [--assets DIR] [--screenshot FILE] [--help]\n"
           "  --level NAME   level to run, e.g. F1M1L2 (from the shipped level document \"data\")\n"
           "  --file FILE    read the level from this level document instead\n"
           "  --frames N     frames to run at the mission's 30 frames a second (default 90)\n"
           "  --seed N       seed of the game's random generator (default 1)\n"
           "  --assets DIR   packaged assets folder (default: the build's assets beside tools/)\n"
           "  --screenshot FILE  after the run, draw the bunker and its ground into this PNG\n"
           "  --shot F,K,A,P at frame F, or at the tank's next turn, fire shell kind K (0 piercing, 1 explosive,\n"
           "                 2 nuke, 3 bouncer) with the barrel at A degrees (-50 to 25, negative raises it)\n"
           "                 and power P (10.5 to 35) through the tank; repeatable, one shot a turn\n"
           "  --press F      a press anywhere at frame F (splits an explosive shell); repeatable\n"
           "  --supply F     at frame F start the supply countdown, as the out-of-ammunition screen's wait does;\n"
           "                 logs \"ammoSupply\", the box's release and landing, \"extraAmmoLoaded\" and the\n"
           "                 shells panel's counts (\"ammo\") whenever they change\n"
           "  --help         this text\n"
           "Writes one JSON object per line: the mission's events, the tank's turns, its shells (barrel angle,\n"
           "launch angle, power and start point), element damage and destruction,\n"
           "points and XP, kills and \"noMovement\", each with its frame; the last line lists the alive\n"
           "elements and a hash of every body transform.\n";
}

// Reads the arguments from left to right and stops at the first bad one, returning nothing and
// putting the reason in `error` when the caller gave one. Asking for help does not end the
// reading, so a later bad option still fails, but it lifts the need for a level name.
std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string* error) {
    Options o;
    auto fail = [&](const std::string& message) -> std::optional<Options> {
        if (error) *error = message;
        return std::nullopt;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument as the option's value and moves `i` past it, so the loop does
        // not read it again as an option. The text is taken as it stands, even when it starts with
        // dashes. With nothing left it returns false and `out` stays as it was, which is why the
        // messages below can show ''.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") o.help = true;
        else if (a == "--level") {
            if (!value(o.level) || o.level.empty()) return fail("--level needs a level name");
        } else if (a == "--file") {
            if (!value(o.file) || o.file.empty()) return fail("--file needs a file name");
        } else if (a == "--assets") {
            if (!value(o.assets) || o.assets.empty()) return fail("--assets needs a folder");
        } else if (a == "--screenshot") {
            if (!value(o.screenshot) || o.screenshot.empty()) return fail("--screenshot needs a file name");
        } else if (a == "--frames") {
            // The number is already stored in `o` when the upper limit is tested; that does no
            // harm, because fail() gives up the whole result.
            if (!value(v) || !parseUnsigned(v, o.frames) || o.frames > 1000000)
                return fail("--frames needs a whole number from 0 to 1000000, not '" + v + "'");
        } else if (a == "--seed") {
            if (!value(v) || !parseUnsigned(v, o.seed)) return fail("--seed needs a whole number, not '" + v + "'");
        } else if (a == "--shot") {
            if (!value(v)) return fail("--shot needs F,K,A,P");
            Shot shot;
            std::vector<std::string> parts;
            std::stringstream in(v);
            for (std::string part; std::getline(in, part, ',');) parts.push_back(part);
            std::uint64_t kind = 0;
            char* end = nullptr;
            // Example: "90,1,-20,30" splits into four parts and gives frame 90, kind 1, angle -20
            // and power 30. The count is tested first, so the indexing after it is within the
            // vector.
            bool ok = parts.size() == 4 && parseUnsigned(parts[0], shot.frame) && parseUnsigned(parts[1], kind) && kind <= 3;
            if (ok) {
                shot.kind = std::int32_t(kind);
                shot.angle = std::strtod(parts[2].c_str(), &end);
                // strtod stops at the first character it can't use, so `*end == 0` demands that
                // the whole part was a number: "12x" is refused. A NaN is refused too, as both
                // range comparisons are false for it.
                ok = !parts[2].empty() && *end == 0 && shot.angle >= -50 && shot.angle <= 25;
            }
            if (ok) {
                shot.power = std::strtod(parts[3].c_str(), &end);
                ok = !parts[3].empty() && *end == 0 && shot.power >= 10.5 && shot.power <= 35;
            }
            if (!ok) return fail("--shot needs F,K,A,P: a frame, a kind 0 to 3, an angle -50 to 25 and a power 10.5 to 35, not '" + v + "'");
            o.shots.push_back(shot);
        } else if (a == "--press") {
            std::uint64_t f = 0;
            if (!value(v) || !parseUnsigned(v, f)) return fail("--press needs a frame number, not '" + v + "'");
            o.presses.push_back(f);
        } else if (a == "--supply") {
            std::uint64_t f = 0;
            if (!value(v) || !parseUnsigned(v, f)) return fail("--supply needs a frame number, not '" + v + "'");
            // A single value, not a list: when the option is repeated, the last frame wins.
            o.supply = f;
        } else
            return fail("unknown option '" + a + "' (see --help)");
    }
    if (!o.help && o.level.empty()) return fail("--level NAME is required (see --help)");
    return o;
}

// Kept behind a pointer so that the header needs none of the event types. `handlers` is keyed by
// event type and searched at each event, so entries may be added after setUp, as scheduleSupply
// does.
struct BattleSim::Listeners {
    std::vector<platform::Subscription> subscriptions;
    std::map<std::string, std::function<void(const platform::Event&)>> handlers;
};

BattleSim::BattleSim() : _listeners(std::make_unique<Listeners>()) {}

// The observers are static and capture `this`, so they are cleared before anything else is
// released. An event raised while the battle is torn down would otherwise reach this object, and
// the model's observer would look into a `_listeners` that is already gone.
BattleSim::~BattleSim() {
    game::Bullet::observer = nullptr;
    game::GamePlayModel::observer = nullptr;
    game::TankController::observer = nullptr;
    game::AmmoPlaneController::observer = nullptr;
    _listeners.reset();
    _battle.reset();
}

// Builds a fresh battle in dependency order: process-wide state, configuration, pictures, tank,
// then stage and battle. On failure it returns false with `error` filled in, and no observer has
// been installed; the methods that use `_battle` may be called only after it returned true. The
// same seed is what makes two runs comparable.
bool BattleSim::setUp(const std::string& assetsDir, std::uint64_t seed, std::string* error) {
    // Every process-wide holder starts afresh, the sound manager and its items among them: a sound
    // made by an earlier battle of the process (or made silent for want of a source) is not kept.
    platform::ResetRegistry::resetAll(seed);
    game::GameplayVals::reset();
    game::ScoreData::reset();
    game::WorldData::reset();
    platform::Mixer::setShared(platform::RecordingMixer::make());

    std::string problem;
    auto configs = cfg::ConfigLoader::readDocument(assetsDir + "/gpu/xml", "game_configs", &problem);
    if (!configs) {
        if (error) *error = "cannot read game_configs in " + assetsDir + "/gpu/xml: " + problem;
        return false;
    }
    data::GameConfigParser::parse(*configs);

    platform::AssetManager::resetInstance();
    auto& assets = platform::AssetManager::instance();
    assets.enqueue(assetsDir + "/gpu/scale1", 1.0f);
    bool failed = false;
    // The result is tested straight after this call, so the queue has to be finished, with any
    // failure reported, by the time it returns. If several pictures fail, the last message is the
    // one kept.
    assets.loadQueue([](float) {}, {}, [&](const std::string& message) {
        failed = true;
        problem = message;
    });
    // A known picture is looked up as well, because a folder without the expected atlas may load
    // with no error at all. In that case `problem` is empty and the message ends after the folder
    // name.
    if (failed || !assets.hasTexture("Item1_00")) {
        if (error) *error = "cannot load the bunker pictures from " + assetsDir + "/gpu/scale1" +
                            (problem.empty() ? "" : ": " + problem);
        return false;
    }

    // The tank a new player's record selects, drawn from the packaged tank art.
    if (!game::TankArtLoader::loadPackaged(assetsDir, problem)) {
        if (error) *error = "cannot load the tank art from " + assetsDir + ": " + problem;
        return false;
    }
    game::TanksProvider::reset();
    game::TanksProvider::createTanks();
    game::SelectedTankVO::setSelectedTankByData("Cromwell", "mod_0");
    // Selecting by name returns nothing to test here, so the missing tank is noticed by asking for
    // the selection afterwards, before the battle is built on it.
    if (!game::SelectedTankVO::getTank()) {
        if (error) *error = "no tank Cromwell mod_0 among the tank groups";
        return false;
    }

    _stage = platform::Stage::make(float(game::GameplayVals::BACKGROUND_WIDTH),
                                   float(game::GameplayVals::BACKGROUND_HEIGHT));
    _battle = game::GpuGamePlay::make();
    _battle->init();
    // A battle run is the battlefield alone: no victory screen takes over at a win (it would count
    // the leftover shells into the score and stop the world a few seconds later).
    if (auto* hud = _battle->gamePlayView ? _battle->gamePlayView->gamePlayUIView.get() : nullptr)
        hud->victoryScreenController.reset();
    _stage->battleLayer()->addChild(_battle);

    auto& loop = platform::FrameLoop::instance();
    loop.setFrameRate(int(game::GameplayVals::GAMEPLAY_FRAME_RATE));
    // The frame loop is shared by the process and can outlive this object, so its hook holds the
    // stage weakly: once the stage is gone the hook does nothing instead of keeping it alive.
    std::weak_ptr<platform::Stage> stage = _stage;
    // Each loop step moves the stage by exactly one frame's length, not by measured time, so
    // results do not depend on the speed of the machine.
    loop.setEnterFrameHook([stage] {
        if (auto s = stage.lock()) s->advanceFrame(1.0 / game::GameplayVals::GAMEPLAY_FRAME_RATE);
    });

    using game::GamePlayEvent;
    // The mission's events are written in the order the mission model announces them (its own
    // first listener hands each one over), so an event announced inside another's dispatch ("noAmmo"
    // inside "fire") comes after it, as in the game's log.
    auto& handlers = _listeners->handlers;
    // The event may carry no level, or an empty pointer to one; both give an empty name rather
    // than a crash.
    auto levelName = [](const platform::Event& e) {
        const auto* level = e.dataAs<std::shared_ptr<const vo::LevelVO>>();
        return level && *level ? (*level)->levelName : std::string();
    };
    // Start and reset both throw the tally away, so kills, impacts and standstills are those of
    // the current attempt alone.
    handlers[GamePlayEvent::GAME_PLAY_START] = [this, levelName](const platform::Event& e) {
        _tally = Tally{};
        log("gameStart", "\"level\":" + quote(levelName(e)));
    };
    handlers[GamePlayEvent::GAME_PLAY_RESET] = [this, levelName](const platform::Event& e) {
        _tally = Tally{};
        log("gameReset", "\"level\":" + quote(levelName(e)));
    };
    handlers[GamePlayEvent::GAME_PLAY_END] = [this](const platform::Event&) { log("gameEnd"); };
    handlers[GamePlayEvent::LEVEL_CREATED] = [this](const platform::Event&) { onLevelCreated(); };
    handlers[GamePlayEvent::FIRE] = [this](const platform::Event& e) {
        // A shell kind or rank that the event does not carry is written as -1, which no real kind
        // from 0 to 3 can be mistaken for.
        const auto* kind = e.dataAs<std::int32_t>();
        log("fire", "\"kind\":" + std::to_string(kind ? *kind : -1));
    };
    handlers[GamePlayEvent::BULLET_DESTROYED] = [this](const platform::Event& e) {
        const auto* group = e.dataAs<double>();
        log("bulletDestroyed", "\"group\":" + num(group ? *group : 0));
    };
    // The shell's own word for what happened becomes the event name. Only explosions and bounces
    // are also stored as impact points, in the order they occur; the bounce count is added to
    // bounce lines alone.
    game::Bullet::observer = [this](const std::string& what, const game::Bullet& shell) {
        if (what == "explosion" || what == "bounce") _tally.impacts.emplace_back(shell.x(), shell.y());
        log(what, "\"kind\":" + std::to_string(shell.ammoType) + ",\"x\":" + num(shell.x()) + ",\"y\":" + num(shell.y()) +
                      (what == "bounce" ? ",\"bounces\":" + std::to_string(shell.bounces()) : std::string()));
    };
    handlers[GamePlayEvent::NO_MOVEMENT] = [this](const platform::Event&) {
        ++_tally.noMovements;
        _tally.lastNoMovementFrame = _frame;
        log("noMovement");
    };
    handlers[GamePlayEvent::SCORE_CHANGE] = [this](const platform::Event& e) {
        // The pair is points first, then XP. Data of another type or length writes no line.
        const auto* pair = e.dataAs<std::vector<double>>();
        if (pair && pair->size() == 2) log("scoreChange", "\"points\":" + num((*pair)[0]) + ",\"xp\":" + num((*pair)[1]));
    };
    for (const std::string* plain : {&GamePlayEvent::GAME_PLAY_PAUSE, &GamePlayEvent::GAME_PLAY_RESUME, &GamePlayEvent::NO_AMMO,
                                     &GamePlayEvent::NO_AMMO_SCREEN, &GamePlayEvent::VICTORY_SCREEN,
                                     &GamePlayEvent::LEVEL_COMPLETED}) {
        // The name is copied so that the handler owns its text and does not lean on the loop's
        // pointer.
        const std::string type = *plain;
        handlers[type] = [this, type](const platform::Event&) { log(type); };
    }
    handlers[GamePlayEvent::ZOMBIE_KILLED] = [this](const platform::Event& e) {
        const auto* rank = e.dataAs<std::int32_t>();
        ++_tally.killed;
        log("zombieKilled", "\"rank\":" + std::to_string(rank ? *rank : -1));
    };
    // "turn" is the signal that a scheduled shot may go: it opens the turn that fireAtTurn later
    // closes. "entry" only notes its frame, and other reports are ignored.
    game::TankController::observer = [this](const std::string& what) {
        if (what == "entry") _entryFrame = _frame;
        if (what != "turn") return;
        _turnOpen = true;
        log("turn");
    };
    // One observer serves all mission events by handing each to the handler of its type. An event
    // type without a handler leaves no line in the log.
    game::GamePlayModel::observer = [this](const platform::Event& e) {
        auto it = _listeners->handlers.find(e.type());
        if (it != _listeners->handlers.end()) it->second(e);
    };
    return true;
}

// Replaces the level list only when the document could be read and holds at least one level; on
// failure the earlier list stays in use.
bool BattleSim::loadLevels(const std::string& file, std::string* error) {
    pugi::xml_document doc;
    const pugi::xml_parse_result result = doc.load_file(file.c_str());
    if (!result) {
        if (error) *error = "cannot read level document " + file + ": " + result.description();
        return false;
    }
    auto levels = cfg::CoreAssetsLoader::loadXMLGameData(doc);
    if (levels.empty()) {
        if (error) *error = "level document " + file + " holds no level";
        return false;
    }
    setLevels(std::move(levels));
    return true;
}

// The same list goes to the battle's model, and start() uses a position in `_levels` as the
// model's level number, so both lists must keep the same order.
void BattleSim::setLevels(std::vector<vo::LevelVO> levels) {
    _levels = std::move(levels);
    _battle->levelsModel->levelsData(_levels);
}

// Finds the level by its exact name and begins it; of two levels with one name the first is taken.
// A level that fails the check is not started, and `error` then holds the check's own words. The
// frame counter is not set back, so scheduled frames go on counting from the first frame this
// object ran.
bool BattleSim::start(const std::string& levelName, std::string* error) {
    for (size_t i = 0; i < _levels.size(); ++i) {
        if (_levels[i].levelName != levelName) continue;
        const std::string problem = game::LevelUtils::checkLevel(_levels[i]);
        if (!problem.empty()) {
            if (error) *error = problem;
            return false;
        }
        _battle->levelsModel->setCurrentLevel(int(i));
        // As the level map does: the numbers of the level chosen.
        int f = 0, m = 0, l = 0;
        // "F1M1L2" sets faction 1, mission 1, level 2. All three numbers must be found; for a name
        // of another form the earlier numbers stay.
        if (std::sscanf(levelName.c_str(), "F%dM%dL%d", &f, &m, &l) == 3) {
            game::LevelsDataProvider::setCurFactionNum(f);
            game::LevelsDataProvider::setCurMissionNum(m);
            game::LevelsDataProvider::setCurLevelNum(l);
        }
        // Cleared before the game starts, not after: a turn announced inside startGame would
        // otherwise be wiped out and its shot would never go.
        _turnOpen = false;
        _entryFrame = 0;
        _waiting.clear();
        // The battle gets its own copy of the level, so handing over a new list later does not
        // change the one being played.
        _battle->gamePlayModel->startGame(std::make_shared<const vo::LevelVO>(*_battle->levelsModel->currentLevelVO()));
        return true;
    }
    if (error) *error = "no level named " + levelName;
    return false;
}

// Shots already waiting for a turn are dropped, while those whose frame is still to come stay
// scheduled. As in start(), the state is cleared before the model can announce anything.
void BattleSim::restart() {
    _turnOpen = false;
    _waiting.clear();
    _battle->gamePlayModel->restartGamePlay();
}

// Replaces any earlier schedule. The first frame that runs is number 1, and entries are matched by
// equality, so one whose frame has already passed is not picked up.
void BattleSim::schedule(const std::vector<Shot>& shots, const std::vector<std::uint64_t>& presses) {
    _shots = shots;
    _presses = presses;
}

// Returns true when the shot is used up, which tells runFrames to take it off the queue. False
// leaves it waiting: no turn is open, there is no player, or the tank cannot aim.
bool BattleSim::fireAtTurn(const Shot& shot) {
    auto& player = _battle->gamePlayModel->playerModel;
    if (!_turnOpen || !player) return false;
    auto& tank = *player->tankController;
    // An announced turn in which the tank can't aim is given up, so the shot waits for the next
    // announcement instead of being tried again every frame.
    if (!tank.canAim()) {
        _turnOpen = false;
        return false;
    }
    _turnOpen = false;
    // The kind's button, then the stick's angle and power, then the tap.
    if (auto* hud = _battle->gamePlayView ? _battle->gamePlayView->gamePlayUIView.get() : nullptr)
        hud->ammoPanelController->selectAmmo(shot.kind);
    tank.setAngle(shot.angle);
    // The tank takes its power as a length of stick pull, so the shell power is scaled:
    // MAX_FIRE_POWER becomes the full AIM_WIDTH, half of it half the width.
    tank.setCanonPower(shot.power / game::GameplayVals::MAX_FIRE_POWER * game::TankController::AIM_WIDTH);
    // Read before firing, so the log shows the values this shot was fired with even if firing
    // changes the tank's state.
    const double launchAngle = tank.launchAngle();
    const double power = tank.firePower();
    // The last bullet may be one from an earlier shot. Only a changed number of shells in flight
    // shows that this tap made one, so without a change no "shell" line is written, though the
    // shot still counts as used.
    const int fired = _battle->gamePlayModel->shellsInFlight();
    tank.fire();
    auto shell = game::BulletsFactory::lastBullet();
    if (shell && _battle->gamePlayModel->shellsInFlight() != fired)
        log("shell", "\"kind\":" + std::to_string(shell->ammoType) + ",\"x\":" + num(shell->x()) + ",\"y\":" + num(shell->y()) +
                         ",\"angle\":" + num(shot.angle) + ",\"launchAngle\":" + num(launchAngle) + ",\"power\":" + num(power));
    return true;
}

// The press is logged even when there is no shot control to receive it.
void BattleSim::press() {
    log("press");
    if (_battle->shotControl) _battle->shotControl->press();
}

// Belongs after setUp and is meant to be called once, as each call adds another "ammoSupply"
// listener and with it another line. The countdown itself begins in runFrames at the given frame.
void BattleSim::scheduleSupply(std::uint64_t frame) {
    _supplyFrame = frame;
    auto* hud = _battle->gamePlayView ? _battle->gamePlayView->gamePlayUIView.get() : nullptr;
    if (!hud || !hud->extraAmmoModel) return;
    _listeners->subscriptions.push_back(hud->extraAmmoModel->addEventListener(
        game::GamePlayUIEvent::AMMO_SUPPLY, [this](platform::Event&) { log("ammoSupply"); }));
    _listeners->handlers[game::GamePlayEvent::EXTRA_AMMO_LOADED] = [this](const platform::Event&) { log("extraAmmoLoaded"); };
    game::AmmoPlaneController::observer = [this](const std::string& what, const game::AmmoPlaneController&) {
        const auto& box = _battle->planeView->ammoBox;
        if (what == "boxReleased") log(what, "\"x\":" + num(box->x()) + ",\"y\":" + num(box->y()));
        else if (what == "boxLanded") log(what, "\"scale\":" + num(box->scaleX()));
    };
    // Writes the counts at once, so the log has a starting line to compare the supply with.
    watchAmmo();
}

// Logs the shells left of the four kinds, in kind order, when they differ from the last line
// written. Nothing has been logged at first, so the first call always writes. Without a scheduled
// supply it stays silent, which keeps ordinary runs free of these lines.
void BattleSim::watchAmmo() {
    auto* hud = _battle->gamePlayView ? _battle->gamePlayView->gamePlayUIView.get() : nullptr;
    if (!_supplyFrame || !hud || !hud->ammoPanelModel) return;
    const auto counts = *hud->ammoPanelModel->ammoArr();
    if (_loggedCounts && *_loggedCounts == counts) return;
    _loggedCounts = counts;
    log("ammo", "\"counts\":[" + std::to_string(counts[0]) + "," + std::to_string(counts[1]) + "," +
                    std::to_string(counts[2]) + "," + std::to_string(counts[3]) + "]");
}

// The order inside a frame is part of the result: the counter moves, due shots join the queue, one
// may be fired, presses follow, the world steps, and last the changes are read. Moving the reading
// before the step would date damage one frame late.
void BattleSim::runFrames(std::uint64_t frames) {
    auto& loop = platform::FrameLoop::instance();
    for (std::uint64_t i = 0; i < frames; ++i) {
        ++_frame;
        for (const Shot& shot : _shots)
            if (shot.frame == _frame) _waiting.push_back(shot);
        // Two shots due at frame 90 do not both go then: the first closes the turn, and the second
        // stays in front until the tank's next one. Shots due on the same frame go in the order
        // they were given.
        if (!_waiting.empty() && _turnOpen && fireAtTurn(_waiting.front())) _waiting.erase(_waiting.begin());
        // Presses come after the shot, so one due on the same frame acts with that shell already
        // fired.
        for (std::uint64_t at : _presses)
            if (at == _frame) press();
        loop.step();
        // At the end of the frame, so that "ammoSupply" comes 180 frames later.
        if (_supplyFrame && *_supplyFrame == _frame) {
            if (auto* hud = _battle->gamePlayView ? _battle->gamePlayView->gamePlayUIView.get() : nullptr)
                hud->extraAmmoModel->start();
        }
        watchElements();
        watchAmmo();
    }
}

// `fields` is finished JSON without outer braces, and callers quote their own strings; with no
// fields the line is like {"frame":12,"event":"turn"}.
void BattleSim::log(const std::string& type, const std::string& fields) {
    _lines.push_back("{\"frame\":" + std::to_string(_frame) + ",\"event\":" + quote(type) +
                     (fields.empty() ? "" : "," + fields) + "}");
}

// Reports which elements of the level were built and which were not, and starts watching the built
// ones. The watch list is emptied first, so after a restart no element of the old battlefield is
// reported.
void BattleSim::onLevelCreated() {
    const auto& level = _battle->gamePlayModel->currentLevelVO();
    const auto& registry = *_battle->gamePlayElementsModel;
    _watched.clear();
    std::string built = "[", skipped = "[";
    // `r` moves through the built records while `i` moves through the level's elements, relying on
    // both being in the same order. With elements 0, 1, 2 and records for 0 and 2, element 1 does
    // not match the second record and is skipped, then element 2 matches it. Records in another
    // order would make the rest look skipped.
    size_t r = 0;
    const auto& records = registry.gamePlayElements();
    for (size_t i = 0; level && i < level->gameElements.size(); ++i) {
        const vo::ElementVO& e = level->gameElements[i];
        // Exact comparison of positions is right here, as the record carries the element's own
        // values. A NaN position equals nothing, not even itself, so such an element falls through
        // to the reasons below.
        if (r < records.size() && records[r]->elementVO.itemID == e.itemID && records[r]->elementVO.xPos == e.xPos &&
            records[r]->elementVO.yPos == e.yPos) {
            const auto& shape = records[r]->physShape;
            built += std::string(built.size() > 1 ? "," : "") + "{\"index\":" + std::to_string(i) +
                     ",\"id\":" + std::to_string(e.itemID) + ",\"shape\":" +
                     quote(game::ElementsUtils::getShapeName(e.itemID, e.mirror)) + ",\"energy\":" + num(shape->energy) + "}";
            // The energy at creation is the baseline; watchElements reports changes from it.
            _watched.push_back({shape, i, e.itemID, shape->energy, false});
            if (shape->kind() == game::ShapeBase::SOLDIER) ++_tally.soldiers;
            ++r;
            continue;
        }
        // The reason is worked out here by repeating lookups, and the first that fails names it.
        // "outside" is not tested: it is what remains when none of the others applies.
        std::string reason;
        if (e.itemID == vo::ElementVO::TANK_ID) reason = "tank";
        else if (!std::isfinite(e.xPos) || !std::isfinite(e.yPos) || !std::isfinite(e.rot)) reason = "notANumber";
        else if (!game::ElementsUtils::getShape(e.itemID, e.mirror)) reason = "noShape";
        else if (!game::ElementsUtils::getElementsTextures(e.itemID, e.mirror)) reason = "noPicture";
        else if (!game::ElementsUtils::getMaterial(e.material)) reason = "noMaterial";
        else reason = "outside";
        skipped += std::string(skipped.size() > 1 ? "," : "") + "{\"index\":" + std::to_string(i) +
                   ",\"id\":" + std::to_string(e.itemID) + ",\"reason\":" + quote(reason) + "}";
    }
    built += "]";
    skipped += "]";
    const auto& chain = game::GroundUtils::ground_points;
    // The fixtures on the ground and wall bodies are counted one by one; a body that does not
    // exist counts as 0.
    int edges = 0;
    if (game::GroundUtils::ground)
        for (b2Fixture* f = game::GroundUtils::ground->GetFixtureList(); f; f = f->GetNext()) ++edges;
    int walls = 0;
    if (game::GroundUtils::wall)
        for (b2Fixture* f = game::GroundUtils::wall->GetFixtureList(); f; f = f->GetNext()) ++walls;
    // front() and back() need at least one point, so an empty chain is written as null.
    std::string groundEdges = chain.empty() ? "null"
                                            : "{\"first\":[" + num(chain.front().x) + "," + num(chain.front().y) +
                                                  "],\"last\":[" + num(chain.back().x) + "," + num(chain.back().y) + "]}";
    log("levelCreated", "\"built\":" + built + ",\"skipped\":" + skipped +
                            ",\"maxScore\":" + std::to_string(_battle->levelsModel->maxScore) +
                            ",\"groundPoints\":" + std::to_string(chain.size()) + ",\"groundEdges\":" +
                            std::to_string(edges) + ",\"groundEnds\":" + groundEdges + ",\"walls\":" + std::to_string(walls));
}

// Compares each watched element with its state at the last frame's end. Several hits within one
// frame therefore give a single "damage" line with the final energy, and a fatal hit gives
// "damage" before "destroyed".
void BattleSim::watchElements() {
    for (Watched& w : _watched) {
        auto element = w.element.lock();
        // The elements are held weakly, so one already freed is passed over, and the flag keeps
        // "destroyed" to one line per element.
        if (!element || w.destroyed) continue;
        if (element->energy != w.energy) {
            log("damage", "\"index\":" + std::to_string(w.index) + ",\"id\":" + std::to_string(w.id) +
                              ",\"energy\":" + num(element->energy));
            w.energy = element->energy;
        }
        if (element->destroyed()) {
            log("destroyed", "\"index\":" + std::to_string(w.index) + ",\"id\":" + std::to_string(w.id));
            w.destroyed = true;
        }
    }
}

// Two runs that moved identically give the same value, while the smallest difference in one float
// changes it. The list order counts too: the same bodies in another order hash differently.
std::uint64_t BattleSim::transformHash(b2World& world) {
    // FNV-1a over the bits of every body's position and angle, in body-list order.
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&](float v) {
        std::uint32_t bits;
        // Copying the bytes reads a float's bits without breaking the aliasing rules; mixing them
        // low byte first by shifts gives the same result on either byte order.
        std::memcpy(&bits, &v, sizeof bits);
        for (int i = 0; i < 4; ++i) {
            h ^= (bits >> (8 * i)) & 0xFF;
            h *= 1099511628211ull;
        }
    };
    for (b2Body* b = world.GetBodyList(); b; b = b->GetNext()) {
        mix(b->GetPosition().x);
        mix(b->GetPosition().y);
        mix(b->GetAngle());
    }
    return h;
}

// Draws in two passes onto one bitmap, first the sky and ground made here, then the battle on top.
// Call it between frames; the battle is left as it was found.
bool BattleSim::writeScreenshot(const std::string& path, std::string* error) {
    // The box around the bunker's records, with a margin, inside the battlefield.
    double left = 1e9, right = -1e9, top = 1e9, bottom = -1e9;
    for (const auto& record : _battle->gamePlayElementsModel->gamePlayElements()) {
        left = std::min(left, double(record->body->x()));
        right = std::max(right, double(record->body->x()));
        top = std::min(top, double(record->body->y()));
        bottom = std::max(bottom, double(record->body->y()));
    }
    // The limits start inside out, so with no record left they never meet and the whole field is
    // shown.
    if (left > right) left = 0, right = 3210, top = 0, bottom = 1415;
    // Example: records from x 1000 to 1400 and y 900 to 1100 give a box from 840 to 1560 and 700
    // to 1260, a picture of 720 by 560. More room is left above than below.
    left = std::max(0.0, left - 160);
    right = std::min(3210.0, right + 160);
    top = std::max(0.0, top - 200);
    bottom = std::min(1415.0, bottom + 160);
    const int w = int(right - left), h = int(bottom - top);
    auto renderer = platform::Renderer::createHeadless(w, h);
    if (!renderer) {
        if (error) *error = "no headless renderer";
        return false;
    }
    // Sky, then the ground from its scan bitmap in earth colours (the drawn scenery is not part of
    // the battle code), then the battle's own display tree.
    auto scene = platform::Sprite::make();
    scene->addChild(platform::Quad::make(3210, 1415, 0x9cc8e8));
    if (const auto& scan = _battle->foregroundController->foregroundBMD) {
        auto earth = platform::BitmapData::make(scan->width(), scan->height());
        for (int x = 0; x < scan->width(); ++x) {
            const int surface = int(game::GroundFactory::getFirstYPosFromBitmapShape(*scan, x));
            for (int y = 0; y < scan->height(); ++y)
                if (scan->coverage(x, y)) {
                    // Depth is counted from the topmost ground pixel of the column: 0 to 5 gets
                    // the first colour, 6 to 23 the second, deeper the third. Ground under a
                    // hollow is coloured by its distance from that top as well.
                    const int depth = y - surface;
                    earth->setPixel32(x, y, depth < 6 ? 0xFF5C8A2E : depth < 24 ? 0xFF7A5A34 : 0xFF5E4428);
                }
        }
        scene->addChild(platform::Image::make(platform::Texture::fromBitmapData(earth)));
    }
    platform::Matrix m;
    // Moves the box's corner to pixel 0,0; both passes use this matrix, so the ground and the
    // battle line up.
    m.translate(float(-left), float(-top));
    auto bitmap = renderer->drawToBitmap(*scene, m, true, w, h);
    // The mission view's own sky would cover the earth drawn here: it stays out of the picture.
    const auto& sky = _battle->gamePlayView ? _battle->gamePlayView->skyContainer : nullptr;
    const bool skyShown = sky && sky->visible();
    if (sky) sky->setVisible(false);
    renderer->draw(*bitmap, *_battle, m, true);
    // Put back before the file is written, so a failed write does not leave the sky hidden.
    if (sky) sky->setVisible(skyShown);
    if (!bitmap->writePng(path)) {
        if (error) *error = "cannot write " + path;
        return false;
    }
    return true;
}

// The closing line of a run, for comparing whole runs: item numbers of the elements still
// registered, in registry order, then the count of all bodies in the physics world, not just those
// elements. It needs a battle whose world exists.
std::string BattleSim::summaryLine() {
    auto& world = *_battle->gamePlayModel->gameWorld()->gamePhxWorld();
    std::string alive = "[";
    for (const auto& record : _battle->gamePlayElementsModel->gamePlayElements())
        alive += std::string(alive.size() > 1 ? "," : "") + std::to_string(record->elementVO.itemID);
    alive += "]";
    char hash[32];
    // Padded to 16 hexadecimal digits and written as a string, because many JSON readers hold
    // numbers as doubles and would round a 64-bit value.
    std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(transformHash(world)));
    return "{\"frame\":" + std::to_string(_frame) + ",\"event\":\"end\",\"alive\":" + alive +
           ",\"bodies\":" + std::to_string(world.GetBodyCount()) + ",\"transformHash\":\"" + hash + "\"}";
}

} // namespace battle_sim
