#pragma once

#include "game/gamePlay/mvc/model/PlayerVO.hpp"
#include "game/mvc/data/tuning/TankSpritesheetVO.hpp"
#include "platform/core/Subscription.hpp"

#include <functional>
#include <memory>

namespace platform {
class Sprite;
}

namespace game {

class GamePlayModel;
class TankController;
class TankModel;
class TankView;

// The player's tank for the whole run. The battle root makes its model, then controller, then view
// (so the tank model hears "ammoTypeChange" before the controller, and the controller hears
// "gameStart" before this) and hands them in. At every mission start it has the selected tank drawn
// at TANK_SCALE and hands the drawing to `show` (the view's).
class PlayerModel final : public std::enable_shared_from_this<PlayerModel> {
public:
    static constexpr double TANK_SCALE = 0.8;

    struct Tank {
        std::shared_ptr<TankModel> model;
        std::shared_ptr<TankController> controller;
        std::shared_ptr<TankView> view;
        // The view's body sprite, and what hands the view a drawn tank.
        std::shared_ptr<platform::Sprite> body;
        std::function<void(const TankSpritesheetVO&)> show;
    };

    static std::shared_ptr<PlayerModel> make(GamePlayModel& mission, Tank tank, PlayerVO player = {});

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
    std::shared_ptr<platform::Sprite> _body;
    std::function<void(const TankSpritesheetVO&)> _show;
    platform::Subscription _gameStart;
};

} // namespace game
