/*
 * Stores the three numbers a material passes in and puts its fixtures in the collision group
 * shared by all materials.
 */
#include "game/gamePlay/core/materials/MaterialBase.hpp"

#include "game/mvc/data/GameplayVals.hpp"

namespace game {

MaterialBase::MaterialBase(float density, float friction, float restitution) {
    _polyOptions.density = density;
    _polyOptions.friction = friction;
    _polyOptions.restitution = restitution;
    _polyOptions.filterGroupIndex = std::int16_t(GameplayVals::BUNKER_INDEX);
}

} // namespace game
