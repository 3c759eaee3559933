/*
 * Works out a player's level from the XP thresholds, lists the score values that the XML sets, and
 * resets them. The field list is also the reset table, so a value left out of it would be neither
 * configurable nor reset. The thresholds are outside that list and are cleared separately.
 */
#include "game/mvc/data/ScoreData.hpp"

#include "platform/core/ResetRegistry.hpp"

#include <algorithm>

namespace game {

// Counts through the whole list without stopping early, so the result doesn't depend on the
// thresholds being sorted. With thresholds 100 and 250, an XP of 249 gives level 2 and 250 gives
// level 3. An empty list gives level 1.
int ScoreData::levelForXP(double xp) {
    int level = 1;
    for (std::int32_t threshold : XP_LEVEL_RANGES)
        if (threshold <= xp) ++level;
    return std::min(level, MAX_XP_LEVEL);
}

// The numbers here are what reset writes back, not the initialisers in the header, so a new
// built-in has to be entered in both places.
std::vector<data::ConfigField> ScoreData::configFields() {
    return {
        {"BRONZE_MEDAL_PERCENT", &BRONZE_MEDAL_PERCENT, 0.25, true},
        {"SILVER_MEDAL_PERCENT", &SILVER_MEDAL_PERCENT, 0.5, true},
        {"GOLD_MEDAL_PERCENT", &GOLD_MEDAL_PERCENT, 0.75, true},
        {"PRIVATE_DESTROY_POINTS", &PRIVATE_DESTROY_POINTS, 5, false},
        {"CAPTAIN_DESTROY_POINTS", &CAPTAIN_DESTROY_POINTS, 10, false},
        {"MAJOR_DESTROY_POINTS", &MAJOR_DESTROY_POINTS, 15, false},
        {"GENERAL_DESTROY_POINTS", &GENERAL_DESTROY_POINTS, 20, false},
        {"PRIVATE_DROP_POINTS", &PRIVATE_DROP_POINTS, 50, false},
        {"CAPTAIN_DROP_POINTS", &CAPTAIN_DROP_POINTS, 100, false},
        {"MAJOR_DROP_POINTS", &MAJOR_DROP_POINTS, 150, false},
        {"GENERAL_DROP_POINTS", &GENERAL_DROP_POINTS, 200, false},
        {"PRIVATE_DESTROY_XP", &PRIVATE_DESTROY_XP, 10, false},
        {"CAPTAIN_DESTROY_XP", &CAPTAIN_DESTROY_XP, 20, false},
        {"MAJOR_DESTROY_XP", &MAJOR_DESTROY_XP, 30, false},
        {"GENERAL_DESTROY_XP", &GENERAL_DESTROY_XP, 40, false},
        {"WOOD_DESTROY_POINTS", &WOOD_DESTROY_POINTS, 2, false},
        {"CONCRETE_DESTROY_POINTS", &CONCRETE_DESTROY_POINTS, 4, false},
        {"STEEL_DESTROY_POINTS", &STEEL_DESTROY_POINTS, 6, false},
        {"WOOD_DROP_POINTS", &WOOD_DROP_POINTS, 10, false},
        {"CONCRETE_DROP_POINTS", &CONCRETE_DROP_POINTS, 20, false},
        {"STEEL_DROP_POINTS", &STEEL_DROP_POINTS, 30, false},
        {"WOOD_DAMAGE_POINTS", &WOOD_DAMAGE_POINTS, 0, false},
        {"CONCRETE_DAMAGE_POINTS", &CONCRETE_DAMAGE_POINTS, 2, false},
        {"STEEL_DAMAGE_POINTS", &STEEL_DAMAGE_POINTS, 2, false},
        {"WOOD_DESTROY_XP", &WOOD_DESTROY_XP, 2, false},
        {"CONCRETE_DESTROY_XP", &CONCRETE_DESTROY_XP, 4, false},
        {"STEEL_DESTROY_XP", &STEEL_DESTROY_XP, 6, false},
        {"WOOD_DAMAGE_XP", &WOOD_DAMAGE_XP, 0, false},
        {"CONCRETE_DAMAGE_XP", &CONCRETE_DAMAGE_XP, 2, false},
        {"STEEL_DAMAGE_XP", &STEEL_DAMAGE_XP, 2, false},
        {"LEFT_AMMO_POINTS", &LEFT_AMMO_POINTS, 1000, false},
        {"LEFT_AMMO_XP", &LEFT_AMMO_XP, 200, false},
    };
}

void ScoreData::reset() {
    // std::get throws if a target isn't a double pointer, so an integer field added to the list
    // would need its own branch here.
    for (const data::ConfigField& field : configFields()) *std::get<double*>(field.target) = field.builtIn;
    XP_LEVEL_RANGES.clear();
}

namespace {
const platform::ResetRegistry::Entry registered("ScoreData", platform::ResetRegistry::GAME, [] {
    ScoreData::reset();
});
} // namespace

} // namespace game
