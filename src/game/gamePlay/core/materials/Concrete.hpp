/*
 * Gives fixtures density 0.8 and less bounce than Steel, Titan or Wood.
 */
#pragma once

#include "game/gamePlay/core/materials/MaterialBase.hpp"

namespace game {

class Concrete final : public MaterialBase {
public:
    Concrete() : MaterialBase(0.8f, 0.8f, 0.4f) {}
};

} // namespace game
