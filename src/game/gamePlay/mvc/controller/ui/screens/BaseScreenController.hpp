#pragma once

#include "game/gamePlay/mvc/controller/core/AbstractController.hpp"

namespace game {

class GamePlayModel;

// Base of the mission screens' controllers: the two ways out of a mission.
// - `playAgain`: the mission restarts ("gameReset", the level is built again), then `hideView`.
// - `exitGame`: the level map of the current faction and mission (the hub's state becomes "Menu",
//   on which the mission ends with "gameEnd"), then `hideView`. Without a screen system (a battle
//   run alone) only the state is set, and the start card shows.
class BaseScreenController : public AbstractController {
public:
    using AbstractController::AbstractController;

protected:
    void playAgain();
    void exitGame();

    // The running battle's mission model, or nullptr.
    static GamePlayModel* mission();
};

} // namespace game
