#pragma once

#include "game/gamePlay/mvc/core/AbstractGpuController.hpp"
#include "game/gamePlay/utils/GroundFactory.hpp"
#include "platform/core/CallScope.hpp"
#include "platform/core/Subscription.hpp"

#include <cstddef>
#include <memory>
#include <vector>

namespace platform {
class SoundChannel;
class Sprite;
}

namespace game {

class GamePlayModel;
class RarEvavView;

// Rar Evav's drive across the first level of every mission, and the hand-over of the ground's
// surface points to the tank.
//
// `levelStart` (from the ground controller, at every mission start and next level, never on a
// restart) reverses the points in place on a level fired right to left and gives them to the tank.
// On level 1 of a mission the villain then drives: 1 s still at the first point, 0.1 s to each
// further point tilted to the slope, then a 0.5 s glide of 400 px on, at whose start the tank
// enters. Elsewhere, and when the ground gives fewer than two points, the view stays hidden and
// the tank enters on its own (0.25 s later; with too few points at the next tween advance).
//
// Everything scheduled belongs to the attempt: a restart or an end stops the drive where it is
// (the villain stays there) together with the villain's motor. A restart before the tank's entry
// began starts the entry, so that the tank's own restart puts it at its spot rather than leaving it
// parked out of sight. The motor is the one "Sfx_Tank_Move_01" item the tank's drive-in also uses:
// the glide's end stops it only while it still plays the villain's channel.
class RarEvavController final : public AbstractGpuController {
public:
    static constexpr double ENTRY_DELAY = 0.25;
    static constexpr double WAIT = 1.0;
    static constexpr double STEP_TIME = 0.1;
    static constexpr double GLIDE_DISTANCE = 400;
    static constexpr double GLIDE_TIME = 0.5;
    static constexpr double START_OFFSET_RIGHT = -170;
    static constexpr double START_OFFSET_LEFT = 100;
    static constexpr double BODY_PIVOT_X = 250;
    static constexpr int MOTOR_LOOPS = 2;

    enum class Phase { Parked, Driving, Gliding };

    static std::shared_ptr<RarEvavController> make(std::shared_ptr<platform::EventDispatcher> model, GamePlayModel& mission,
                                                   std::weak_ptr<platform::Sprite> layer);

    // Called by the ground controller at the end of its "gameStart" handling.
    void levelStart(std::vector<GroundFactory::SurfacePoint>& points);
    // The drive along the kept points.
    void startAnimation();

    bool facingRight() const { return _facingRight; }
    Phase phase() const { return _phase; }
    std::size_t pointIndex() const { return _index; }
    double angle() const { return _angle; }

private:
    RarEvavController(std::shared_ptr<platform::EventDispatcher> model, GamePlayModel& mission,
                      std::weak_ptr<platform::Sprite> layer)
        : AbstractGpuController(std::move(model)), _mission(mission), _layer(std::move(layer)) {}

    RarEvavView* view();
    void step(double delay);
    void exit();
    void startTankEntry();
    void scheduleTankEntry(double delay);
    // A restart or an end: the attempt's calls go, and the villain's motor with them.
    void stopDrive(bool restart);
    void stopMotor();

    GamePlayModel& _mission;
    // The mission view's layer the villain drives in.
    std::weak_ptr<platform::Sprite> _layer;
    std::shared_ptr<RarEvavView> _view;
    std::vector<GroundFactory::SurfacePoint> _points;
    std::size_t _index = 0;
    bool _facingRight = true;
    double _angle = 0;
    Phase _phase = Phase::Parked;
    bool _entryPending = false;
    std::shared_ptr<platform::SoundChannel> _motorChannel;
    platform::CallScope _attempt;
    std::vector<platform::Subscription> _subscriptions;
};

} // namespace game
