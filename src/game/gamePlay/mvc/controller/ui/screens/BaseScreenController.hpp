#pragma once

#include "game/gamePlay/mvc/controller/core/AbstractController.hpp"

namespace game {

class GamePlayModel;

// The two ways out of a mission that every mission screen offers: play the level again, or leave
// for the level map. Both hide the screen afterwards.
class BaseScreenController : public AbstractController {
public:
    using AbstractController::AbstractController;

protected:
    // The mission restarts ("gameReset": the level is built again), then the screen hides.
    void playAgain(GamePlayModel& mission);
    // The level map of the current faction and mission (the state "Menu", which ends the mission
    // with "gameEnd"), then the screen hides. Without the menus' screen system the state still
    // becomes "Menu" and the start card shows.
    void exitGame();
};

} // namespace game
