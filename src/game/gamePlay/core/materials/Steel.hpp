/*
 * Gives fixtures density 0.6, between Wood and Concrete, with restitution 0.5.
 */
#pragma once

#include "game/gamePlay/core/materials/MaterialBase.hpp"

namespace game {

class Steel final : public MaterialBase {
public:
    Steel() : MaterialBase(0.6f, 0.8f, 0.5f) {}
};

} // namespace game
