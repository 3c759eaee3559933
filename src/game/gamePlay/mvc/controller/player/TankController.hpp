#pragma once

#include "game/gamePlay/mvc/core/AbstractGpuController.hpp"
#include "game/gamePlay/utils/GroundFactory.hpp"
#include "platform/core/CallScope.hpp"
#include "platform/display/Point.hpp"
#include "vo/ElementVO.hpp"
#include "vo/LevelVO.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class DisplayObject;
class VirtualJoystick;
}

namespace game {

class AmmoPanelModel;
class Bullet;
class GamePlayModel;
class GhostBullet;
class GamePlayController;
struct Battlefield;
class TankEntry;
class TankHud;
class TankModel;
class TankView;

// The player's tank in a mission: parked above the field at the start, brought in by its entry
// (TankEntry: by parachute on level 1 of mission 1, otherwise along the ground), then the joystick:
// the stick sets power and barrel angle (the preview follows every change) and a tap fires the
// chosen kind when the HUD allows it; the shot is announced ("fire") once its shell exists.
//
// - Listeners, in this order: on the mission model "gameStart", "gameReset", "gamePlayPause",
//   "gamePlayResume", "gameEnd"; on the HUD's ammunition panel "ammoTypeChange" (after the tank
//   model's).
// - The entry, the head pop and the blink are tweens of one attempt: a start, restart or end of the
//   mission cancels them.
// - A resume gives the joystick back only when aiming was on as the pause came; a resume that ends
//   no pause (the supply shot's) gives it back.
// - Log lines: "entry parachute|drive-in at <t> s frame <n>", "joystick at X Y", "turn at <t> s frame
//   <n>" whenever the joystick becomes usable for a shot, "fire <kind> angle <a> power <p> from <x>
//   <y>" and "no shot left" on a refused shot.
class TankController final : public AbstractGpuController {
public:
    static constexpr double AIM_WIDTH = 250, POWER_FLOOR = 0.3, POWER_SPEED = 2, ANGLE_SPEED = 1;
    static constexpr double MIN_ANGLE = -50, MAX_ANGLE = 25, START_ANGLE = -25, START_POWER = 125;
    static constexpr double JOYSTICK_SCALE = 0.35;

    // The shells are made in `field` and followed by `camera`, which also switches the joystick;
    // `hud` answers for the shots and `shells` announces the chosen kind; either may be missing (a
    // battle without a HUD).
    static std::shared_ptr<TankController> make(const std::shared_ptr<TankModel>& model, GamePlayModel& mission,
                                                const Battlefield& field, GamePlayController& camera,
                                                std::weak_ptr<TankHud> hud, AmmoPanelModel* shells);

    TankView* view();
    std::uint32_t traceColor = 0xFFFFFF;

    void activateJoyStick();
    void deactivateJoyStick();
    void fire();
    void onJoyStickTap();
    std::shared_ptr<Bullet> creatBullet();
    std::shared_ptr<GhostBullet> getGhostBullet();
    void clearTrajectory();
    void startAnimation();

    double angle() const;
    void setAngle(double degrees);
    // The ground points the entry drives along (handed over by the villain).
    std::vector<GroundFactory::SurfacePoint>& animationCoords();
    void setAnimationCoords(const std::vector<GroundFactory::SurfacePoint>& points);

    // Sets the aim power (aim units, 0 to 250) and aims with it while aiming is on.
    void setCanonPower(double power);
    // What the per-touch callback does with the stick's velocities (-1..1 each).
    void aimStep(double velocityX, double velocityY);

    // The launch values of a shot fired now.
    double launchAngle() const;
    platform::Point launchPosition() const;
    double barrelLength() const;

    bool canAim() const { return _canAim; }
    double canonPower() const { return _canonPower; }
    double firePower() const { return _firePower; }
    bool lookRight() const { return _lookRight; }
    const std::shared_ptr<platform::VirtualJoystick>& joystick() const { return _joystick; }
    const std::shared_ptr<platform::DisplayObject>& trajectoryPreview() const { return _preview; }
    // The tank's resting point of the running level.
    platform::Point restingPoint() const;

    // Told "entry" when the entry starts and "turn" whenever the joystick becomes usable for a shot
    // (tools and tests).
    static inline std::function<void(const std::string& what)> observer;

private:
    TankController(const std::shared_ptr<TankModel>& model, GamePlayModel& mission, const Battlefield& field,
                   GamePlayController& camera, std::weak_ptr<TankHud> hud);
    void registerListeners(AmmoPanelModel* shells);
    void onGameStart(const std::shared_ptr<const vo::LevelVO>& level);
    void onGameReset();
    void aim(double power);
    void prepareTurn();
    void createJoystick();
    void blink();
    void announceTurn();
    void activate(bool announce);
    void makeEntry();

    TankModel& _tank;
    GamePlayModel& _mission;
    const Battlefield& _field;
    GamePlayController& _camera;
    std::weak_ptr<TankHud> _hud;
    std::weak_ptr<TankView> _typedView;
    std::shared_ptr<const vo::LevelVO> _level;
    std::shared_ptr<TankEntry> _entry;
    double _canonPower = START_POWER;
    double _firePower = 0;
    bool _canAim = false;
    bool _lookRight = true;
    bool _paused = false;
    bool _aimAtPause = false;
    std::shared_ptr<platform::VirtualJoystick> _joystick;
    std::shared_ptr<platform::DisplayObject> _preview;
    platform::CallScope _attempt;
    std::vector<platform::Subscription> _subscriptions;
};

} // namespace game
