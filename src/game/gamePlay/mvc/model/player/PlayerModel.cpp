#include "game/gamePlay/mvc/model/player/PlayerModel.hpp"

#include "game/gamePlay/GpuGamePlay.hpp"
#include "game/gamePlay/events/GamePlayEvent.hpp"
#include "game/gamePlay/mvc/controller/player/TankController.hpp"
#include "game/gamePlay/mvc/model/GamePlayModel.hpp"
#include "game/gamePlay/mvc/model/player/TankModel.hpp"
#include "game/gamePlay/mvc/view/GamePlayView.hpp"
#include "game/gamePlay/mvc/view/player/TankView.hpp"
#include "game/gamePlay/mvc/view/ui/GamePlayUIView.hpp"
#include "game/mvc/data/tuning/TankFactory.hpp"
#include "platform/core/Listen.hpp"
#include "platform/core/Log.hpp"

namespace game {

std::shared_ptr<PlayerModel> PlayerModel::make(GamePlayModel& mission, GpuGamePlay& root, PlayerVO player) {
    std::shared_ptr<PlayerModel> self(new PlayerModel());
    self->playerVO = player;
    self->tankModel = std::make_shared<TankModel>();
    if (root.gamePlayView && root.gamePlayView->gamePlayUIView) self->tankModel->listenTo(*root.gamePlayView->gamePlayUIView->ammoPanelModel);
    self->tankController = TankController::make(self->tankModel, mission, root);
    self->_tankView = TankView::make(self->tankModel, self->tankController);
    self->_gameStart = platform::listen<GamePlayEvent>(mission, GamePlayEvent::GAME_PLAY_START, std::weak_ptr<PlayerModel>(self),
                                                       [](PlayerModel& model, GamePlayEvent&) { model.refreshModel(); });
    platform::Log::info("PlayerModel constructor");
    return self;
}

void PlayerModel::refreshModel() {
    currentTankSpriteSheet = TankFactory::retrievePlayerTankSpritesheet(TANK_SCALE);
    _tankView->setSpritesheet(currentTankSpriteSheet);
}

const std::shared_ptr<platform::Sprite>& PlayerModel::body() const { return _tankView->body(); }

} // namespace game
