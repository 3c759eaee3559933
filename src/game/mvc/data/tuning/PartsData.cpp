/*
 * Stores the lists of set names as static vectors and maps a slot name to its list. The lists
 * start empty and are filled from outside, for example by TankArtLoader.
 */
#include "game/mvc/data/tuning/PartsData.hpp"

namespace game {

std::vector<std::string> PartsData::tower_sets, PartsData::hull_sets, PartsData::cannon_sets, PartsData::wheels_sets,
    PartsData::tracks_sets, PartsData::bumpers_sets, PartsData::exhaust_sets, PartsData::heads_sets,
    PartsData::hoods_sets, PartsData::silencers_sets, PartsData::spoilers_sets, PartsData::stickers_sets;

// Slot names are singular even where the list's name is plural, as with "head" and heads_sets. The
// pointer stays valid for the whole run, but its contents follow later loads and reset().
const std::vector<std::string>* PartsData::getSetBySlot(const std::string& slot) {
    if (slot == "bumper") return &bumpers_sets;
    if (slot == "cannon") return &cannon_sets;
    if (slot == "exhaust") return &exhaust_sets;
    if (slot == "head") return &heads_sets;
    if (slot == "hood") return &hoods_sets;
    if (slot == "hull") return &hull_sets;
    if (slot == "silencer") return &silencers_sets;
    if (slot == "spoiler") return &spoilers_sets;
    if (slot == "sticker") return &stickers_sets;
    if (slot == "tower") return &tower_sets;
    if (slot == "tracks") return &tracks_sets;
    if (slot == "wheels") return &wheels_sets;
    return nullptr;
}

void PartsData::reset() {
    for (auto* list : {&tower_sets, &hull_sets, &cannon_sets, &wheels_sets, &tracks_sets, &bumpers_sets, &exhaust_sets,
                       &heads_sets, &hoods_sets, &silencers_sets, &spoilers_sets, &stickers_sets}) {
        list->clear();
    }
}

} // namespace game
