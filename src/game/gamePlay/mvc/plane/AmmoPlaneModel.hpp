#pragma once

#include "game/gamePlay/mvc/core/AbstractGpuModel.hpp"

namespace game {

// The supply plane's model: a plain battle dispatcher with no state of its own.
class AmmoPlaneModel final : public AbstractGpuModel {};

} // namespace game
