/*
 * Plays the tank's entry as a chain of tweens: start picks the parachute drop or the drive, each
 * drive leg starts the next from its completion, and both ways end in headPop, which clears
 * _entering and runs _done. The steps share the tank element read at the start, the head's settled
 * height and the index of the ground point being driven to. Completions hold the entry weakly, so
 * one that fires after the entry is gone does nothing. finishAtOnce sets the end state directly
 * and does not run _done.
 */
#include "game/gamePlay/mvc/controller/player/TankEntry.hpp"

#include "game/gamePlay/core/QuickPhys.hpp"
#include "game/mvc/data/levels/LevelsDataProvider.hpp"
#include "game/mvc/sounds/Sounds.hpp"
#include "platform/core/CallScope.hpp"
#include "platform/core/Tweener.hpp"
#include "sound/SoundManager.hpp"

namespace game {

TankEntry::TankEntry(platform::CallScope& attempt, std::function<std::optional<Figure>()> figure,
                     std::function<void(bool parachute)> started, std::function<void()> done)
    : _attempt(attempt), _figure(std::move(figure)), _started(std::move(started)), _done(std::move(done)) {}

// The level's first element is taken to be the tank. With no level or an empty list a default tank
// element is used, so the later steps still have a spot to aim at.
void TankEntry::readTankElement(const vo::LevelVO* level) {
    _tankElement = level && !level->gameElements.empty() ? level->gameElements.front() : vo::ElementVO(vo::ElementVO::TANK_ID);
    _tankP = platform::Point(float(_tankElement.xPos), float(_tankElement.yPos));
    _hadEntry = true;
}

platform::Point TankEntry::restingPoint() const {
    return platform::Point(float(_tankElement.xPos), float(_tankElement.yPos + REST_BELOW));
}

void TankEntry::start(const std::shared_ptr<const vo::LevelVO>& level, bool lookRight) {
    auto f = _figure();
    if (!f) return;
    _lookRight = lookRight;
    readTankElement(level.get());
    // The head's present height is kept as its home, so the head must be settled when an entry
    // starts. A head at y -40 waits transparent at 10, and headPop brings it back to -40.
    _headStartY = f->head->y();
    f->head->setY(float(_headStartY + 50));
    f->head->setAlpha(0);
    _entering = true;
    const bool parachute = LevelsDataProvider::curMissionNum() == 1 && LevelsDataProvider::curLevelNum() == 1;
    if (_started) _started(parachute);
    if (parachute) parachuteDrop();
    else driveIn(DRIVE_DELAY);
}

void TankEntry::parachuteDrop() {
    auto f = _figure();
    auto& tweens = platform::Tweener::instance();
    const auto group = _attempt.group();
    const auto& body = f->body;
    f->parachute->setVisible(true);
    f->parachute->setAlpha(1);
    body->setPosition(float(_tankElement.xPos), float(PARKED_Y));
    body->setRotation(0);
    // Facing left adds half a turn to the element's own rotation, so a rot of 180 ends at 360,
    // which is upright. finishAtOnce uses the same rule.
    const double rot = _lookRight ? _tankElement.rot : _tankElement.rot + 180;
    // The fall lasts from 0.25 s to 1.25 s, the parachute fades from 1.8 s to 2.4 s, and the tilt
    // and the head's rise both run from 2 s to 2.1 s. _done therefore runs while the parachute is
    // still fading.
    tweens.to(body, 1, {{"y", _tankElement.yPos + REST_BELOW}}, platform::TweenOptions().delay(0.25).ease(platform::Easing::linear).group(group));
    tweens.to(body, 0.1, {{"rotation", QuickPhys::degreesToRadians(rot)}},
              platform::TweenOptions().delay(2).ease(platform::Easing::linear).group(group));
    tweens.to(f->parachute, 0.6, {{"alpha", 0}}, platform::TweenOptions().delay(1.8).group(group));
    headPop(2);
}

void TankEntry::driveIn(double delay) {
    auto f = _figure();
    const auto& body = f->body;
    const auto& points = _coords;
    f->parachute->setVisible(false);
    _driveIndex = 0;
    if (points.empty()) {
        // No ground to follow: straight to the spot.
        body->setRotation(0);
        lastLeg();
        return;
    }
    body->setY(float(points[0].y));
    const double slope = points.size() >= 2 ? GroundFactory::getElementAngle(&points[0], &points[1]) : 0;
    body->setRotation(float(QuickPhys::degreesToRadians(slope)));
    // The body starts 100 behind the first point, which only holds if the points are already in
    // driving order. A first point at x 0 gives -100 facing right and 100 facing left.
    body->setX(float(points[0].x + (_lookRight ? -100 : 100)));
    _driveIndex = 1;
    // With a delay of 0.5 the motor is heard from 0.25 s, ahead of the first movement.
    platform::Tweener::instance().delayedCall(
        delay / 2, [] { sound::sound().item(Sounds::TANK_MOVE)->play(12); },
        platform::CallOptions(weak_from_this(), _attempt.group()));
    driveLeg(delay);
}

void TankEntry::driveLeg(double delay) {
    const auto& points = _coords;
    if (_driveIndex >= points.size()) {
        // The points end before the spot: the last leg goes straight there.
        lastLeg();
        return;
    }
    auto f = _figure();
    std::weak_ptr<TankEntry> weak = weak_from_this();
    const auto& p = points[_driveIndex];
    platform::Tweener::instance().to(
        f->body, LEG_TIME, {{"x", p.x}, {"y", p.y}},
        platform::TweenOptions().delay(delay).ease(platform::Easing::linear).group(_attempt.group()).onComplete([weak] {
            auto self = weak.lock();
            if (!self) return;
            const auto& pts = self->_coords;
            ++self->_driveIndex;
            if (self->_driveIndex >= pts.size()) return self->lastLeg();
            const double x = pts[self->_driveIndex].x;
            // How far the next point still lies before the spot, negative once it is past it. With
            // the spot at 300, facing right, a next point at 270 leaves 30 and is driven to; a
            // next point at 290 leaves 10, so the last leg runs from 270 straight to 300.
            const double left = self->_lookRight ? self->_tankElement.xPos - x : x - self->_tankElement.xPos;
            if (left >= STOP_DISTANCE) return self->driveLeg(0);
            const double slope = GroundFactory::getElementAngle(&pts[self->_driveIndex - 1], &pts[self->_driveIndex]);
            if (auto figure = self->_figure()) figure->body->setRotation(float(QuickPhys::degreesToRadians(slope)));
            self->lastLeg();
        }));
}

void TankEntry::lastLeg() {
    auto f = _figure();
    std::weak_ptr<TankEntry> weak = weak_from_this();
    const platform::Point rest = restingPoint();
    platform::Tweener::instance().to(
        f->body, LEG_TIME, {{"x", rest.x}, {"y", rest.y}},
        platform::TweenOptions().ease(platform::Easing::linear).group(_attempt.group()).onComplete([weak] {
            auto self = weak.lock();
            if (!self) return;
            sound::sound().item(Sounds::TANK_MOVE)->stop();
            self->headPop(0);
        }));
}

void TankEntry::headPop(double delay) {
    auto f = _figure();
    std::weak_ptr<TankEntry> weak = weak_from_this();
    // Despite its name, headless is true when the skin has a head, and only then is the pop heard.
    const bool hasHead = f->headless;
    platform::Tweener::instance().to(
        f->head, 0.1, {{"y", _headStartY}, {"alpha", 1}},
        platform::TweenOptions()
            .delay(delay)
            .group(_attempt.group())
            .onStart([hasHead] {
                if (hasHead) Sounds::play(Sounds::HEAD_POP);
            })
            .onComplete([weak] {
                auto self = weak.lock();
                if (!self) return;
                // Cleared before the callback, so that _done already sees entering() as false.
                self->_entering = false;
                if (self->_done) self->_done();
            }));
}

void TankEntry::finishAtOnce() {
    // A restart inside the entry leaves the tank where the entry would have: at its spot.
    _entering = false;
    auto f = _figure();
    if (!f) return;
    // The tweens go first; one still running would overwrite the position, height and alpha set
    // below. The spot and the head's height are those of the last start, so an entry must have
    // begun before this is called.
    platform::Tweener::instance().killTweensOf(f->body);
    platform::Tweener::instance().killTweensOf(f->head);
    platform::Tweener::instance().killTweensOf(f->parachute);
    sound::sound().item(Sounds::TANK_MOVE)->stop();
    const platform::Point rest = restingPoint();
    f->body->setPosition(rest.x, rest.y);
    f->body->setRotation(float(QuickPhys::degreesToRadians(_lookRight ? _tankElement.rot : _tankElement.rot + 180)));
    f->parachute->setVisible(false);
    f->head->setY(float(_headStartY));
    f->head->setAlpha(1);
}

} // namespace game
