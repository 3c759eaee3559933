#include "game/gamePlay/mvc/controller/player/TankController.hpp"

#include "Preloader.hpp"
#include "game/gamePlay/GpuGamePlay.hpp"
#include "game/gamePlay/core/GameWorld.hpp"
#include "game/gamePlay/core/bullets/BulletLaunch.hpp"
#include "game/gamePlay/core/bullets/BulletsFactory.hpp"
#include "game/gamePlay/core/bullets/GhostBullet.hpp"
#include "game/gamePlay/events/GamePlayEvent.hpp"
#include "game/gamePlay/events/GamePlayUIEvent.hpp"
#include "game/gamePlay/mvc/controller/GamePlayController.hpp"
#include "game/gamePlay/mvc/controller/ui/panels/AmmoPanelController.hpp"
#include "game/gamePlay/mvc/model/GamePlayModel.hpp"
#include "game/gamePlay/mvc/model/player/TankModel.hpp"
#include "game/gamePlay/mvc/model/ui/panels/AmmoPanelModel.hpp"
#include "game/gamePlay/mvc/view/GamePlayView.hpp"
#include "game/gamePlay/mvc/view/player/TankView.hpp"
#include "game/gamePlay/mvc/view/player/TankViewUtils.hpp"
#include "game/gamePlay/mvc/view/ui/GamePlayUIView.hpp"
#include "game/mvc/data/GameplayVals.hpp"
#include "game/mvc/data/levels/LevelsDataProvider.hpp"
#include "game/mvc/sounds/Sounds.hpp"
#include "game/mvc/sounds/SoundsPlayer.hpp"
#include "platform/core/FrameLoop.hpp"
#include "platform/core/Listen.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/ResetRegistry.hpp"
#include "platform/core/Tweener.hpp"
#include "platform/display/Stage.hpp"
#include "platform/input/VirtualJoystick.hpp"
#include "sound/SoundManager.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace game {

namespace {

double toRadians(double degrees) { return degrees * M_PI / 180.0; }
double toDegrees(double radians) { return radians * 180.0 / M_PI; }

std::string twoDecimals(double v) {
    char text[48];
    std::snprintf(text, sizeof text, "%.2f", v);
    return text;
}

std::string shortest(double v) {
    char text[32];
    auto result = std::to_chars(text, text + sizeof text, v);
    return std::string(text, result.ptr);
}

std::string when() {
    return "at " + Preloader::clockText() + " frame " + std::to_string(platform::FrameLoop::instance().frameCount());
}

const platform::ResetRegistry::Entry resetObserver("TankController", platform::ResetRegistry::GAME,
                                                   [] { TankController::observer = nullptr; });

} // namespace

std::shared_ptr<TankController> TankController::make(const std::shared_ptr<TankModel>& model, GamePlayModel& mission,
                                                     GpuGamePlay& root) {
    std::shared_ptr<TankController> controller(new TankController(model, mission, root));
    controller->init();
    controller->registerListeners();
    return controller;
}

TankController::TankController(const std::shared_ptr<TankModel>& model, GamePlayModel& mission, GpuGamePlay& root)
    : AbstractGpuController(model), _tank(*model), _mission(mission), _root(root) {}

TankView* TankController::view() {
    auto typed = _typedView.lock();
    if (!typed) {
        typed = std::dynamic_pointer_cast<TankView>(getView());
        _typedView = typed;
    }
    return typed.get();
}

void TankController::registerListeners() {
    std::weak_ptr<TankController> weak = std::static_pointer_cast<TankController>(shared_from_this());
    auto on = [&](const std::string& type, std::function<void(TankController&, GamePlayEvent&)> fn) {
        _subscriptions.push_back(platform::listen<GamePlayEvent>(_mission, type, weak, std::move(fn)));
    };
    on(GamePlayEvent::GAME_PLAY_START, [](TankController& self, GamePlayEvent& e) {
        const auto* level = e.valueAs<GamePlayModel::Level>();
        self.onGameStart(level ? *level : nullptr);
    });
    on(GamePlayEvent::GAME_PLAY_RESET, [](TankController& self, GamePlayEvent&) { self.onGameReset(); });
    on(GamePlayEvent::GAME_PLAY_PAUSE, [](TankController& self, GamePlayEvent&) {
        if (!self._paused) self._aimAtPause = self._canAim;
        self._paused = true;
        self.deactivateJoyStick();
    });
    on(GamePlayEvent::GAME_PLAY_RESUME, [](TankController& self, GamePlayEvent&) {
        // A resume that ends a pause gives back what the pause took; one that ends none (the
        // supply shot's) gives the joystick back.
        const bool give = !self._paused || self._aimAtPause;
        self._paused = false;
        self._aimAtPause = false;
        if (give) self.activateJoyStick();
    });
    on(GamePlayEvent::GAME_PLAY_END, [](TankController& self, GamePlayEvent&) {
        self._attempt.cancel();
        self._entering = false;
        self._paused = false;
        self.deactivateJoyStick();
        self.clearTrajectory();
    });
    if (_root.gamePlayView && _root.gamePlayView->gamePlayUIView) {
        auto& panel = *_root.gamePlayView->gamePlayUIView->ammoPanelModel;
        _subscriptions.push_back(platform::listen<GamePlayUIEvent>(panel, GamePlayUIEvent::AMMO_CHANGE, weak,
                                                                   [](TankController& self, GamePlayUIEvent&) {
            if (self._canAim) self.aim(self._canonPower);
        }));
    }
    if (_root.gamePlayController) {
        _root.gamePlayController->joystickSwitch = [weak](bool on) {
            if (auto self = weak.lock()) on ? self->activateJoyStick() : self->deactivateJoyStick();
        };
    }
}

void TankController::onGameStart(const std::shared_ptr<const vo::LevelVO>& level) {
    _attempt.cancel();
    _entering = false;
    _paused = false;
    _level = level;
    // Parked: nothing of the last mission's turn is left to the player.
    deactivateJoyStick();
    clearTrajectory();
    auto* v = view();
    if (!v) return;
    platform::Tweener::instance().killTweensOf(v->body());
    v->aimTool->setVisible(false);
    _lookRight = !level || LevelsDataProvider::isTankLeftToRight(*level);
    v->body()->setScaleX(_lookRight ? 1.0f : -1.0f);
    v->body()->setRotation(0);
    v->body()->setPosition(_hadEntry ? _tankP.x : 0, -1200);
    setAngle(0);
}

void TankController::onGameReset() {
    _attempt.cancel();
    _paused = false;
    if (_entering) finishEntryAtOnce();
    if (auto* v = view()) v->aimTool->setVisible(true);
    deactivateJoyStick();
    clearTrajectory();
    prepareTurn();
}

// ---- entry ----

void TankController::readTankElement() {
    _tankElement = _level && !_level->gameElements.empty() ? _level->gameElements.front() : vo::ElementVO(vo::ElementVO::TANK_ID);
    _tankP = platform::Point(float(_tankElement.xPos), float(_tankElement.yPos));
    _hadEntry = true;
}

platform::Point TankController::restingPoint() const {
    return platform::Point(float(_tankElement.xPos), float(_tankElement.yPos + 90));
}

void TankController::startAnimation() {
    auto* v = view();
    if (!v) return;
    readTankElement();
    _headStartY = v->headImg->y();
    v->headImg->setY(float(_headStartY + 50));
    v->headImg->setAlpha(0);
    _entering = true;
    const bool parachute = LevelsDataProvider::curMissionNum() == 1 && LevelsDataProvider::curLevelNum() == 1;
    platform::Log::info(std::string("[TankController] entry ") + (parachute ? "parachute " : "drive-in ") + when());
    if (observer) observer("entry");
    if (parachute) parachuteDrop();
    else driveIn(DRIVE_DELAY);
}

void TankController::parachuteDrop() {
    auto* v = view();
    auto& tweens = platform::Tweener::instance();
    const auto group = _attempt.group();
    const auto& body = v->body();
    v->parashoot->setVisible(true);
    v->parashoot->setAlpha(1);
    body->setPosition(float(_tankElement.xPos), -1200);
    body->setRotation(0);
    const double rot = _lookRight ? _tankElement.rot : _tankElement.rot + 180;
    tweens.to(body, 1, {{"y", _tankElement.yPos + 90}}, platform::TweenOptions().delay(0.25).ease(platform::Easing::linear).group(group));
    tweens.to(body, 0.1, {{"rotation", toRadians(rot)}},
              platform::TweenOptions().delay(2).ease(platform::Easing::linear).group(group));
    tweens.to(v->parashoot, 0.6, {{"alpha", 0}}, platform::TweenOptions().delay(1.8).group(group));
    headPop(2);
}

void TankController::driveIn(double delay) {
    auto* v = view();
    const auto& body = v->body();
    const auto& points = _animationCoords;
    v->parashoot->setVisible(false);
    _driveIndex = 0;
    if (points.empty()) {
        // No ground to follow: straight to the spot.
        body->setRotation(0);
        lastLeg();
        return;
    }
    body->setY(float(points[0].y));
    const double slope = points.size() >= 2 ? GroundFactory::getElementAngle(&points[0], &points[1]) : 0;
    body->setRotation(float(toRadians(slope)));
    body->setX(float(points[0].x + (_lookRight ? -100 : 100)));
    _driveIndex = 1;
    std::weak_ptr<TankController> weak = std::static_pointer_cast<TankController>(shared_from_this());
    platform::Tweener::instance().delayedCall(
        delay / 2, [] { sound::sound().item(Sounds::TANK_MOVE)->play(12); },
        platform::CallOptions(weak, _attempt.group()));
    driveLeg(delay);
}

void TankController::driveLeg(double delay) {
    const auto& points = _animationCoords;
    if (_driveIndex >= points.size()) {
        // The points end before the spot: the last leg goes straight there.
        lastLeg();
        return;
    }
    auto* v = view();
    std::weak_ptr<TankController> weak = std::static_pointer_cast<TankController>(shared_from_this());
    const auto& p = points[_driveIndex];
    platform::Tweener::instance().to(
        v->body(), LEG_TIME, {{"x", p.x}, {"y", p.y}},
        platform::TweenOptions().delay(delay).ease(platform::Easing::linear).group(_attempt.group()).onComplete([weak] {
            auto self = weak.lock();
            if (!self) return;
            const auto& pts = self->_animationCoords;
            ++self->_driveIndex;
            if (self->_driveIndex >= pts.size()) return self->lastLeg();
            const double x = pts[self->_driveIndex].x;
            const double left = self->_lookRight ? self->_tankElement.xPos - x : x - self->_tankElement.xPos;
            if (left >= STOP_DISTANCE) return self->driveLeg(0);
            const double slope = GroundFactory::getElementAngle(&pts[self->_driveIndex - 1], &pts[self->_driveIndex]);
            if (auto* view = self->view()) view->body()->setRotation(float(toRadians(slope)));
            self->lastLeg();
        }));
}

void TankController::lastLeg() {
    auto* v = view();
    std::weak_ptr<TankController> weak = std::static_pointer_cast<TankController>(shared_from_this());
    const platform::Point rest = restingPoint();
    platform::Tweener::instance().to(
        v->body(), LEG_TIME, {{"x", rest.x}, {"y", rest.y}},
        platform::TweenOptions().ease(platform::Easing::linear).group(_attempt.group()).onComplete([weak] {
            auto self = weak.lock();
            if (!self) return;
            sound::sound().item(Sounds::TANK_MOVE)->stop();
            self->headPop(0);
        }));
}

void TankController::headPop(double delay) {
    auto* v = view();
    std::weak_ptr<TankController> weak = std::static_pointer_cast<TankController>(shared_from_this());
    const bool hasHead = v->tankSpritesheet.headless;
    platform::Tweener::instance().to(
        v->headImg, 0.1, {{"y", _headStartY}, {"alpha", 1}},
        platform::TweenOptions()
            .delay(delay)
            .group(_attempt.group())
            .onStart([hasHead] {
                if (hasHead) Sounds::play(Sounds::HEAD_POP);
            })
            .onComplete([weak] {
                auto self = weak.lock();
                if (!self) return;
                self->_entering = false;
                if (auto* hud = self->_root.gamePlayView ? self->_root.gamePlayView->gamePlayUIView.get() : nullptr)
                    hud->pauseButton->setVisible(true);
                self->prepareTurn();
            }));
}

void TankController::finishEntryAtOnce() {
    // A restart inside the entry leaves the tank where the entry would have: at its spot.
    _entering = false;
    auto* v = view();
    if (!v) return;
    platform::Tweener::instance().killTweensOf(v->body());
    platform::Tweener::instance().killTweensOf(v->headImg);
    platform::Tweener::instance().killTweensOf(v->parashoot);
    sound::sound().item(Sounds::TANK_MOVE)->stop();
    const platform::Point rest = restingPoint();
    v->body()->setPosition(rest.x, rest.y);
    v->body()->setRotation(float(toRadians(_lookRight ? _tankElement.rot : _tankElement.rot + 180)));
    v->parashoot->setVisible(false);
    v->headImg->setY(float(_headStartY));
    v->headImg->setAlpha(1);
}

// ---- turns ----

void TankController::prepareTurn() {
    auto* hud = _root.gamePlayView ? _root.gamePlayView->gamePlayUIView.get() : nullptr;
    std::weak_ptr<TankController> weak = std::static_pointer_cast<TankController>(shared_from_this());
    const auto group = _attempt.group();
    auto done = [weak, group] {
        auto self = weak.lock();
        if (!self || self->_attempt.group() != group) return;
        self->createJoystick();
        self->activate(false);
        self->blink();
        self->setAngle(START_ANGLE);
        self->_canonPower = START_POWER;
        self->aim(self->_canonPower);
        SoundsPlayer::playWeaponLoad();
    };
    if (hud && hud->ammoPanelController) hud->ammoPanelController->displayBulletHelpScreen(done);
    else done();
}

void TankController::createJoystick() {
    if (_joystick) return;
    _joystick = platform::VirtualJoystick::make(TankViewUtils::texture("joypad", 200, 200),
                                                TankViewUtils::texture("fire_button", 110, 110));
    _joystick->setName("joystick");
    _joystick->setScale(float(JOYSTICK_SCALE));
    _joystick->setPosition(float(GameplayVals::DEVICE_WIDTH - 1.5 * _joystick->minOffsetX()),
                           float(GameplayVals::DEVICE_HEIGHT - 1.5 * _joystick->minOffsetY()));
    _joystick->hide();
    std::weak_ptr<TankController> weak = std::static_pointer_cast<TankController>(shared_from_this());
    _joystick->setTapCallback([weak] {
        if (auto self = weak.lock()) self->onJoyStickTap();
    });
    _joystick->setTouchCallback([weak] {
        auto self = weak.lock();
        if (self && self->_joystick) self->aimStep(self->_joystick->velocityX(), self->_joystick->velocityY());
    });
    platform::Log::info("[TankController] joystick at " + shortest(_joystick->x()) + " " + shortest(_joystick->y()));
}

void TankController::blink() {
    if (!_joystick) return;
    auto& tweens = platform::Tweener::instance();
    const auto group = _attempt.group();
    _joystick->setOpacity(0);
    _joystick->deactivate();
    std::weak_ptr<TankController> weak = std::static_pointer_cast<TankController>(shared_from_this());
    tweens.to(_joystick, 0.5, {{"alpha", 1}}, platform::TweenOptions().group(group));
    tweens.to(_joystick, 0.3, {{"alpha", 0}}, platform::TweenOptions().delay(0.5).group(group));
    tweens.to(_joystick, 0.5, {{"alpha", 0.3}}, platform::TweenOptions().delay(1).group(group).onComplete([weak] {
        auto self = weak.lock();
        // Taken away inside the blink (a pause, the end of the mission): it stays off.
        if (!self || !self->_canAim || !self->_joystick) return;
        self->_joystick->activate();
        self->announceTurn();
    }));
}

void TankController::announceTurn() {
    platform::Log::info("[TankController] turn " + when());
    if (observer) observer("turn");
}

void TankController::activateJoyStick() { activate(true); }

void TankController::activate(bool announce) {
    _canAim = true;
    if (_joystick) {
        if (auto* stage = _root.stage()) stage->addChild(_joystick);
        _joystick->show();
        _joystick->activate();
    }
    if (auto* hud = _root.gamePlayView ? _root.gamePlayView->gamePlayUIView.get() : nullptr)
        hud->ammoPanelController->setLoad(false);
    aim(_canonPower);
    if (announce) announceTurn();
}

void TankController::deactivateJoyStick() {
    _canAim = false;
    if (_joystick) {
        _joystick->hide();
        _joystick->deactivate();
    }
}

void TankController::aimStep(double velocityX, double velocityY) {
    _canonPower = std::clamp(_canonPower + velocityX * POWER_SPEED, 0.0, AIM_WIDTH);
    aim(_canonPower);
    // The preview of this step was drawn before the angle changes; the next step draws it.
    const double candidate = angle() + velocityY * ANGLE_SPEED;
    setAngle(std::clamp(candidate, MIN_ANGLE, MAX_ANGLE));
}

void TankController::setCanonPower(double power) {
    _canonPower = std::clamp(power, 0.0, AIM_WIDTH);
    if (_canAim) aim(_canonPower);
}

void TankController::aim(double power) {
    double f = power / AIM_WIDTH;
    if (f < POWER_FLOOR) f = POWER_FLOOR;
    if (_tank.onlyFullStrength) f = 1;
    _firePower = GameplayVals::MAX_FIRE_POWER * f;
    auto* v = view();
    if (!v) return;
    v->aimToolArrow->setX(float(AIM_WIDTH * f));
    v->aimToolCorpus->setWidth(float(252 * f));
    v->tintAim(f);
    v->aimTool->setVisible(true);
    clearTrajectory();
    auto world = _mission.gameWorld();
    auto ghost = getGhostBullet();
    if (!world || !ghost) return;
    auto batch = world->getBulletTrajectory(*ghost, v->aimToolArrow->color());
    _preview = batch;
    if (_root.trajectoryContainer && batch) _root.trajectoryContainer->addChild(batch);
}

void TankController::clearTrajectory() {
    if (_preview) _preview->removeFromParent();
    _preview.reset();
}

double TankController::angle() const {
    auto* v = const_cast<TankController*>(this)->view();
    return v ? v->barrelAngle() : 0;
}

void TankController::setAngle(double degrees) {
    auto* v = view();
    if (!v) return;
    v->setBarrelAngle(degrees);
    v->aimTool->setRotation(float(toRadians(degrees)));
}

// ---- shots ----

double TankController::launchAngle() const {
    auto* v = const_cast<TankController*>(this)->view();
    const double rot = v ? toDegrees(v->body()->rotation()) : 0;
    return _lookRight ? angle() + rot : angle() - rot;
}

platform::Point TankController::launchPosition() const {
    auto* v = const_cast<TankController*>(this)->view();
    platform::Point p = v ? v->barrelPivotGlobal() : platform::Point(-1000, -1000);
    if (!_lookRight) p = platform::Point(p.x - 50, p.y - 6);
    return p;
}

double TankController::barrelLength() const {
    auto* v = const_cast<TankController*>(this)->view();
    return v ? v->barrelLength() : 0;
}

std::shared_ptr<Bullet> TankController::creatBullet() {
    return BulletsFactory::getBullet(_tank.currentAmmoTypeName, _firePower, launchAngle(), barrelLength(), launchPosition(),
                                     _tank.currentAmmoTypeId);
}

std::shared_ptr<GhostBullet> TankController::getGhostBullet() {
    return GhostBullet::make(_firePower, launchAngle(), barrelLength(), launchPosition(), _tank.currentAmmoTypeId);
}

void TankController::onJoyStickTap() {
    auto* hud = _root.gamePlayView ? _root.gamePlayView->gamePlayUIView.get() : nullptr;
    if (!hud || hud->UIOut) fire();
}

void TankController::fire() {
    auto* hud = _root.gamePlayView ? _root.gamePlayView->gamePlayUIView.get() : nullptr;
    auto* panel = hud ? hud->ammoPanelController.get() : nullptr;
    if (!panel || !panel->shotPermission()) {
        Sounds::play(Sounds::NO_AMMO);
        platform::Log::info("[TankController] no shot left");
        return;
    }
    clearTrajectory();
    auto* v = view();
    if (v) v->fire();
    if (!_tank.fireSound.empty()) Sounds::play(_tank.fireSound);
    traceColor = v ? v->aimToolArrow->color() : TankView::AIM_COLOR;
    Bullet::traceColor = traceColor;
    _canAim = false;
    const double a = launchAngle();
    const platform::Point from = BulletLaunch::startPoint(launchPosition(), barrelLength(), a);
    platform::Log::info("[TankController] fire " + BulletsFactory::nameOf(_tank.currentAmmoTypeId) + " angle " + twoDecimals(a) +
                        " power " + twoDecimals(_firePower) + " from " + twoDecimals(from.x) + " " + twoDecimals(from.y));
    _mission.fire(_tank.currentAmmoTypeId);
    auto shell = creatBullet();
    if (_root.gamePlayController) _root.gamePlayController->spyBullet(shell);
    panel->onFire();
    deactivateJoyStick();
}

} // namespace game
