#pragma once

#include "game/gamePlay/core/bullets/IBullet.hpp"
#include "platform/display/Point.hpp"
#include "platform/display/Sprite.hpp"

#include <box2d/box2d.h>

#include <cstdint>
#include <memory>

namespace game {

class GameWorld;

// A launch-state copy of a shell in the ghost world, made only to learn the launch velocity the
// engine gives it; the aiming preview reads that and kills the ghost. Never shown, never stepped
// (killing it steps its world by zero time, which only empties the broad-phase buffers).
class GhostBullet final : public platform::Sprite, public IBullet {
public:
    // Made in the ghost world of the battle, launched at once; the wind is the one of the world's
    // running level.
    static std::shared_ptr<GhostBullet> make(GameWorld& world, bool leftToRight, double power, double angle,
                                             double barrelLength, const platform::Point& barrelPivot,
                                             std::int32_t ammoType);
    ~GhostBullet() override;

    void kill();

    std::int32_t ammoType = 0;
    double power = 0;
    double angle = 0;
    double bulletMass = 10;
    bool gravitated = true;
    double normalizedPower = 0;
    platform::Point startPoint;
    b2Vec2 startImpulse{0, 0};

    b2Body* bodyModel() const { return _bodyModel; }

private:
    GhostBullet() = default;
    void build(GameWorld& world, bool leftToRight, double barrelLength, const platform::Point& pivot);

    b2World* _world = nullptr;
    b2Body* _bodyModel = nullptr;
    b2Fixture* _fix = nullptr;
    std::int32_t _windFactor = 0;
};

} // namespace game
