/*
 * Gives fixtures density 0.4, with Steel's friction and restitution.
 */
#pragma once

#include "game/gamePlay/core/materials/MaterialBase.hpp"

namespace game {

class Wood final : public MaterialBase {
public:
    Wood() : MaterialBase(0.4f, 0.8f, 0.5f) {}
};

} // namespace game
