#pragma once

#include "game/gamePlay/mvc/model/core/AbstractModel.hpp"

namespace game {

// Models of the mission screens: they hold nothing of their own and only complete the triads.
class VictoryScreenModel final : public AbstractModel {};
class NewXPLevelPanelModel final : public AbstractModel {};
class PauseScreenModel final : public AbstractModel {};

} // namespace game
