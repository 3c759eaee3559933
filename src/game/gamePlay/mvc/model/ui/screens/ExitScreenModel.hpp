#pragma once

#include "game/gamePlay/mvc/model/core/AbstractModel.hpp"

namespace game {

// Model of the quit confirmation over the menus; it holds nothing of its own.
class ExitScreenModel final : public AbstractModel {};

} // namespace game
