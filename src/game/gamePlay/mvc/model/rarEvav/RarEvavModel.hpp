#pragma once

#include "game/gamePlay/mvc/core/AbstractGpuModel.hpp"

namespace game {

// The villain's model: no state of its own; it is the dispatcher of the villain's triad.
class RarEvavModel final : public AbstractGpuModel {};

} // namespace game
