#pragma once

#include "game/gamePlay/mvc/model/core/AbstractModel.hpp"

namespace game {

// Models of the mission screens: they hold nothing of their own and only complete the triads.
class VictoryScreenModel : public AbstractModel {};
class NewXPLevelPanelModel : public AbstractModel {};
class PauseScreenModel : public AbstractModel {};

} // namespace game
