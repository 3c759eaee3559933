#pragma once

#include "game/gamePlay/mvc/controller/core/AbstractController.hpp"
#include "platform/core/Subscription.hpp"

#include <memory>

namespace game {

class GamePlayController;
class GamePlayModel;
class SidebarView;

// The sidebar: on the first "gameStart" of the run it takes its view and makes the zoom button a
// three-state button whose click asks the camera for one step of zoom in.
class SidebarController final : public AbstractController {
public:
    // The zoom button zooms `battle`'s camera.
    SidebarController(std::shared_ptr<platform::EventDispatcher> model, GamePlayModel& mission,
                      std::weak_ptr<GamePlayController> battle)
        : AbstractController(std::move(model)), _mission(mission), _battle(std::move(battle)) {}
    void init() override;

    std::shared_ptr<SidebarView> view() const { return _view; }

private:
    void prepare();

    GamePlayModel& _mission;
    std::weak_ptr<GamePlayController> _battle;
    std::shared_ptr<SidebarView> _view;
    platform::Subscription _start;
};

} // namespace game
