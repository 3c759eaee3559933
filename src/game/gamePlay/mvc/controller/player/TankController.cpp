/*
 * Runs the player's turn from the tank's entry to the shot. When the entry ends, or on a restart,
 * `prepareTurn` waits for the HUD, then shows the joystick, sets the starting angle and power and
 * blinks the stick before it may be used. Stick movement goes through `aimStep` to `aim`, which
 * derives the fire power and redraws the preview; a tap goes to `fire`, which makes the real shell
 * from the same launch values. `_canAim` tells whether a turn is open, and `_attempt` groups the
 * delayed work so that a start, restart or end can drop it.
 */
#include "game/gamePlay/mvc/controller/player/TankController.hpp"

#include "Preloader.hpp"
#include "game/gamePlay/core/Battlefield.hpp"
#include "game/gamePlay/core/GameWorld.hpp"
#include "game/gamePlay/core/QuickPhys.hpp"
#include "game/gamePlay/core/bullets/BulletLaunch.hpp"
#include "game/gamePlay/core/bullets/BulletsFactory.hpp"
#include "game/gamePlay/core/bullets/GhostBullet.hpp"
#include "game/gamePlay/events/GamePlayEvent.hpp"
#include "game/gamePlay/events/GamePlayUIEvent.hpp"
#include "game/gamePlay/mvc/controller/GamePlayController.hpp"
#include "game/gamePlay/mvc/controller/core/TankHud.hpp"
#include "game/gamePlay/mvc/controller/player/TankEntry.hpp"
#include "game/gamePlay/mvc/model/GamePlayModel.hpp"
#include "game/gamePlay/mvc/model/player/TankModel.hpp"
#include "game/gamePlay/mvc/model/ui/panels/AmmoPanelModel.hpp"
#include "game/gamePlay/mvc/view/player/TankView.hpp"
#include "game/gamePlay/mvc/view/player/TankViewUtils.hpp"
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

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace game {

namespace {

double toDegrees(double radians) { return radians * 180.0 / M_PI; }

std::string twoDecimals(double v) {
    char text[48];
    std::snprintf(text, sizeof text, "%.2f", v);
    return text;
}

// std::to_chars writes the fewest digits that read back as the same double, so 0.35 gives "0.35"
// and not a long tail. It adds no terminating zero, so the string is cut at `result.ptr`.
std::string shortest(double v) {
    char text[32];
    auto result = std::to_chars(text, text + sizeof text, v);
    return std::string(text, result.ptr);
}

std::string when() {
    return "at " + Preloader::clockText() + " frame " + std::to_string(platform::FrameLoop::instance().frameCount());
}

// The observer is static and outlives any one controller, so it needs a reset entry of its own.
const platform::ResetRegistry::Entry resetObserver("TankController", platform::ResetRegistry::GAME,
                                                   [] { TankController::observer = nullptr; });

} // namespace

std::shared_ptr<TankController> TankController::make(const std::shared_ptr<TankModel>& model, GamePlayModel& mission,
                                                     const Battlefield& field, GamePlayController& camera,
                                                     std::weak_ptr<TankHud> hud,
                                                     AmmoPanelModel* shells) {
    std::shared_ptr<TankController> controller(new TankController(model, mission, field, camera, std::move(hud)));
    controller->init();
    // The entry has to exist before the listeners do, because the start, restart and end handlers
    // use `_entry` without testing it. Both steps need the shared_ptr above, as they call
    // shared_from_this().
    controller->makeEntry();
    controller->registerListeners(shells);
    return controller;
}

TankController::TankController(const std::shared_ptr<TankModel>& model, GamePlayModel& mission, const Battlefield& field,
                               GamePlayController& camera,
                               std::weak_ptr<TankHud> hud)
    : AbstractGpuController(model), _tank(*model), _mission(mission), _field(field), _camera(camera), _hud(std::move(hud)) {}

TankView* TankController::view() {
    auto typed = _typedView.lock();
    if (!typed) {
        typed = std::dynamic_pointer_cast<TankView>(getView());
        _typedView = typed;
    }
    return typed.get();
}

void TankController::registerListeners(AmmoPanelModel* shells) {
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
        // Only the first of several pauses records the aiming state. With aiming on, the first
        // pause stores true and then switches aiming off; a second one would read false and the
        // resume would keep the joystick away.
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
        self._entry->stop();
        self._paused = false;
        self.deactivateJoyStick();
        self.clearTrajectory();
    });
    if (shells) {
        _subscriptions.push_back(platform::listen<GamePlayUIEvent>(*shells, GamePlayUIEvent::AMMO_CHANGE, weak,
                                                                   [](TankController& self, GamePlayUIEvent&) {
            // The preview is built from the chosen shell type, so a change of type in mid-aim
            // redraws it at the same power. Outside a turn there is no preview to renew.
            if (self._canAim) self.aim(self._canonPower);
        }));
    }
    // The camera's controller keeps this function, so it holds the tank weakly and does nothing
    // once the tank is gone.
    _camera.joystickSwitch = [weak](bool on) {
        if (auto self = weak.lock()) on ? self->activateJoyStick() : self->deactivateJoyStick();
    };
}

void TankController::onGameStart(const std::shared_ptr<const vo::LevelVO>& level) {
    // Delayed work of the last attempt is dropped before anything is placed; otherwise an old
    // tween or a late HUD answer could act on the parked tank.
    _attempt.cancel();
    _entry->stop();
    _paused = false;
    _level = level;
    // Parked: nothing of the last mission's turn is left to the player.
    deactivateJoyStick();
    clearTrajectory();
    auto* v = view();
    if (!v) return;
    // A tween still running on the body would overwrite the position set below.
    platform::Tweener::instance().killTweensOf(v->body());
    v->aimTool->setVisible(false);
    _lookRight = !level || LevelsDataProvider::isTankLeftToRight(*level);
    // A tank that faces left is the same picture mirrored by a negative x scale. `launchAngle` and
    // `launchPosition` make up for this mirroring.
    v->body()->setScaleX(_lookRight ? 1.0f : -1.0f);
    v->body()->setRotation(0);
    // Once there has been an entry the tank is parked above that entry's spot; before the first
    // one x is 0.
    v->body()->setPosition(_entry->hadEntry() ? _entry->spot().x : 0, float(TankEntry::PARKED_Y));
    setAngle(0);
}

void TankController::onGameReset() {
    // A restart skips the entry: one still under way is brought to its end at once, and the turn
    // is prepared directly. The cancel comes first because `prepareTurn` takes the attempt's
    // current group for its own delayed steps.
    _attempt.cancel();
    _paused = false;
    if (_entry->entering()) _entry->finishAtOnce();
    if (auto* v = view()) v->aimTool->setVisible(true);
    deactivateJoyStick();
    clearTrajectory();
    prepareTurn();
}

// ---- entry ----

platform::Point TankController::restingPoint() const { return _entry->restingPoint(); }

void TankController::startAnimation() { _entry->start(_level, _lookRight); }

std::vector<GroundFactory::SurfacePoint>& TankController::animationCoords() { return _entry->coords(); }

void TankController::setAnimationCoords(const std::vector<GroundFactory::SurfacePoint>& points) { _entry->setCoords(points); }

void TankController::makeEntry() {
    std::weak_ptr<TankController> weak = std::static_pointer_cast<TankController>(shared_from_this());
    // Looked up at the time of asking and not stored, because the view does not exist yet when the
    // entry is made. An empty result means there is no figure to move.
    auto figure = [weak]() -> std::optional<TankEntry::Figure> {
        auto self = weak.lock();
        auto* v = self ? self->view() : nullptr;
        if (!v) return std::nullopt;
        return TankEntry::Figure{v->body(), v->headImg, v->parashoot, v->tankSpritesheet.headless};
    };
    auto started = [](bool parachute) {
        platform::Log::info(std::string("[TankController] entry ") + (parachute ? "parachute " : "drive-in ") + when());
        if (observer) observer("entry");
    };
    auto done = [weak] {
        auto self = weak.lock();
        if (!self) return;
        // The HUD hears of the finished entry before the turn is prepared, since `prepareTurn` may
        // make it show something of its own.
        if (auto hud = self->_hud.lock()) hud->entryDone();
        self->prepareTurn();
    };
    _entry = std::make_shared<TankEntry>(_attempt, std::move(figure), std::move(started), std::move(done));
}

// ---- turns ----

void TankController::prepareTurn() {
    std::weak_ptr<TankController> weak = std::static_pointer_cast<TankController>(shared_from_this());
    // The HUD may answer much later. The group noted here is compared with the current one then,
    // so an answer that belongs to an abandoned attempt changes nothing.
    const auto group = _attempt.group();
    auto done = [weak, group] {
        auto self = weak.lock();
        if (!self || self->_attempt.group() != group) return;
        // The order counts. `activate` and `blink` skip the joystick when there is none, so it is
        // made first; `activate` shows it and opens aiming, then `blink` switches it off again
        // until its last fade ends. That is why `activate` gets false here: the turn is announced
        // by the blink.
        self->createJoystick();
        self->activate(false);
        self->blink();
        // The angle goes before `aim`, as the preview is computed from the barrel's angle at that
        // moment. The start power of 125 is half of the 250 aim units.
        self->setAngle(START_ANGLE);
        self->_canonPower = START_POWER;
        self->aim(self->_canonPower);
        SoundsPlayer::playWeaponLoad();
    };
    if (auto hud = _hud.lock()) hud->beforeTurn(done);
    else done();
}

void TankController::createJoystick() {
    // One joystick serves all turns of this controller; later turns only show and hide it.
    if (_joystick) return;
    _joystick = platform::VirtualJoystick::make(TankViewUtils::texture("joypad", 200, 200),
                                                TankViewUtils::texture("fire_button", 110, 110));
    _joystick->setName("joystick");
    _joystick->setScale(float(JOYSTICK_SCALE));
    // Placed from the lower right corner, one and a half times its minimum offset inwards: an
    // offset of 40 would put it 60 from the edge.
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
    // The stick fades in until 0.5 s, out until 0.8 s, rests unseen until 1 s and reaches its
    // lasting opacity of 0.3 at 1.5 s. Only then is it activated and the turn announced. The
    // tweens share the attempt's group so that they can be cancelled together.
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
    // Set before `aim` and whether or not a joystick exists, so `setCanonPower` and the ammunition
    // listener work without one.
    _canAim = true;
    if (_joystick) {
        if (auto* stage = _field.clock.stage()) stage->addChild(_joystick);
        _joystick->show();
        _joystick->activate();
    }
    if (auto hud = _hud.lock()) hud->aimingStarts();
    aim(_canonPower);
    if (announce) announceTurn();
}

void TankController::deactivateJoyStick() {
    // Hides the stick but leaves power, angle and preview as they are, so a resume can carry on
    // with the same aim. Callers that want the preview gone call `clearTrajectory` themselves.
    _canAim = false;
    if (_joystick) {
        _joystick->hide();
        _joystick->deactivate();
    }
}

void TankController::aimStep(double velocityX, double velocityY) {
    // One step at full deflection adds 2 aim units, so going from 125 to 250 takes 63 steps; the
    // angle moves 1 degree a step. Clamping the stored values means that pushing on at a limit
    // builds up nothing that must be undone when the stick turns back.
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
    // The fraction never falls below 0.3. A power of 50 gives 0.2, is raised to 0.3, and the arrow
    // stands at 75, while `_canonPower` keeps the 50. A tank limited to full strength gets 1
    // whatever the stick says.
    double f = power / AIM_WIDTH;
    if (f < POWER_FLOOR) f = POWER_FLOOR;
    if (_tank.onlyFullStrength) f = 1;
    // Stored ahead of the view test, so the fire power follows the stick even with no view to draw
    // it.
    _firePower = GameplayVals::MAX_FIRE_POWER * f;
    auto* v = view();
    if (!v) return;
    v->aimToolArrow->setX(float(AIM_WIDTH * f));
    v->aimToolCorpus->setWidth(float(252 * f));
    v->tintAim(f);
    v->aimTool->setVisible(true);
    // The old preview goes before the world and ghost are tested, so a failed redraw leaves no
    // outdated path on screen.
    clearTrajectory();
    auto world = _mission.gameWorld();
    auto ghost = getGhostBullet();
    if (!world || !ghost) return;
    // The colour is read after `tintAim` has run, so the path is drawn in the arrow's current
    // colour.
    auto batch = world->getBulletTrajectory(*ghost, v->aimToolArrow->color());
    _preview = batch;
    if (_field.tracesLayer && batch) _field.tracesLayer->addChild(batch);
}

void TankController::clearTrajectory() {
    if (_preview) _preview->removeFromParent();
    _preview.reset();
}

double TankController::angle() const {
    // `view()` is not const because it fills the cached link; the cast changes nothing else about
    // the controller.
    auto* v = const_cast<TankController*>(this)->view();
    return v ? v->barrelAngle() : 0;
}

void TankController::setAngle(double degrees) {
    auto* v = view();
    if (!v) return;
    v->setBarrelAngle(degrees);
    // The barrel takes degrees but the display tree takes radians: -25 degrees become about
    // -0.436. The preview is not redrawn here, so callers that need it current call `aim`
    // afterwards.
    v->aimTool->setRotation(float(QuickPhys::degreesToRadians(degrees)));
}

// ---- shots ----

double TankController::launchAngle() const {
    auto* v = const_cast<TankController*>(this)->view();
    const double rot = v ? toDegrees(v->body()->rotation()) : 0;
    // The body's tilt on sloping ground adds to the barrel angle, with its sign reversed for a
    // mirrored tank. At a barrel angle of -25 and a tilt of 10 degrees the launch angle is -15
    // facing right and -35 facing left.
    return _lookRight ? angle() + rot : angle() - rot;
}

platform::Point TankController::launchPosition() const {
    auto* v = const_cast<TankController*>(this)->view();
    platform::Point p = v ? v->barrelPivotGlobal() : TankView::OFF_LAYER;
    // Facing left, the launch point is shifted by a fixed 50 in x and 6 in y.
    if (!_lookRight) p = platform::Point(p.x - 50, p.y - 6);
    return p;
}

double TankController::barrelLength() const {
    auto* v = const_cast<TankController*>(this)->view();
    return v ? v->barrelLength() : 0;
}

std::shared_ptr<Bullet> TankController::creatBullet() {
    // Angle, length, position and power come from the same methods that `getGhostBullet` uses. A
    // change to one of the two calls has to be made in the other too, or the shell will leave the
    // previewed path.
    return BulletsFactory::getBullet(_field, _tank.currentAmmoTypeName, _firePower, launchAngle(), barrelLength(), launchPosition(),
                                     _tank.currentAmmoTypeId);
}

std::shared_ptr<GhostBullet> TankController::getGhostBullet() {
    auto world = _mission.gameWorld();
    if (!world) return nullptr;
    const auto& level = _mission.currentLevelVO();
    // The direction is taken from the mission's current level here, and a missing level counts as
    // left to right, just as in `onGameStart`.
    const bool leftToRight = !level || LevelsDataProvider::isTankLeftToRight(*level);
    return GhostBullet::make(*world, leftToRight, _firePower, launchAngle(), barrelLength(), launchPosition(),
                             _tank.currentAmmoTypeId);
}

void TankController::onJoyStickTap() {
    auto hud = _hud.lock();
    // Without a HUD the tap still reaches `fire`, which refuses it with the sound and the log
    // line.
    if (!hud || hud->tapFires()) fire();
}

void TankController::fire() {
    auto hud = _hud.lock();
    if (!hud || !hud->shotPermission()) {
        Sounds::play(Sounds::NO_AMMO);
        platform::Log::info("[TankController] no shot left");
        return;
    }
    // From here on the shot is granted. The aiming preview goes first so that it does not stay on
    // screen beside the shell.
    clearTrajectory();
    auto* v = view();
    if (v) v->fire();
    if (!_tank.fireSound.empty()) Sounds::play(_tank.fireSound);
    traceColor = v ? v->aimToolArrow->color() : TankView::AIM_COLOR;
    // Handed to the bullets' shared colour before the shell is made, so the new shell can find the
    // colour of this shot.
    Bullet::traceColor = traceColor;
    // Closed before the shot is announced: a change of shell type that reaches the ammunition
    // listener during the calls below no longer draws a preview.
    _canAim = false;
    const double a = launchAngle();
    // Worked out for the log line only; the shell gets its launch values in `creatBullet`.
    const platform::Point from = BulletLaunch::startPoint(launchPosition(), barrelLength(), a);
    // The shot is announced once its shell exists.
    auto shell = creatBullet();
    platform::Log::info("[TankController] fire " + BulletsFactory::nameOf(_tank.currentAmmoTypeId) + " angle " + twoDecimals(a) +
                        " power " + twoDecimals(_firePower) + " from " + twoDecimals(from.x) + " " + twoDecimals(from.y));
    _mission.fire(_tank.currentAmmoTypeId);
    _camera.spyBullet(shell);
    hud->onFire();
    deactivateJoyStick();
}

} // namespace game
