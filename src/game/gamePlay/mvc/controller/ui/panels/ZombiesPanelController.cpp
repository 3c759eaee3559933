#include "game/gamePlay/mvc/controller/ui/panels/ZombiesPanelController.hpp"

#include "game/gamePlay/core/GameWorld.hpp"
#include "game/gamePlay/mvc/controller/player/TankController.hpp"
#include "game/gamePlay/mvc/model/GamePlayModel.hpp"
#include "game/gamePlay/mvc/model/player/PlayerModel.hpp"
#include "game/gamePlay/mvc/model/ui/panels/ZombiesPanelModel.hpp"
#include "game/mvc/events/MVCEvent.hpp"
#include "platform/core/Juggler.hpp"
#include "platform/core/Listen.hpp"

namespace game {

std::shared_ptr<ZombiesPanelController> ZombiesPanelController::make(const std::shared_ptr<ZombiesPanelModel>& model,
                                                                     GamePlayModel& mission) {
    std::shared_ptr<ZombiesPanelController> controller(new ZombiesPanelController(model, mission));
    controller->_updates = platform::listen<MVCEvent>(*model, MVCEvent::UPDATE, std::weak_ptr<ZombiesPanelController>(controller),
                                                      [](ZombiesPanelController& self, MVCEvent&) { self.onUpdate(); });
    return controller;
}

void ZombiesPanelController::onUpdate() {
    for (auto left : _model->counts())
        if (left > 0) return;
    _mission.allZombiesKilled = true;
    // No shot after the last enemy.
    if (_mission.playerModel) _mission.playerModel->tankController->deactivateJoyStick();
    // One victory per attempt: later updates at 0 (a soldier counted twice) change nothing.
    if (_victory.pending()) return;
    auto world = _mission.gameWorld();
    const platform::CallGroup group = world ? world->levelCallGroup() : 0;
    std::weak_ptr<ZombiesPanelController> weak = weak_from_this();
    _victory = platform::Juggler::main().delayCall(
        [weak] {
            auto self = weak.lock();
            if (!self || !self->_mission.allZombiesKilled) return;
            self->_mission.victoryScreen();
        },
        1.0, platform::CallOptions(weak, group));
}

} // namespace game
