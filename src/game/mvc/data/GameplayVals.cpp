/*
 * Derives the screen metrics from the measured device size and keeps one table of pointers to the
 * tunable statics. The table drives both the field list for game_configs.xml and the reset, while
 * a parallel list of built-in values, captured during static initialization, supplies the defaults
 * to both. The two lists are matched by index alone. The metrics are in the table too, so after a
 * reset the device size is 0 until setDeviceSize runs again.
 */
#include "game/mvc/data/GameplayVals.hpp"

#include "platform/core/Log.hpp"
#include "platform/core/ResetRegistry.hpp"

#include <algorithm>
#include <iterator>
#include <variant>
#include <sstream>

namespace game {

namespace {

using G = GameplayVals;

// Whether game_configs.xml sets a value, and how it is read there.
enum class Xml { NONE, INTEGER, NUMBER };

// One row of the table: the XML name, a pointer to the live static in its own type, and how the
// XML sets it. Writing through the pointer changes the value the game reads.
struct Tunable {
    const char* name;
    std::variant<double*, std::int32_t*> target;
    Xml xml;
};

// Every value of GameplayVals, once.
const Tunable TUNABLES[] = {
    {"X_STAGE_WIDTH", &G::X_STAGE_WIDTH, Xml::NONE},
    {"X_STAGE_HEIGHT", &G::X_STAGE_HEIGHT, Xml::NONE},
    {"DEVICE_WIDTH", &G::DEVICE_WIDTH, Xml::NONE},
    {"DEVICE_HEIGHT", &G::DEVICE_HEIGHT, Xml::NONE},
    {"STAGE_WIDTH", &G::STAGE_WIDTH, Xml::NONE},
    {"STAGE_HEIGHT", &G::STAGE_HEIGHT, Xml::NONE},
    {"DEVICE_SCALE_X", &G::DEVICE_SCALE_X, Xml::NONE},
    {"DEVICE_SCALE_Y", &G::DEVICE_SCALE_Y, Xml::NONE},
    {"PLAY_PANEL_SCALE", &G::PLAY_PANEL_SCALE, Xml::NONE},
    {"PLAY_SCREEN_SCALE", &G::PLAY_SCREEN_SCALE, Xml::NONE},
    {"USER_CONFIG_SCALE", &G::USER_CONFIG_SCALE, Xml::NONE},
    {"VIEWPORT_WIDTH", &G::VIEWPORT_WIDTH, Xml::NONE},
    {"VIEWPORT_HEIGHT", &G::VIEWPORT_HEIGHT, Xml::NONE},
    {"TANK_SCALE", &G::TANK_SCALE, Xml::NONE},
    {"FLAG_ENERGY", &G::FLAG_ENERGY, Xml::NONE},
    {"MAX_FIRE_POWER", &G::MAX_FIRE_POWER, Xml::NONE},
    {"MIN_FIRE_POWER", &G::MIN_FIRE_POWER, Xml::NONE},
    {"GRAVITY", &G::GRAVITY, Xml::INTEGER},
    {"TOTAL_BOUNCER_HITS", &G::TOTAL_BOUNCER_HITS, Xml::INTEGER},
    {"TOP_BOUND", &G::TOP_BOUND, Xml::NONE},
    {"AMMO_SUPPLY_DELAY", &G::AMMO_SUPPLY_DELAY, Xml::NONE},
    {"REMOVE_ENERGY_LIMIT", &G::REMOVE_ENERGY_LIMIT, Xml::NONE},
    {"WOOD_ENERGY", &G::WOOD_ENERGY, Xml::NUMBER},
    {"CONCRETE_ENERGY", &G::CONCRETE_ENERGY, Xml::NUMBER},
    {"STEEL_ENERGY", &G::STEEL_ENERGY, Xml::NUMBER},
    {"TITAN_ENERGY", &G::TITAN_ENERGY, Xml::NUMBER},
    {"PRIVATE_ENERGY", &G::PRIVATE_ENERGY, Xml::NUMBER},
    {"CAPTAIN_ENERGY", &G::CAPTAIN_ENERGY, Xml::NUMBER},
    {"MAJOR_ENERGY", &G::MAJOR_ENERGY, Xml::NUMBER},
    {"GENERAL_ENERGY", &G::GENERAL_ENERGY, Xml::NUMBER},
    {"BUNKER_INDEX", &G::BUNKER_INDEX, Xml::NONE},
    {"PASSIVE_INDEX", &G::PASSIVE_INDEX, Xml::NONE},
    {"BULLET_INDEX", &G::BULLET_INDEX, Xml::NONE},
    {"GROUND_INDEX", &G::GROUND_INDEX, Xml::NONE},
    {"WALLS_INDEX", &G::WALLS_INDEX, Xml::NONE},
    {"WORLD_VEL_ITER", &G::WORLD_VEL_ITER, Xml::NONE},
    {"WORLD_POS_ITER", &G::WORLD_POS_ITER, Xml::NONE},
    {"BULLET_MASS", &G::BULLET_MASS, Xml::NONE},
    {"BACKGROUND_WIDTH", &G::BACKGROUND_WIDTH, Xml::NONE},
    {"BACKGROUND_HEIGHT", &G::BACKGROUND_HEIGHT, Xml::NONE},
    {"WORLD_STEP", &G::WORLD_STEP, Xml::NONE},
    {"GAMEPLAY_FRAME_RATE", &G::GAMEPLAY_FRAME_RATE, Xml::NONE},
    {"GAMEUI_FRAME_RATE", &G::GAMEUI_FRAME_RATE, Xml::NONE},
};

// The built-in values, read from the declarations when the program starts. Their initialisers are
// constants, which the compiler sets before any code runs, so nothing can have changed them yet.
const std::vector<double> BUILT_IN = [] {
    // Entry i belongs to TUNABLES[i], so the values have to be pushed in table order, with no row
    // skipped. Integers are held as doubles, which represent every 32-bit value exactly, so reset
    // can cast them back without loss.
    std::vector<double> values;
    for (const Tunable& t : TUNABLES)
        values.push_back(std::visit([](auto* target) { return static_cast<double>(*target); }, t.target));
    return values;
}();

std::string numberText(double value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

} // namespace

void GameplayVals::setDeviceSize(double width, double height) {
    const double w = std::max(width, height);
    // The sides are sorted, so a portrait report of 1180 x 1520 gives width 1520 and height 1180,
    // and both device scales come out as 2 (1520 / 760 and 1180 / 590).
    const double h = std::min(width, height);
    DEVICE_WIDTH = w;
    DEVICE_HEIGHT = h;
    STAGE_WIDTH = w;
    STAGE_HEIGHT = h;
    platform::Log::info("GameplayVals.DEVICE_WIDTH = " + numberText(w));
    platform::Log::info("GameplayVals.DEVICE_HEIGHT = " + numberText(h));
    DEVICE_SCALE_X = w / X_STAGE_WIDTH;
    DEVICE_SCALE_Y = h / X_STAGE_HEIGHT;
    VIEWPORT_WIDTH = w;
    VIEWPORT_HEIGHT = h;

    // The steps restart from the base values on each call, so an earlier, wider measurement leaves
    // nothing behind.
    PLAY_PANEL_SCALE = 0.8;
    PLAY_SCREEN_SCALE = 1;
    USER_CONFIG_SCALE = 0.6;
    if (w > 1900) {
        PLAY_PANEL_SCALE = 1.5;
        PLAY_SCREEN_SCALE = 2;
        USER_CONFIG_SCALE = 0.8;
    }
    // This test has to follow the one for 1900, because a width of 2300 passes both and the later
    // assignment wins, ending at 1.6, 2.2 and 1.6. The limits are strict: exactly 2200 keeps the
    // values of the step before, and exactly 640 keeps the base ones.
    if (w > 2200) {
        PLAY_PANEL_SCALE = 1.6;
        PLAY_SCREEN_SCALE = 2.2;
        USER_CONFIG_SCALE = 1.6;
    }
    if (w < 640) {
        PLAY_PANEL_SCALE = 0.8;
        PLAY_SCREEN_SCALE = 0.8;
        USER_CONFIG_SCALE = 0.4;
    }
    platform::Log::info("GameplayVals.DEVICE_SCALE = " + numberText(PLAY_PANEL_SCALE));
}

double GameplayVals::NORMALIZE_POWER(double power, double factor) {
    // Power 50 with factor 2 gives 2 * 0.5 / 0.1 = 10. The power isn't clamped here, so a value
    // above 100 gives a proportionally higher speed.
    return factor * (power / 100.0) / 0.1;
}

std::vector<data::ConfigField> GameplayVals::configFields() {
    std::vector<data::ConfigField> fields;
    for (std::size_t i = 0; i < std::size(TUNABLES); ++i) {
        const Tunable& t = TUNABLES[i];
        // The default handed over is the captured built-in, not the current value, so the list is
        // the same after the XML has changed the statics.
        if (t.xml != Xml::NONE) fields.push_back({t.name, t.target, BUILT_IN[i], t.xml == Xml::NUMBER});
    }
    return fields;
}

void GameplayVals::reset() {
    for (std::size_t i = 0; i < std::size(TUNABLES); ++i) {
        // The variant tells which type the static has; the value must be written through a pointer
        // of that type.
        if (auto* real = std::get_if<double*>(&TUNABLES[i].target)) **real = BUILT_IN[i];
        else *std::get<std::int32_t*>(TUNABLES[i].target) = static_cast<std::int32_t>(BUILT_IN[i]);
    }
}

namespace {
const platform::ResetRegistry::Entry registered("GameplayVals", platform::ResetRegistry::GAME, [] {
    GameplayVals::reset();
});
} // namespace

} // namespace game
