#pragma once

#include "game/gamePlay/mvc/controller/ui/screens/BaseScreenController.hpp"
#include "game/mvc/utils/ScreenLifetime.hpp"
#include "platform/core/Subscription.hpp"

#include <memory>
#include <string>
#include <vector>

namespace game {

class GamePlayModel;
class GamePlayUIView;
class LevelsModel;
class NoAmmoScreenView;

// Drives the out-of-ammunition screen. "noAmmoScreen" opens it (unless it is open already or the
// victory screen shows): the dim and the body go in, the losing jingle plays, the level reads
// "<mission>-<level>" and the best score "BEST : <stored best>", and it fades in over 0.1 s.
// Again restarts the level, exit leaves for the level map, wait starts the supply countdown and
// reports the ammunition drop to analytics; buy rests on its pressed frame and hears nothing.
// Every "gameStart" hides it; hiding fades out over 0.1 s and then takes the dim and body out.
class NoAmmoScreenController final : public BaseScreenController {
public:
    // `hud` is the HUD that holds the screen (the victory screen's state, the supply countdown).
    NoAmmoScreenController(std::shared_ptr<platform::EventDispatcher> model, GamePlayModel& mission, LevelsModel& levels,
                           std::weak_ptr<GamePlayUIView> hud)
        : BaseScreenController(std::move(model)), _mission(mission), _levels(levels), _hud(std::move(hud)) {}

    void init() override;
    void displayView() override;
    void hideView() override;
    void setUpView() override;

    int level = 0;
    int mission = 0;

    // The wait button's work: the countdown starts, the screen hides, analytics hears of it.
    void waitForSupply();
    // The again and exit buttons (the base's ways out).
    void again() { playAgain(_mission); }
    void exit() { exitGame(); }

protected:
    std::shared_ptr<NoAmmoScreenView> view;

private:
    GamePlayModel& _mission;
    LevelsModel& _levels;
    std::weak_ptr<GamePlayUIView> _hud;
    bool _wired = false;
    std::vector<platform::Subscription> _subscriptions;
    // The screen's show and hide fades, ended with the controller.
    ScreenLifetime _fades;
};

} // namespace game
