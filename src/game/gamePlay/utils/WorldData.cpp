/*
 * Supplies the energy tables and the list that ties configuration names to the shared shell
 * values. The same list drives the reset, so a value listed there is both configurable and
 * restored when the game resets.
 */
#include "game/gamePlay/utils/WorldData.hpp"

#include "game/mvc/data/GameplayVals.hpp"
#include "platform/core/ResetRegistry.hpp"

namespace game {

std::vector<double> WorldData::getShapesMaterialsEnergy() {
    return {GameplayVals::WOOD_ENERGY, GameplayVals::CONCRETE_ENERGY, GameplayVals::STEEL_ENERGY,
            GameplayVals::TITAN_ENERGY};
}

std::vector<double> WorldData::getSoldiersRankEnergy() {
    return {GameplayVals::PRIVATE_ENERGY, GameplayVals::CAPTAIN_ENERGY, GameplayVals::MAJOR_ENERGY,
            GameplayVals::GENERAL_ENERGY};
}

// Each entry pairs a name with the address of a static and its default. The default repeats the
// initialiser in the class, so the two must be changed together.
std::vector<data::ConfigField> WorldData::configFields() {
    return {
        {"PIERCING_RADIUS", &PIERCING_RADIUS, 130, true},
        {"HE_RADIUS", &HE_RADIUS, 300, true},
        {"NUKE_RADIUS", &NUKE_RADIUS, 400, true},
        {"PIERCING_FORCE", &PIERCING_FORCE, 10, true},
        {"HE_FORCE", &HE_FORCE, 20, true},
        {"NUKE_FORCE", &NUKE_FORCE, 30, true},
        {"PIERCING_REDUCE_ENERGY_RAD", &PIERCING_REDUCE_ENERGY_RAD, 5, true},
        {"HE_REDUCE_ENERGY_RAD", &HE_REDUCE_ENERGY_RAD, 5, true},
        {"NUKE_REDUCE_ENERGY_RAD", &NUKE_REDUCE_ENERGY_RAD, 10, true},
        {"PIERCING_REDUCE_ENERGY", &PIERCING_REDUCE_ENERGY, 5, true},
        {"HE_REDUCE_ENERGY", &HE_REDUCE_ENERGY, 10, true},
        {"NUKE_REDUCE_ENERGY", &NUKE_REDUCE_ENERGY, 10, true},
    };
}

void WorldData::reset() {
    // std::get throws if an entry's target is not a double*, so a field of another type needs its
    // own handling here.
    for (const data::ConfigField& field : configFields()) *std::get<double*>(field.target) = field.builtIn;
    // Not in the list above, so it has to be restored by hand.
    BOUNCER_RADIUS = 100;
}

namespace {
const platform::ResetRegistry::Entry registered("WorldData", platform::ResetRegistry::GAME, [] {
    WorldData::reset();
});
} // namespace

} // namespace game
