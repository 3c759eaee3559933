#include "game/mvc/utils/PauseUtil.hpp"

#include "game/Game.hpp"
#include "game/gamePlay/GpuGamePlay.hpp"
#include "game/gamePlay/mvc/model/GamePlayModel.hpp"
#include "game/gamePlay/mvc/view/GamePlayView.hpp"
#include "game/gamePlay/mvc/view/ui/GamePlayUIView.hpp"
#include "game/gamePlay/mvc/view/ui/HelpScreenView.hpp"
#include "game/gamePlay/mvc/view/ui/screens/NoAmmoScreenView.hpp"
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

std::string PauseUtil::back() {
    auto& root = Game::instance().gpuGamePlay;
    auto* view = root ? root->gamePlayView.get() : nullptr;
    if (view && view->helpScreen && view->helpScreen->showing() >= 0) {
        view->helpScreen->close();
        return "shell help closed";
    }
    if (auto* hud = view ? view->gamePlayUIView.get() : nullptr) {
        for (const auto* screen : {static_cast<const platform::DisplayObject*>(hud->victoryScreenView.get()),
                                   static_cast<const platform::DisplayObject*>(hud->newXPLevelView.get()),
                                   static_cast<const platform::DisplayObject*>(hud->noAmmoScreenView.get())})
            if (screen && screen->visible()) return "nothing, " + screen->name() + " is open";
    }
    // "nothing" when no mission runs to be paused (the intro film, a level still loading), so the
    // log never claims a pause that did not happen.
    if (_isPaused) {
        unpauseGame();
        return _isPaused ? "nothing" : "unpauseGame";
    }
    pauseGame();
    return _isPaused ? "pauseGame" : "nothing";
}

void PauseUtil::unpauseGame() {
    if (!_isPaused) return;
    _isPaused = false;
    if (auto* model = mission()) model->resumeGamePlay();
}

} // namespace game
