/*
 * Bundles the tank's model, controller, view, body sprite and draw callback into one shared
 * object, and redraws the tank at each mission start through `refreshModel`.
 */
#include "game/gamePlay/mvc/model/player/PlayerModel.hpp"

#include "game/gamePlay/events/GamePlayEvent.hpp"
#include "game/gamePlay/mvc/model/GamePlayModel.hpp"
#include "game/mvc/data/tuning/TankFactory.hpp"
#include "platform/core/Listen.hpp"
#include "platform/core/Log.hpp"

namespace game {

std::shared_ptr<PlayerModel> PlayerModel::make(GamePlayModel& mission, Tank tank, PlayerVO player) {
    // The constructor is private, so `make_shared` cannot reach it and the object is built with
    // `new`.
    std::shared_ptr<PlayerModel> self(new PlayerModel());
    self->playerVO = player;
    self->tankModel = std::move(tank.model);
    self->tankController = std::move(tank.controller);
    self->_tankView = std::move(tank.view);
    self->_body = std::move(tank.body);
    self->_show = std::move(tank.show);
    // The listener gets a weak pointer, so the mission does not keep this object alive.
    self->_gameStart = platform::listen<GamePlayEvent>(mission, GamePlayEvent::GAME_PLAY_START, std::weak_ptr<PlayerModel>(self),
                                                       [](PlayerModel& model, GamePlayEvent&) { model.refreshModel(); });
    platform::Log::info("PlayerModel constructor");
    return self;
}

void PlayerModel::refreshModel() {
    currentTankSpriteSheet = TankFactory::retrievePlayerTankSpritesheet(TANK_SCALE);
    // With no draw callback the new drawing is still stored in `currentTankSpriteSheet`.
    if (_show) _show(currentTankSpriteSheet);
}

const std::shared_ptr<platform::Sprite>& PlayerModel::body() const { return _body; }

} // namespace game
