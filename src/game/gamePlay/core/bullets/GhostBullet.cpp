/*
 * Builds one body in the ghost world and pushes it at once, so its launch velocity can be read
 * straight away. make() copies the shot's inputs first, because build() derives mass, power, start
 * point and impulse from them. kill() takes the body out again and also runs from the destructor,
 * so the ghost world has to outlive every ghost.
 */
#include "game/gamePlay/core/bullets/GhostBullet.hpp"

#include "game/gamePlay/core/ContactReports.hpp"
#include "game/gamePlay/core/GameWorld.hpp"
#include "game/gamePlay/core/PhysBodyOwner.hpp"
#include "game/gamePlay/core/QuickPhys.hpp"
#include "game/gamePlay/core/bullets/BulletLaunch.hpp"
#include "game/mvc/data/GameplayVals.hpp"
#include "vo/LevelVO.hpp"

#include <cmath>

namespace game {

std::shared_ptr<GhostBullet> GhostBullet::make(GameWorld& world, bool leftToRight, double power, double angle,
                                               double barrelLength, const platform::Point& barrelPivot,
                                               std::int32_t ammoType) {
    std::shared_ptr<GhostBullet> ghost(new GhostBullet());
    ghost->ammoType = ammoType;
    ghost->power = power;
    ghost->angle = angle;
    ghost->build(world, leftToRight, barrelLength, barrelPivot);
    return ghost;
}

GhostBullet::~GhostBullet() { kill(); }

void GhostBullet::build(GameWorld& world, bool leftToRight, double barrelLength, const platform::Point& pivot) {
    double launchPower = power;
    // Type 3 flies with a third of the power, mass 1 and no gravity flag: power 90 is normalized
    // as 30.
    if (ammoType == 3) {
        launchPower = power / 3;
        gravitated = false;
        bulletMass = 1;
    } else {
        bulletMass = GameplayVals::BULLET_MASS;
    }
    normalizedPower = GameplayVals::NORMALIZE_POWER(launchPower, bulletMass);
    startPoint = BulletLaunch::startPoint(pivot, barrelLength, angle);

    PhysOptions options;
    options.density = float(bulletMass);
    options.friction = 0;
    options.restitution = ammoType == 3 ? 1.0f : 0.1f;
    options.filterGroupIndex = std::int16_t(GameplayVals::BULLET_INDEX);

    _world = world.ghostPhxWorld();
    b2BodyDef def;
    def.type = b2_dynamicBody;
    // The start point is in pixels and the body in physics units, so each coordinate is divided by
    // the scale.
    def.position.Set(float(startPoint.x / world.physicsScale()), float(startPoint.y / world.physicsScale()));
    def.bullet = true;
    def.allowSleep = true;
    def.awake = true;
    _bodyModel = _world->CreateBody(&def);
    PhysBodyOwner::attach(_bodyModel, nullptr);
    // The offset of -10 is half the diameter of 20, which centres the circle on the body.
    FixtureDefinition fixture = QuickPhys::circle(20, options, -10, -10);
    _fix = _bodyModel->CreateFixture(&fixture.get());
    ContactReports::set(_fix, true, false, false, false);

    const vo::LevelVO* level = world.runningLevel();
    _windFactor = level ? std::int32_t(level->wind * 0.05) : 0;
    setPosition(startPoint.x, startPoint.y);
    setRotation(float(QuickPhys::degreesToRadians(angle)));

    startImpulse = BulletLaunch::impulse(normalizedPower, angle, leftToRight);
    // The impulse changes the velocity at once, without a step. The body's mass comes from its
    // fixture, so the fixture must already exist here.
    _bodyModel->ApplyLinearImpulse(startImpulse, _bodyModel->GetWorldCenter(), true);
}

void GhostBullet::kill() {
    if (_bodyModel && _world) {
        _world->DestroyBody(_bodyModel);
        // Destroying a body leaves its proxy's slot in the broad-phase move buffer, which only a step
        // empties; the ghost world is never stepped for real, so a step of zero time keeps the buffer
        // from growing with every preview. Nothing moves and no contact is reported in it.
        _world->Step(0, 0, 0);
    }
    // Clearing the pointer makes a second kill(), such as the destructor's, do nothing.
    _bodyModel = nullptr;
    _fix = nullptr;
}

} // namespace game
