#include "game/gamePlay/mvc/controller/rarEvav/RarEvavController.hpp"

#include "game/gamePlay/events/GamePlayEvent.hpp"
#include "game/gamePlay/mvc/controller/player/TankController.hpp"
#include "game/gamePlay/mvc/model/GamePlayModel.hpp"
#include "game/gamePlay/mvc/model/player/PlayerModel.hpp"
#include "game/mvc/data/levels/LevelsDataProvider.hpp"
#include "platform/core/Listen.hpp"
#include "platform/core/Tweener.hpp"

#include <algorithm>

namespace game {

std::shared_ptr<RarEvavController> RarEvavController::make(GamePlayModel& mission) {
    std::shared_ptr<RarEvavController> controller(new RarEvavController(mission));
    std::weak_ptr<RarEvavController> weak = controller;
    for (const std::string* type : {&GamePlayEvent::GAME_PLAY_RESET, &GamePlayEvent::GAME_PLAY_END})
        controller->_subscriptions.push_back(platform::listen<GamePlayEvent>(
            mission, *type, weak, [](RarEvavController& self, GamePlayEvent&) { self._pending.cancel(); }));
    return controller;
}

void RarEvavController::levelStart(std::vector<GroundFactory::SurfacePoint>& points) {
    _pending.cancel();
    const auto& level = _mission.currentLevelVO();
    _facingRight = !level || LevelsDataProvider::isTankLeftToRight(*level);
    if (!_facingRight) std::reverse(points.begin(), points.end());
    auto player = _mission.playerModel;
    if (!player) return;
    player->tankController->setAnimationCoords(points);
    std::weak_ptr<TankController> tank = player->tankController;
    platform::Tweener::instance().delayedCall(
        ENTRY_DELAY,
        [tank] {
            if (auto t = tank.lock()) t->startAnimation();
        },
        platform::CallOptions(std::weak_ptr<void>(tank), _pending.group()));
}

} // namespace game
