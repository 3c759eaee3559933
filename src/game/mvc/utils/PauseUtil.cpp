#include "game/mvc/utils/PauseUtil.hpp"

#include "game/Game.hpp"
#include "game/gamePlay/GpuGamePlay.hpp"
#include "game/gamePlay/mvc/model/GamePlayModel.hpp"
#include "platform/core/ResetRegistry.hpp"

namespace game {

namespace {

GamePlayModel* mission() {
    auto& root = Game::instance().gpuGamePlay;
    return root ? root->gamePlayModel.get() : nullptr;
}

const platform::ResetRegistry::Entry resetPause("PauseUtil", platform::ResetRegistry::GAME,
                                                [] { PauseUtil::setIsPaused(false); });

} // namespace

void PauseUtil::pauseGame() {
    if (_isPaused) return;
    auto* model = mission();
    if (!model || !model->gameplayStarted) return;
    _isPaused = true;
    model->pauseGamePlay();
}

void PauseUtil::unpauseGame() {
    if (!_isPaused) return;
    _isPaused = false;
    if (auto* model = mission()) model->resumeGamePlay();
}

} // namespace game
