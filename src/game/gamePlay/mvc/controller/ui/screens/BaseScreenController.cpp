/*
 * Gives mission screens two exits, restart and level map, and ends both with the virtual hideView,
 * so the derived screen decides how it disappears.
 */
#include "game/gamePlay/mvc/controller/ui/screens/BaseScreenController.hpp"

#include "game/Game.hpp"
#include "game/gamePlay/mvc/model/GamePlayModel.hpp"
#include "game/mvc/ui/screens/manager/ScreensManager.hpp"
#include "game/mvc/ui/screens/manager/systems/ScreenSystem.hpp"
#include "platform/core/Log.hpp"

namespace game {

void BaseScreenController::playAgain(GamePlayModel& mission) {
    mission.restartGamePlay();
    hideView();
}

void BaseScreenController::exitGame() {
    // The screen system pointer can be null, and the state change then does the leaving.
    if (auto* screens = ScreensManager::instance().screen()) {
        screens->gotoCoverAtLevelsSelection();
    } else {
        platform::Log::info("BaseScreenController exitGame: no screen system, to the start card");
        Game::instance().setState("Menu");
    }
    hideView();
}

} // namespace game
