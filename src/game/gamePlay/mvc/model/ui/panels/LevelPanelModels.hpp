#pragma once

#include "game/gamePlay/mvc/model/core/AbstractModel.hpp"
#include "platform/core/Subscription.hpp"

#include <memory>

namespace game {

class GamePlayModel;

// The wind panel's model: announces the level layout at every "gameStart".
class WindPanelModel final : public AbstractModel, public std::enable_shared_from_this<WindPanelModel> {
public:
    static std::shared_ptr<WindPanelModel> make(GamePlayModel& mission);

private:
    platform::Subscription _start;
};

// The mission-name panel's model: announces the level's name at every "gameStart".
class BackgroundNamePanelModel final : public AbstractModel, public std::enable_shared_from_this<BackgroundNamePanelModel> {
public:
    static std::shared_ptr<BackgroundNamePanelModel> make(GamePlayModel& mission);

private:
    platform::Subscription _start;
};

} // namespace game
