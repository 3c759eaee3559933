#include "game/gamePlay/mvc/foreground/ForegroundController.hpp"

#include "game/gamePlay/events/GamePlayEvent.hpp"
#include "game/gamePlay/mvc/model/GamePlayModel.hpp"

namespace game {

ForegroundController::ForegroundController(GamePlayModel& model) {
    _subscriptions.push_back(model.addEventListener(GamePlayEvent::GAME_PLAY_START, [this](platform::Event& e) {
        const auto* level = static_cast<GamePlayEvent&>(e).valueAs<std::shared_ptr<const vo::LevelVO>>();
        if (level && *level) buildGround(**level);
        else releaseGround();
    }));
    _subscriptions.push_back(model.addEventListener(GamePlayEvent::GAME_PLAY_END,
                                                    [this](platform::Event&) { releaseGround(); }));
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
