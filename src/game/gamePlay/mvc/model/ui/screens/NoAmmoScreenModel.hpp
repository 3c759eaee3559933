#pragma once

#include "game/gamePlay/mvc/model/core/AbstractModel.hpp"

namespace game {

// Model of the out-of-ammunition screen; it holds nothing of its own.
class NoAmmoScreenModel final : public AbstractModel {};

} // namespace game
