#pragma once

#include "game/gamePlay/mvc/core/AbstractGpuController.hpp"
#include "game/gamePlay/utils/LevelUtils.hpp"

#include <functional>
#include <memory>
#include <vector>

namespace platform {
class Sprite;
}

namespace game {

class GamePlayModel;
class GamePlayView;
class Bullet;
class Zoomer;

// The mission's controller: clears the element and trajectory layers at every start, restart and
// end, runs the battle at 30 frames a second from each start and the menus at 60 after the end,
// and turns the end of a shot into the next turn ("noMovement": the joystick comes back) or, once
// the HUD has reported every shell spent, into the out-of-ammunition screen 1.3 s later. After the
// last enemy the joystick stays off.
//
// Listeners on the mission model, in this order: "gameEnd", "gameReset", "gameStart", "nextTurn",
// "noMovement", "noAmmo", "bulletDestroyed"; the camera, made right after them, registers its own
// next. At every start the camera is started on the mission view's `gamePlayContainer` with the
// level's camera points.
class GamePlayController final : public AbstractGpuController {
public:
    // `parallaxLayers`: the battle's list the camera moves (see Zoomer::make).
    static std::shared_ptr<GamePlayController> make(const std::shared_ptr<GamePlayModel>& model,
                                                    const std::vector<std::shared_ptr<platform::Sprite>>& parallaxLayers);

    // The tank's joystick switch; the tank in play sets it. Without one the controller only
    // remembers the state.
    std::function<void(bool on)> joystickSwitch;
    bool joystickOn() const { return _joystickOn; }

    // The camera points of the level being played.
    const LevelUtils::ZoomerPoints& zoomerPoints() const { return _points; }

    // The battle camera, for the whole run.
    std::shared_ptr<Zoomer> zoomer;

    // Hands the shell fired last to the camera.
    void spyBullet(const std::shared_ptr<Bullet>& shell);
    void zoomSetUp();
    void zoomTutorialSetup();
    // The next shot may be prepared (after a supply shot, the camera's start-up animation, or
    // "nextTurn"). Nothing reads what it changes yet.
    void loadAmmo() {}
    void startAnimationDone() {}

    void activateJoyStick();
    void deactivateJoyStick();

private:
    explicit GamePlayController(const std::shared_ptr<GamePlayModel>& model);
    void registerListeners();
    void clear();
    // The tank's body goes back on the elements layer after every clear.
    void addTank();
    GamePlayView* view();
    void setFrameRate(double fps);

    GamePlayModel& _mission;
    std::weak_ptr<GamePlayView> _typedView;
    LevelUtils::ZoomerPoints _points;
    bool _joystickOn = false;
    std::vector<platform::Subscription> _subscriptions;
};

} // namespace game
