/*
 * Runs the villain's drive as a chain of tweens, from levelStart through startAnimation and one
 * step for each further point to exit, and starts the tank's entry either at the glide's start or
 * by a delayed call. _phase and _motorChannel together tell stopMotor whether the shared motor
 * sound is the villain's, so the phase may change only after stopMotor has read it. _entryPending
 * records that the tank has not been sent in yet, which a restart needs to know. Cancelling
 * _attempt drops the tweens and delayed calls of the current run.
 */
#include "game/gamePlay/mvc/controller/rarEvav/RarEvavController.hpp"

#include "Preloader.hpp"
#include "game/gamePlay/events/GamePlayEvent.hpp"
#include "game/gamePlay/mvc/controller/player/TankController.hpp"
#include "game/gamePlay/mvc/model/GamePlayModel.hpp"
#include "game/gamePlay/mvc/model/player/PlayerModel.hpp"
#include "game/gamePlay/mvc/view/rarEvav/RarEvavView.hpp"
#include "game/mvc/data/levels/LevelsDataProvider.hpp"
#include "game/mvc/sounds/Sounds.hpp"
#include "platform/core/FrameLoop.hpp"
#include "platform/core/Listen.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Tweener.hpp"
#include "platform/display/Sprite.hpp"
#include "sound/SoundManager.hpp"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

std::string when() {
    return "at " + Preloader::clockText() + " frame " + std::to_string(platform::FrameLoop::instance().frameCount());
}

// Slopes are kept in degrees, as angle() reports them, while the display takes radians; 180
// becomes pi.
double toRadians(double degrees) { return degrees * M_PI / 180.0; }

} // namespace

std::shared_ptr<RarEvavController> RarEvavController::make(std::shared_ptr<platform::EventDispatcher> model,
                                                           GamePlayModel& mission, std::weak_ptr<platform::Sprite> layer) {
    std::shared_ptr<RarEvavController> controller(new RarEvavController(std::move(model), mission, std::move(layer)));
    controller->init();
    // The listeners get a weak pointer, because the controller owns the subscriptions and a strong
    // one would keep it alive through itself.
    std::weak_ptr<RarEvavController> weak = controller;
    controller->_subscriptions.push_back(platform::listen<GamePlayEvent>(
        mission, GamePlayEvent::GAME_PLAY_RESET, weak, [](RarEvavController& self, GamePlayEvent&) { self.stopDrive(true); }));
    controller->_subscriptions.push_back(platform::listen<GamePlayEvent>(
        mission, GamePlayEvent::GAME_PLAY_END, weak, [](RarEvavController& self, GamePlayEvent&) { self.stopDrive(false); }));
    return controller;
}

// The view is fetched on first use and then kept. While there is none each call tries again, so
// callers must handle null.
RarEvavView* RarEvavController::view() {
    if (!_view) _view = std::dynamic_pointer_cast<RarEvavView>(getView());
    return _view.get();
}

void RarEvavController::levelStart(std::vector<GroundFactory::SurfacePoint>& points) {
    // The old run's calls are dropped first, then its motor is stopped while _phase still says who
    // was driving; setting Parked earlier would leave a driving villain's sound running.
    _attempt.cancel();
    stopMotor();
    _phase = Phase::Parked;
    auto* v = view();
    const auto& level = _mission.currentLevelVO();
    _facingRight = !level || LevelsDataProvider::isTankLeftToRight(*level);
    // The list is reversed in place: the ground controller's copy reads right to left too.
    if (!_facingRight) std::reverse(points.begin(), points.end());
    _points = points;
    if (auto layer = _layer.lock(); v && layer) layer->addChild(_view);
    // The tank gets its points before any path below can start its entry, since its drive-in reads
    // them.
    if (auto player = _mission.playerModel) player->tankController->setAnimationCoords(points);
    // Set before the drive or the wait begins, so a restart during either still sends the tank in.
    _entryPending = true;
    if (LevelsDataProvider::curLevelNum() == 1 && _points.size() >= 2) {
        if (v) v->setVisible(true);
        startAnimation();
    } else {
        if (v) v->setVisible(false);
        // Without a drive the tank enters on its own; a ground too short to drive on gives no wait.
        scheduleTankEntry(LevelsDataProvider::curLevelNum() == 1 ? 0 : ENTRY_DELAY);
    }
}

// Without a view or with fewer than two points there is no slope to drive along, so the tank is
// scheduled with no delay and the level does not wait for a drive that never comes.
void RarEvavController::startAnimation() {
    auto* v = view();
    if (!v || _points.size() < 2) {
        scheduleTankEntry(0);
        return;
    }
    _attempt.cancel();
    platform::Log::info("[RarEvavController] drive " + std::to_string(_points.size()) + " points " + when());
    _phase = Phase::Driving;
    _motorChannel.reset();
    sound::sound().item(Sounds::TANK_MOVE)->play(MOTOR_LOOPS);
    v->setScaleX(_facingRight ? 1.0f : -1.0f);
    _index = 0;
    const double slope = GroundFactory::getElementAngle(&_points[0], &_points[1]);
    // Facing left mirrors the whole view, which also mirrors the body's rotation, so the slope
    // changes sign: 10 degrees is set as -10 to look right on screen.
    _angle = _facingRight ? slope : -slope;
    v->body->setRotation(float(toRadians(_angle)));
    v->setY(float(_points[0].y));
    v->body->setPivotX(float(BODY_PIVOT_X));
    v->setX(float(_points[0].x + (_facingRight ? START_OFFSET_RIGHT : START_OFFSET_LEFT)));
    _index = 1;
    step(WAIT);
}

// Moves to _points[_index] and tilts to the stretch leading there, so _index must be at least 1
// and below the size. Five points make four steps: after the 1 s wait they take 0.4 s, so exit
// comes at about 1.4 s and the glide ends at about 1.9 s.
void RarEvavController::step(double delay) {
    auto* v = view();
    if (!v) return;
    const double slope = GroundFactory::getElementAngle(&_points[_index - 1], &_points[_index]);
    _angle = _facingRight ? slope : -slope;
    auto& tweens = platform::Tweener::instance();
    tweens.to(v->body, STEP_TIME, {{"rotation", toRadians(_angle)}},
              platform::TweenOptions().delay(delay).group(_attempt.group()));
    std::weak_ptr<RarEvavController> weak = std::static_pointer_cast<RarEvavController>(shared_from_this());
    const auto& target = _points[_index];
    tweens.to(_view, STEP_TIME, {{"x", target.x}, {"y", target.y}},
              platform::TweenOptions().delay(delay).ease(platform::Easing::linear).group(_attempt.group()).onComplete([weak] {
                  auto self = weak.lock();
                  // Only a drive still in progress may go on; a completion arriving in another
                  // phase must not start a further step.
                  if (!self || self->_phase != Phase::Driving) return;
                  ++self->_index;
                  if (self->_index >= self->_points.size()) self->exit();
                  else self->step(0);
              }));
}

// The channel is noted before the tank is sent in, because the tank's motor uses the same sound
// item and may put it on another channel. From x 900 the glide ends at 1300 facing right and at
// 500 facing left.
void RarEvavController::exit() {
    auto* v = view();
    if (!v) return;
    platform::Log::info("[RarEvavController] exit " + when());
    _phase = Phase::Gliding;
    // The channel the villain's motor plays on, so that the glide's end leaves the tank's alone.
    _motorChannel = sound::sound().item(Sounds::TANK_MOVE)->channel();
    std::weak_ptr<RarEvavController> weak = std::static_pointer_cast<RarEvavController>(shared_from_this());
    const double x = v->x() + (_facingRight ? GLIDE_DISTANCE : -GLIDE_DISTANCE);
    platform::Tweener::instance().to(
        _view, GLIDE_TIME, {{"x", x}},
        platform::TweenOptions().ease(platform::Easing::linear).group(_attempt.group()).onComplete([weak] {
            auto self = weak.lock();
            if (!self) return;
            // The phase is still Gliding here, so stopMotor takes its channel comparison and
            // spares a motor the tank has started since.
            self->stopMotor();
            self->_phase = Phase::Parked;
        }));
    startTankEntry();
}

void RarEvavController::startTankEntry() {
    _entryPending = false;
    if (auto player = _mission.playerModel) player->tankController->startAnimation();
}

// _entryPending stays true during the wait. A restart 0.1 s into the 0.25 s delay cancels this
// call, and stopDrive then starts the entry itself.
void RarEvavController::scheduleTankEntry(double delay) {
    std::weak_ptr<RarEvavController> weak = std::static_pointer_cast<RarEvavController>(shared_from_this());
    platform::Tweener::instance().delayedCall(
        delay,
        [weak] {
            if (auto self = weak.lock()) self->startTankEntry();
        },
        platform::CallOptions(weak, _attempt.group()));
}

void RarEvavController::stopDrive(bool restart) {
    _attempt.cancel();
    stopMotor();
    _phase = Phase::Parked;
    // The tank's own restart then puts it at its spot at once.
    if (restart && _entryPending) startTankEntry();
    // At a mission's end the pending entry is dropped instead of started, so a later restart event
    // cannot send the tank in for the old run.
    _entryPending = false;
}

void RarEvavController::stopMotor() {
    auto motor = sound::sound().item(Sounds::TANK_MOVE);
    if (_phase == Phase::Driving) {
        // Nothing else drives while the villain does: the item's channel, or its pending start, is his.
        motor->cancel();
        motor->stop();
    } else if (_motorChannel && motor->channel() == _motorChannel) {
        motor->stop();
    }
    _motorChannel.reset();
}

} // namespace game
