#include "game/gamePlay/mvc/foreground/ForegroundController.hpp"

#include "game/gamePlay/events/GamePlayEvent.hpp"
#include "game/gamePlay/mvc/controller/rarEvav/RarEvavController.hpp"
#include "game/gamePlay/mvc/model/GamePlayModel.hpp"
#include "platform/core/Listen.hpp"

namespace game {

void ForegroundController::listenTo(GamePlayModel& model) {
    _subscriptions.push_back(platform::listen<GamePlayEvent>(
        model, GamePlayEvent::GAME_PLAY_START, weak_from_this(), [](ForegroundController& self, GamePlayEvent& e) {
            const auto* level = e.valueAs<std::shared_ptr<const vo::LevelVO>>();
            if (level && *level) self.buildGround(**level);
            else self.releaseGround();
            if (auto villain = self.rarEvavController.lock()) villain->levelStart(self._surfacePoints);
        }));
    _subscriptions.push_back(platform::listen<GamePlayEvent>(
        model, GamePlayEvent::GAME_PLAY_END, weak_from_this(),
        [](ForegroundController& self, GamePlayEvent&) { self.releaseGround(); }));
}

void ForegroundController::buildGround(const vo::LevelVO& level) {
    shapeToScan = GroundFactory::generateShapeToScan(level.groundCoordinates);
    foregroundBMD = GroundFactory::drawScanBitmap(shapeToScan);
    _surfacePoints = GroundFactory::scanShape(*foregroundBMD, POINT_DISTANCE);
}

void ForegroundController::releaseGround() {
    foregroundBMD.reset();
    shapeToScan.clear();
    _surfacePoints.clear();
}

} // namespace game
