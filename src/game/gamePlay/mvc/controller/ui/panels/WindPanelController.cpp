#include "game/gamePlay/mvc/controller/ui/panels/WindPanelController.hpp"

#include "game/gamePlay/events/GamePlayEvent.hpp"
#include "game/gamePlay/mvc/model/GamePlayModel.hpp"
#include "platform/core/Listen.hpp"

namespace game {

std::shared_ptr<WindPanelController> WindPanelController::make(GamePlayModel& mission) {
    std::shared_ptr<WindPanelController> controller(new WindPanelController());
    for (const std::string& type : {GamePlayEvent::GAME_PLAY_START, GamePlayEvent::GAME_PLAY_RESET}) {
        controller->_subscriptions.push_back(platform::listen<GamePlayEvent>(
            mission, type, std::weak_ptr<WindPanelController>(controller), [](WindPanelController& self, GamePlayEvent& e) {
                const auto* level = e.valueAs<GamePlayModel::Level>();
                if (!level || !*level) return;
                self._spin = -6.0 * double((*level)->wind);
                self._bodyVisible = (*level)->wind != 0;
                self._mirrored = (*level)->windDirection != 0;
            }));
    }
    return controller;
}

void WindPanelController::gameStep() { _rotation += _spin; }

} // namespace game
