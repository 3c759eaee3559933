#pragma once

#include "game/gamePlay/mvc/model/core/AbstractModel.hpp"

namespace game {

// Model of the sidebar (the HUD's zoom button); it holds nothing of its own.
class SidebarModel final : public AbstractModel {};

} // namespace game
