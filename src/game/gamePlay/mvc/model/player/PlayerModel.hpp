#pragma once

#include "game/gamePlay/mvc/model/PlayerVO.hpp"
#include "game/mvc/data/tuning/TankSpritesheetVO.hpp"
#include "platform/core/Subscription.hpp"

#include <memory>

namespace platform {
class Sprite;
}

namespace game {

class GamePlayModel;
class GpuGamePlay;
class TankController;
class TankModel;
class TankView;

// The player's tank for the whole run: model, then controller, then view (so the tank model hears
// "ammoTypeChange" before the controller, and the controller hears "gameStart" before this). At
// every mission start it has the selected tank drawn at TANK_SCALE for the view.
class PlayerModel : public std::enable_shared_from_this<PlayerModel> {
public:
    static constexpr double TANK_SCALE = 0.8;

    static std::shared_ptr<PlayerModel> make(GamePlayModel& mission, GpuGamePlay& root, PlayerVO player = {});

    std::shared_ptr<TankModel> tankModel;
    std::shared_ptr<TankController> tankController;
    PlayerVO playerVO;
    TankSpritesheetVO currentTankSpriteSheet;

    // Draws the selected tank again and hands it to the view.
    void refreshModel();
    const std::shared_ptr<platform::Sprite>& body() const;
    TankView& tankView() { return *_tankView; }

private:
    PlayerModel() = default;

    std::shared_ptr<TankView> _tankView;
    platform::Subscription _gameStart;
};

} // namespace game
