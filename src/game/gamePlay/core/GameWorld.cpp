/*
 * Runs the battle's physics on the animation clock and ties it to the mission's events. A shot or
 * a resume starts the world; each frame on the clock then takes fixed physics steps, in which the
 * contact rules leave marks, and one processing pass that acts on them. A start, reset or end
 * retires the attempt at once but empties the world on a later frame, after which the level may be
 * built again. Until then the processing pass skips elements whose attempt number is out of date.
 */
#include "game/gamePlay/core/GameWorld.hpp"

#include "game/gamePlay/core/Battlefield.hpp"
#include "game/gamePlay/core/PhysBodyOwner.hpp"
#include "game/gamePlay/core/QuickPhys.hpp"
#include "game/gamePlay/core/shapes/ShapeBase.hpp"
#include "game/gamePlay/effects/ElementDestructionEffect.hpp"
#include "game/gamePlay/events/GamePlayEvent.hpp"
#include "game/gamePlay/mvc/model/GamePlayModel.hpp"
#include "game/gamePlay/utils/GroundUtils.hpp"
#include "game/gamePlay/utils/ShapeBaseController.hpp"
#include "game/gamePlay/utils/WorldData.hpp"
#include "game/mvc/data/GameplayVals.hpp"
#include "platform/core/FrameLoop.hpp"
#include "platform/core/Juggler.hpp"
#include "platform/core/Listen.hpp"
#include "platform/display/DisplayEvents.hpp"

#include <cmath>

namespace game {

std::shared_ptr<GameWorld> GameWorld::make(const Battlefield& field) {
    std::shared_ptr<GameWorld> world(new GameWorld(field));
    // listen() needs weak_from_this(), which is empty until a shared_ptr owns the object, so it
    // cannot run in the constructor.
    world->listen();
    return world;
}

GameWorld::GameWorld(const Battlefield& field) : _field(field) {
    QuickPhys::scale = GameplayVals::PHYSICAL_SCALE;
    setWorld();
}

GameWorld::~GameWorld() {
    _attemptScope.cancel();
    platform::Juggler::main().remove(this);
    _listener.setMuted(true);
}

double GameWorld::physicsScale() const { return GameplayVals::PHYSICAL_SCALE; }

void GameWorld::setWorld() {
    const b2Vec2 gravity(0, float(GameplayVals::GRAVITY));
    for (auto* slot : {&_game, &_ghost}) {
        *slot = std::make_unique<b2World>(gravity);
        (*slot)->SetAllowSleeping(true);
        (*slot)->SetAutoClearForces(true);
        (*slot)->SetContinuousPhysics(true);
    }
    // The b2World keeps a raw pointer, so _listener must outlive _game; its earlier declaration in
    // the class ensures that. The ghost world reports no contacts to it.
    _game->SetContactListener(&_listener);
}

const vo::LevelVO* GameWorld::runningLevel() const {
    return _field.mission.currentLevelVO().get();
}

void GameWorld::listen() {
    GamePlayModel& model = _field.mission;
    auto on = [&](const std::string& type, std::function<void(GameWorld&, GamePlayEvent&)> fn) {
        _subscriptions.push_back(platform::listen<GamePlayEvent>(model, type, weak_from_this(), std::move(fn)));
    };
    on(GamePlayEvent::FIRE, [](GameWorld& w, GamePlayEvent& e) {
        const auto* kind = e.valueAs<std::int32_t>();
        w.onFire(kind ? *kind : 0);
    });
    on(GamePlayEvent::LEVEL_CREATED, [](GameWorld& w, GamePlayEvent&) {
        // The processing pass skips static bodies and may not be running yet, so this places the
        // container of every element once.
        for (b2Body* body = w._game->GetBodyList(); body; body = body->GetNext()) {
            PhysBodyOwner* owner = PhysBodyOwner::of(body);
            if (owner && owner->bodyOwnerKind() == PhysBodyOwner::ELEMENT) w.displayBodyContainer(body);
        }
    });
    auto rebuild = [](GameWorld& w, GamePlayEvent&) {
        w.retireAttempt();
        w.destroy(true);
        w.defaultSignals();
    };
    on(GamePlayEvent::GAME_PLAY_START, rebuild);
    on(GamePlayEvent::GAME_PLAY_RESET, rebuild);
    on(GamePlayEvent::GAME_PLAY_END, [](GameWorld& w, GamePlayEvent&) {
        w.retireAttempt();
        w.destroy(false);
        w.defaultSignals();
    });
    on(GamePlayEvent::GAME_PLAY_PAUSE, [](GameWorld& w, GamePlayEvent&) { w.stopWorld(); });
    on(GamePlayEvent::GAME_PLAY_RESUME, [](GameWorld& w, GamePlayEvent&) { w.startWorld(); });
    on(GamePlayEvent::BULLET_DESTROYED, [](GameWorld& w, GamePlayEvent& e) {
        const auto* group = e.valueAs<double>();
        w.onBulletDestroyed(group ? *group : 0);
    });
}

void GameWorld::startWorld() {
    _stopped = false;
    updateClock();
}

void GameWorld::stopWorld() {
    _stopped = true;
    updateClock();
}

void GameWorld::freezeWorld() {
    ++_freezes;
    updateClock();
}

void GameWorld::thawWorld() {
    // The guard matters for a thaw that arrives after retireAttempt has zeroed the count. Two
    // overlapping freezes need two thaws: 2, then 1, still frozen, then 0.
    if (_freezes > 0) --_freezes;
    updateClock();
}

void GameWorld::updateClock() {
    auto& juggler = platform::Juggler::main();
    if (!_stopped && _freezes == 0) {
        if (!juggler.contains(this)) juggler.add(shared_from_this());
    } else {
        juggler.remove(this);
    }
}

bool GameWorld::running() const { return platform::Juggler::main().contains(this); }

void GameWorld::advanceTime(double seconds) {
    // Written as a negation so that NaN becomes 0 as well as negative time.
    if (!(seconds > 0)) seconds = 0;
    // A frame of 1/30 s is slightly longer than a step: one step leaves about 0.002 s behind, and
    // over 15 frames these remainders make up a sixteenth step.
    _accumulator += seconds;
    int steps = 0;
    // A hair of slack so that a 1/30 s frame never loses a step to rounding.
    while (_accumulator + 1e-9 >= PHYSICS_STEP && steps < MAX_STEPS_PER_FRAME) {
        _game->Step(float(PHYSICS_STEP), GameplayVals::WORLD_VEL_ITER, GameplayVals::WORLD_POS_ITER);
        _stepMillis += _game->GetProfile().step;
        _accumulator -= PHYSICS_STEP;
        ++steps;
        ++_steps;
        auto changes = std::move(_queuedChanges);
        _queuedChanges.clear();
        for (auto& change : changes) change();
    }
    // After a stall of 1 s, 8 steps use 0.25 s and the other 0.75 s is dropped. A remainder
    // shorter than a step is kept.
    if (steps == MAX_STEPS_PER_FRAME && _accumulator >= PHYSICS_STEP) _accumulator = 0;
    processStep();
}

void GameWorld::queueBodyChange(std::function<void()> change) {
    // Box2D does not allow bodies to be created or destroyed while a step holds the world locked.
    if (_game->IsLocked()) _queuedChanges.push_back(std::move(change));
    else change();
}

void GameWorld::retain(std::shared_ptr<PhysBodyOwner> owner) { _owners.push_back(std::move(owner)); }

void GameWorld::processStep() {
    // Debris moves first, and only while the world is on the clock.
    ElementDestructionEffect::updateParticles(_field.particles);
    b2Body* body = _game->GetBodyList();
    while (body) {
        b2Body* next = body->GetNext();
        if (body->GetType() != b2_staticBody) {
            PhysBodyOwner* owner = PhysBodyOwner::of(body);
            if (owner && owner->bodyOwnerKind() == PhysBodyOwner::ELEMENT) {
                auto& element = static_cast<ShapeBase&>(*owner);
                if (element.attempt() == _attempt) {
                    displayBodyContainer(body);
                    processBunkerStep(element);
                }
            } else if (owner && owner->bodyOwnerKind() == PhysBodyOwner::SHELL) {
                owner->processStep(*this);
            }
        }
        body = next;
    }
}

void GameWorld::processBunkerStep(ShapeBase& element) {
    // Energy is tested before the pending loss is taken off, so an element drained below 1 further
    // down meets this test on the next pass.
    if (element.energy < 1) {
        element.destroy(fired_bullet_type_id == 3 ? 0.25 : 0.99);
        return;
    }
    if (element.destroyed()) return;
    if (element.toRemoveEnergy > 0) {
        element.removeEnergy(element.toRemoveEnergy);
        element.toRemoveEnergy = 0;
    }
    // At most one mark is acted on per pass, the gravest first: the wall, then destruction, then a
    // plain hit.
    if (element.isMarkedHitWall) element.destroyHitWall();
    else if (element.isMarkedDestroy) element.destroy();
    else if (element.isMarked) element.hit();
}

void GameWorld::activateWorld(b2Body* bouncer) {
    const double radius = WorldData::BOUNCER_RADIUS / 30.0;
    const b2Vec2 origin = bouncer->GetPosition();
    for (b2Body* body = _game->GetBodyList(); body; body = body->GetNext()) {
        PhysBodyOwner* owner = PhysBodyOwner::of(body);
        if (!owner || body->IsAwake() || body->GetType() == b2_staticBody) continue;
        if (owner->bodyOwnerKind() != PhysBodyOwner::ELEMENT) continue;
        if (static_cast<ShapeBase*>(owner)->destroyed()) continue;
        if (b2Distance(body->GetPosition(), origin) >= radius) continue;
        body->SetEnabled(true);
        // Forces are cleared after each step, so the torque acts for a single step, while the
        // impulse changes the velocity at once. Both calls wake the body.
        body->ApplyTorque(1, true);
        body->ApplyLinearImpulse(b2Vec2(0.5f, -0.5f), body->GetWorldCenter(), true);
    }
}

void GameWorld::displayBodyContainer(b2Body* body) {
    PhysBodyOwner* owner = PhysBodyOwner::of(body);
    if (!owner || owner->bodyOwnerKind() != PhysBodyOwner::ELEMENT) return;
    const auto& container = static_cast<ShapeBase*>(owner)->bodyContainer();
    if (!container) return;
    container->setPosition(float(body->GetPosition().x * physicsScale()),
                           float(body->GetPosition().y * physicsScale()));
    container->setRotation(body->GetAngle());
}

void GameWorld::armContactEndReportLater() {
    std::weak_ptr<GameWorld> weak = weak_from_this();
    // The body list is read when the call fires, so bodies made in the meantime are armed too and
    // destroyed ones are not touched.
    platform::Juggler::main().delayCall(
        [weak] {
            if (auto self = weak.lock()) ShapeBaseController::activateContactEndReport(self->_game->GetBodyList());
        },
        2 * GameplayVals::WORLD_STEP, platform::CallOptions(weak, levelCallGroup()));
}

void GameWorld::onFire(std::int32_t kind) {
    fired_bullet_type_id = kind;
    // Clearing bullet_destroyed makes a NO_MOVEMENT call still pending from an earlier shell do
    // nothing, unless another shell is destroyed before it fires.
    defaultSignals();
    if (kind == 3) ShapeBaseController::activateContactEndReport(_game->GetBodyList());
    startWorld();
}

void GameWorld::onBulletDestroyed(double group) {
    bullet_destroyed = true;
    // The call that fires first clears the flag, so overlapping waits send one NO_MOVEMENT. If one
    // shell is lost at 0 s away from the walls and another at the walls at 0.5 s, the second call
    // fires at 1.5 s and the first, at 2 s, finds the flag false.
    const double wait = group == GameplayVals::WALLS_INDEX ? 1.0 : 2.0;
    std::weak_ptr<GameWorld> weak = weak_from_this();
    platform::Juggler::main().delayCall(
        [weak] {
            auto self = weak.lock();
            if (!self || !self->bullet_destroyed) return;
            self->defaultSignals();
            self->_field.mission.dispatchEvent(GamePlayEvent(GamePlayEvent::NO_MOVEMENT));
        },
        wait, platform::CallOptions(weak, levelCallGroup()));
}

void GameWorld::retireAttempt() {
    _attemptScope.cancel();
    ++_attempt;
    // The cancelled explosions will not end their freezes.
    _freezes = 0;
    updateClock();
}

void GameWorld::destroy(bool recreate) {
    // Set before the early return, so a later request can still change the choice: a start
    // followed by an end leaves the world empty.
    _createAfterDestroy = recreate;
    if (_teardown) return;
    // The teardown waits for the next frame even when the request comes early in a frame (a start
    // from a timer or a tap), before this frame's enter-frame phase.
    const std::uint64_t asked = platform::FrameLoop::instance().frameCount();
    std::weak_ptr<GameWorld> weak = weak_from_this();
    _teardown = _field.clock.addEventListener(platform::DisplayEvents::ENTER_FRAME, [weak, asked](platform::Event&) {
        if (platform::FrameLoop::instance().frameCount() == asked) return;
        if (auto self = weak.lock()) self->runTeardown();
    });
}

void GameWorld::runTeardown() {
    // Reset first, so that a destroy() asked for while createLevel() runs subscribes again instead
    // of returning early.
    _teardown.reset();
    cleanWorld();
    if (_createAfterDestroy) _field.mission.createLevel();
}

void GameWorld::cleanWorld() {
    // DestroyBody ends the body's contacts, and without the mute the end rule could mark elements
    // that are going away.
    _listener.setMuted(true);
    while (b2Joint* joint = _game->GetJointList()) _game->DestroyJoint(joint);
    while (b2Body* body = _game->GetBodyList()) _game->DestroyBody(body);
    _listener.setMuted(false);
    GroundUtils::forgetBodies();
    _queuedChanges.clear();
    _accumulator = 0;
    // The element containers leave the elements layer with their owners.
    for (auto& owner : _owners)
        if (owner->bodyOwnerKind() == PhysBodyOwner::ELEMENT) static_cast<ShapeBase&>(*owner).releaseBody();
    // Owners go last, since bodies hold only raw pointers to them.
    _owners.clear();
}

} // namespace game
