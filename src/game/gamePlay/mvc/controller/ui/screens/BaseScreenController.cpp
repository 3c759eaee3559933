#include "game/gamePlay/mvc/controller/ui/screens/BaseScreenController.hpp"

#include "game/Game.hpp"
#include "game/gamePlay/GpuGamePlay.hpp"
#include "game/gamePlay/mvc/model/GamePlayModel.hpp"
#include "game/mvc/ui/screens/manager/ScreensManager.hpp"
#include "game/mvc/ui/screens/manager/systems/ScreenSystem.hpp"
#include "platform/core/Log.hpp"

namespace game {

GamePlayModel* BaseScreenController::mission() {
    auto* root = GpuGamePlay::current();
    return root ? root->gamePlayModel.get() : nullptr;
}

void BaseScreenController::playAgain() {
    if (auto* model = mission()) model->restartGamePlay();
    hideView();
}

void BaseScreenController::exitGame() {
    if (auto* screens = ScreensManager::instance().screen()) {
        screens->gotoCoverAtLevelsSelection();
    } else {
        platform::Log::info("BaseScreenController exitGame: no screen system, state Menu");
        Game::instance().setState(std::string("Menu"));
    }
    hideView();
}

} // namespace game
