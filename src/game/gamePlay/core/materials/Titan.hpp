/*
 * Gives fixtures density 1.0, above Concrete, Steel and Wood.
 */
#pragma once

#include "game/gamePlay/core/materials/MaterialBase.hpp"

namespace game {

class Titan final : public MaterialBase {
public:
    Titan() : MaterialBase(1.0f, 0.8f, 0.5f) {}
};

} // namespace game
