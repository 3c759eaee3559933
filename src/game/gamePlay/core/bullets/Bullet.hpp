#pragma once

#include "game/gamePlay/core/PhysBodyOwner.hpp"
#include "game/gamePlay/core/bullets/IBullet.hpp"
#include "platform/core/Subscription.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Point.hpp"
#include "platform/display/QuadBatch.hpp"
#include "platform/display/Sprite.hpp"

#include <box2d/box2d.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace game {

class GameWorld;
struct Battlefield;

// A shell in flight: a sprite on the game elements layer, a small circle body in the game world
// and a dotted trace. The contact rules mark it; the world's processing pass makes it hit, bounce
// or vanish. Every delayed step of its explosion belongs to the attempt at the level in which it
// was fired: a start, restart or end of the level cancels them and retires the shell, which then
// reports nothing and does nothing more.
class Bullet : public platform::Sprite, public IBullet, public PhysBodyOwner {
public:
    static constexpr std::int32_t PIERCING = 0, EXPLOSIVE = 1, NUKE = 2, BOUNCER = 3;
    enum ShellClass { PIERCING_CLASS, EXPLOSIVE_CLASS, NUKE_CLASS, BOUNCER_CLASS };

    ~Bullet() override;
    Kind bodyOwnerKind() const override { return SHELL; }
    void processStep(GameWorld& world) override;

    ShellClass shellClass() const { return _class; }
    bool isNuke() const { return _class == NUKE_CLASS; }
    bool isBouncer() const { return _class == BOUNCER_CLASS; }
    bool isExplosive() const { return _class == EXPLOSIVE_CLASS; }

    // Told of each bounce, explosion and blast push, for tools ("bounce", "explosion", "push").
    static inline std::function<void(const std::string& what, const Bullet& shell)> observer;

    // The tint of the trace dots (the aim arrow's colour at the shot); white until a shot sets it.
    static constexpr std::uint32_t TRACE_COLOR = 0xFFFFFF;
    static inline std::uint32_t traceColor = TRACE_COLOR;

    std::int32_t ammoType = 0;
    double power = 0;
    bool gravitated = true;
    bool isMarked = false;
    bool isMarkedDestroy = false;
    bool isMarkedHitWall = false;
    bool bouncer_hit = false;

    b2Body* bodyModel() const { return _bodyModel; }
    b2Fixture* fix() const { return _fix; }
    int bounces() const { return _bounces; }
    double groupIndex() const { return _groupIndex; }
    bool ended() const { return _ended; }
    // Set once the level it was fired in has been started again, restarted or ended.
    bool retired() const { return _retired; }
    const std::shared_ptr<platform::QuadBatch>& traceBatch() const { return _traceBatch; }
    std::int32_t windFactor() const { return _windFactor; }

    void gameStep();
    void markHit(double group, std::int32_t obstacleType = 1);
    void markDestroy(double group);
    void markDestroyHitWall() { isMarkedHitWall = true; }
    void doBounce(double group);
    void bounce(double group);
    void hit();
    void doHit(double group, std::int32_t obstacleType = 1);
    void destroyHitWall();
    void destroyAtOnce();
    void destroy(double group);
    void killBullet();
    void disposeBullet();

    // The explosion sounds in kind order.
    static const std::vector<std::string>& explosionSounds();

protected:
    Bullet(ShellClass shellClass, double power, double angle, double barrelLength, const platform::Point& barrelPivot,
           std::int32_t ammoType, bool gravitated);
    // The second half of construction, once the object is owned by a shared pointer.
    void create(const Battlefield& field, bool launch);
    void kill(double group);

    template <class T, class... Args>
    static std::shared_ptr<T> build(const Battlefield& field, bool launch, Args&&... args) {
        std::shared_ptr<T> shell(new T(std::forward<Args>(args)...));
        shell->create(field, launch);
        return shell;
    }

private:
    void explode();
    void physExplosion(const b2Vec2& centre, double radius, double force);
    void retire();
    std::weak_ptr<Bullet> weakSelf();

    ShellClass _class;
    double _angle;
    double _barrelLength;
    platform::Point _pivot;
    const Battlefield* _field = nullptr;
    std::weak_ptr<GameWorld> _world;
    std::uint64_t _attempt = 0;
    b2Body* _bodyModel = nullptr;
    b2Fixture* _fix = nullptr;
    double _groupIndex = 0;
    std::int32_t _obstacleType = 1;
    int _bounces = 0;
    std::int32_t _windFactor = 0;
    double _density = 10;
    double _normalizedPower = 0;
    platform::Point _lastTrace{0, 0};
    bool _firstTrace = true;
    std::shared_ptr<platform::Image> _picture;
    std::shared_ptr<platform::Image> _tracePicture;
    std::shared_ptr<platform::QuadBatch> _traceBatch;
    bool _ended = false;
    bool _retired = false;
    std::vector<platform::Subscription> _subscriptions;
};

class Piercing final : public Bullet {
public:
    static std::shared_ptr<Piercing> make(const Battlefield& field, double power, double angle, double barrelLength, const platform::Point& pivot,
                                          std::int32_t kind) {
        return build<Piercing>(field, true, power, angle, barrelLength, pivot, kind);
    }
    Piercing(double power, double angle, double barrelLength, const platform::Point& pivot, std::int32_t kind)
        : Bullet(PIERCING_CLASS, power, angle, barrelLength, pivot, kind, true) {}
};

class Explosive final : public Bullet {
public:
    static std::shared_ptr<Explosive> make(const Battlefield& field, double power, double angle, double barrelLength, const platform::Point& pivot,
                                           std::int32_t kind, bool launch = true) {
        return build<Explosive>(field, launch, power, angle, barrelLength, pivot, kind);
    }
    Explosive(double power, double angle, double barrelLength, const platform::Point& pivot, std::int32_t kind)
        : Bullet(EXPLOSIVE_CLASS, power, angle, barrelLength, pivot, kind, true) {}
};

class Nuke final : public Bullet {
public:
    static std::shared_ptr<Nuke> make(const Battlefield& field, double power, double angle, double barrelLength, const platform::Point& pivot,
                                      std::int32_t kind) {
        return build<Nuke>(field, true, power, angle, barrelLength, pivot, kind);
    }
    Nuke(double power, double angle, double barrelLength, const platform::Point& pivot, std::int32_t kind)
        : Bullet(NUKE_CLASS, power, angle, barrelLength, pivot, kind, true) {}
};

class Bouncer final : public Bullet {
public:
    static std::shared_ptr<Bouncer> make(const Battlefield& field, double power, double angle, double barrelLength, const platform::Point& pivot,
                                         std::int32_t kind) {
        return build<Bouncer>(field, true, power, angle, barrelLength, pivot, kind);
    }
    Bouncer(double power, double angle, double barrelLength, const platform::Point& pivot, std::int32_t kind)
        : Bullet(BOUNCER_CLASS, power, angle, barrelLength, pivot, kind, false) {}
};

} // namespace game
