#pragma once

#include "game/gamePlay/core/ContactListener.hpp"
#include "platform/core/CallHandle.hpp"
#include "platform/core/CallScope.hpp"
#include "platform/core/EventDispatcher.hpp"
#include "platform/core/IAnimatable.hpp"
#include "platform/core/Subscription.hpp"

#include <box2d/box2d.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace platform {
class QuadBatch;
}

namespace vo {
struct LevelVO;
}

namespace game {

class GamePlayElementsModel;
class GhostBullet;
class TrajectoryPreview;
class GamePlayModel;
struct Battlefield;
class PhysBodyOwner;
class ShapeBase;

// The battle's physics: the game world (ground, walls, bunker, shells) and the ghost world of the
// aiming preview. One for the whole run; the worlds are emptied and refilled for every level.
//
// Frame step: the elapsed time goes into an accumulator that is spent in fixed 1/32 s steps, at
// most MAX_STEPS_PER_FRAME a frame (the rest is dropped, so a long stall never snowballs). Contact
// callbacks only set marks; body changes asked for during a step are queued and made right after
// it; then the processing pass acts on the marks.
//
// Every delayed call, tween and timeout the battle schedules belongs to the current attempt at the
// level (levelCallGroup(), the group of the attempt's CallScope); a start, restart or end cancels
// them at once on all three clocks, and whatever the old attempt's elements still try to do before
// the teardown is ignored.
class GameWorld final : public platform::EventDispatcher,
                  public platform::IAnimatable,
                  public std::enable_shared_from_this<GameWorld> {
public:
    static constexpr double PHYSICS_STEP = 1.0 / 32.0;
    static constexpr int MAX_STEPS_PER_FRAME = 8;

    static std::shared_ptr<GameWorld> make(const Battlefield& field);
    ~GameWorld() override;

    b2World* gamePhxWorld() { return _game.get(); }
    b2World* ghostPhxWorld() { return _ghost.get(); }
    // Pixels to a physics unit (GameplayVals::PHYSICAL_SCALE).
    double physicsScale() const;

    std::int32_t fired_bullet_type_id = 0;
    bool bullet_destroyed = false;

    // The world is on the animation clock while it is started (by a shot or a resume; a pause or
    // the victory screen stops it) and no explosion holds it frozen. So the end of a freeze never
    // restarts a paused world, and a resume during a freeze does not cut the freeze short. A
    // start, restart or end of the level lifts every freeze with the explosions it cancels.
    void startWorld();
    void stopWorld();
    void freezeWorld();
    void thawWorld();
    bool frozen() const { return _freezes > 0; }
    bool running() const;

    void advanceTime(double seconds) override;
    void displayBodyContainer(b2Body* body);

    // The aiming preview for a ghost shell (the ghost is killed); the batch is reused by every call.
    std::shared_ptr<platform::QuadBatch> getBulletTrajectory(GhostBullet& ghost, std::uint32_t color = 0xFF0000);
    TrajectoryPreview& trajectory();

    // Deferred teardown on the next enter-frame of the battle root; with recreate the level is
    // built again in that frame. Several calls before it run one teardown with the last choice.
    void destroy(bool recreate = false);
    bool teardownPending() const { return static_cast<bool>(_teardown); }
    // Destroys every joint and then every body of the game world, reporting no contact.
    void cleanWorld();

    // The attempt at the level that is being built or played; bumped by every start, restart, end.
    std::uint64_t attempt() const { return _attempt; }
    platform::CallGroup levelCallGroup() const { return _attemptScope.group(); }
    // The level the mission runs (nullptr before the first start).
    const vo::LevelVO* runningLevel() const;
    // The attempt's teardown scope: its calls on every clock and the subscriptions it keeps.
    platform::CallScope& attemptScope() { return _attemptScope; }
    // Runs `change` now, or right after the physics step when the world is inside one.
    void queueBodyChange(std::function<void()> change);
    // Keeps the owner of a body alive until the world empties itself.
    void retain(std::shared_ptr<PhysBodyOwner> owner);

    ContactListener& contactListener() { return _listener; }
    // Physics steps taken since the world was made (tests and tools).
    std::uint64_t stepCount() const { return _steps; }
    // Milliseconds Box2D itself reported for those steps (its own step timer), so that a benchmark
    // can set the game's frame against the engine's share of it.
    double box2dStepMillis() const { return _stepMillis; }

    void defaultSignals() { bullet_destroyed = false; }
    // After a shell's marked hit: end-contact reports are armed 2 world steps (1/15 s) later, as a
    // call of the level.
    void armContactEndReportLater();
    // Wakes the sleeping live elements around a bouncer's body (within BOUNCER_RADIUS / 30 units).
    void activateWorld(b2Body* bouncer);

private:
    explicit GameWorld(const Battlefield& field);
    void setWorld();
    void listen();
    void processStep();
    void processBunkerStep(ShapeBase& element);
    void onFire(std::int32_t kind);
    void onBulletDestroyed(double group);
    void retireAttempt();
    void runTeardown();

    const Battlefield& _field;
    ContactListener _listener;
    std::unique_ptr<b2World> _game;
    std::unique_ptr<b2World> _ghost;
    double _accumulator = 0;
    std::uint64_t _steps = 0;
    double _stepMillis = 0;
    bool _createAfterDestroy = false;
    platform::Subscription _teardown;
    std::vector<platform::Subscription> _subscriptions;
    std::vector<std::function<void()>> _queuedChanges;
    std::vector<std::shared_ptr<PhysBodyOwner>> _owners;
    std::uint64_t _attempt = 1;
    platform::CallScope _attemptScope;
    std::shared_ptr<TrajectoryPreview> _trajectory;
    bool _stopped = true;
    int _freezes = 0;
    void updateClock();

    friend class ShapeBase;
};

} // namespace game
