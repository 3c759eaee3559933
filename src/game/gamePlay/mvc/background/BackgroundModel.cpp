/*
 * Hooks a scenery model to the mission's start event; the model owns the subscription, while the
 * listener's weak pointer does not keep the model alive.
 */
#include "game/gamePlay/mvc/background/BackgroundModel.hpp"

#include "game/gamePlay/events/GamePlayEvent.hpp"
#include "game/gamePlay/mvc/model/GamePlayModel.hpp"
#include "platform/core/Listen.hpp"

namespace game {

void SceneryStartModel::listenTo(GamePlayModel& mission) {
    _subscriptions.push_back(platform::listen<GamePlayEvent>(
        mission, GamePlayEvent::GAME_PLAY_START, weak_from_this(),
        [](SceneryStartModel& self, GamePlayEvent&) { self.onUpdate(); }));
}

} // namespace game
