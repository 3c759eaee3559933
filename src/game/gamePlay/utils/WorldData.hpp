#pragma once

#include "data/xml/ConfigField.hpp"

#include <vector>

namespace game {

// Battlefield values per shell kind (blast radius and push force, energy loss and its range), the
// bouncer's wake radius, and the energy tables of bunker elements.
class WorldData final {
public:
    static inline double PIERCING_RADIUS = 130;
    static inline double HE_RADIUS = 300;
    static inline double NUKE_RADIUS = 400;
    static inline double PIERCING_FORCE = 10;
    static inline double HE_FORCE = 20;
    static inline double NUKE_FORCE = 30;
    static inline double PIERCING_REDUCE_ENERGY_RAD = 5;
    static inline double HE_REDUCE_ENERGY_RAD = 5;
    static inline double NUKE_REDUCE_ENERGY_RAD = 10;
    static inline double PIERCING_REDUCE_ENERGY = 5;
    static inline double HE_REDUCE_ENERGY = 10;
    static inline double NUKE_REDUCE_ENERGY = 10;
    static inline double BOUNCER_RADIUS = 100;

    // Built anew at each call from the current GameplayVals, in material order wood, concrete,
    // steel, titan and in rank order private, captain, major, general.
    static std::vector<double> getShapesMaterialsEnergy();
    static std::vector<double> getSoldiersRankEnergy();

    static std::vector<data::ConfigField> configFields();
    static void reset();
};

} // namespace game
