/*
 * Passes details of the starting level from the mission's start event to two HUD panels. Each
 * `make` subscribes its model through a weak pointer, so the mission does not keep the model
 * alive.
 */
#include "game/gamePlay/mvc/model/ui/panels/LevelPanelModels.hpp"

#include "game/gamePlay/events/GamePlayEvent.hpp"
#include "game/gamePlay/mvc/model/GamePlayModel.hpp"
#include "platform/core/Listen.hpp"

namespace game {

std::shared_ptr<WindPanelModel> WindPanelModel::make(GamePlayModel& mission) {
    auto model = std::make_shared<WindPanelModel>();
    model->_start = platform::listen<GamePlayEvent>(mission, GamePlayEvent::GAME_PLAY_START, std::weak_ptr<WindPanelModel>(model),
                                                    [](WindPanelModel& self, GamePlayEvent& e) {
        // Both the event value and the level pointer inside it may be null; in either case nothing
        // is announced and the panel keeps what it last received.
        if (const auto* level = e.valueAs<GamePlayModel::Level>(); level && *level) self.onUpdate(*level);
    });
    return model;
}

std::shared_ptr<BackgroundNamePanelModel> BackgroundNamePanelModel::make(GamePlayModel& mission) {
    auto model = std::make_shared<BackgroundNamePanelModel>();
    model->_start = platform::listen<GamePlayEvent>(mission, GamePlayEvent::GAME_PLAY_START,
                                                    std::weak_ptr<BackgroundNamePanelModel>(model),
                                                    [](BackgroundNamePanelModel& self, GamePlayEvent& e) {
        const auto* level = e.valueAs<GamePlayModel::Level>();
        // Unlike the wind model, this one announces at a start without a level too, sending an
        // empty name so that the previous level's name does not linger.
        self.onUpdate(level && *level ? (*level)->levelName : std::string());
    });
    return model;
}

} // namespace game
