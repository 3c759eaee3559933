/*
 * Runs a shell from launch to removal. create() builds the body, sprite and trace and gives the
 * launch push; processStep() then copies the body's position to the sprite and acts on the marks
 * left on the shell, so marking only sets flags and the outcome follows here. An exploding shell
 * shows its effect, pushes nearby bodies and later dies through kill(). kill() and retire() are
 * the two ways out, each shuts out the other, and only kill() reports the shell as destroyed.
 */
#include "game/gamePlay/core/bullets/Bullet.hpp"

#include "game/gamePlay/core/Battlefield.hpp"
#include "game/gamePlay/core/ContactReports.hpp"
#include "game/gamePlay/core/GameWorld.hpp"
#include "game/gamePlay/core/QuickPhys.hpp"
#include "game/gamePlay/core/bullets/BulletLaunch.hpp"
#include "game/gamePlay/events/GamePlayEvent.hpp"
#include "game/gamePlay/mvc/model/GamePlayModel.hpp"
#include "game/gamePlay/utils/ExplosionFactory.hpp"
#include "game/gamePlay/utils/ShapeBaseController.hpp"
#include "game/gamePlay/utils/WorldData.hpp"
#include "game/mvc/data/GameplayVals.hpp"
#include "game/mvc/data/levels/LevelsDataProvider.hpp"
#include "game/mvc/sounds/Sounds.hpp"
#include "platform/assets/AssetManager.hpp"
#include "platform/core/Juggler.hpp"
#include "platform/core/ResetRegistry.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace game {

namespace {
std::shared_ptr<platform::Texture> pictureOf(const std::string& name) {
    auto& assets = platform::AssetManager::instance();
    if (assets.hasTexture(name)) return assets.getTexture(name);
    return platform::Texture::fromColor(20, 20, 0xFF404040);
}
// Indexed by ammoType, so the order must follow PIERCING, EXPLOSIVE, NUKE, BOUNCER.
const char* PICTURES[] = {"Piercing", "Explosive", "Nuclear", "Bouncer"};
} // namespace

const std::vector<std::string>& Bullet::explosionSounds() {
    static const std::vector<std::string> sounds = {Sounds::EXPLOSION1_SOUND, Sounds::EXPLOSION2_SOUND,
                                                    Sounds::SFX_ATOM_BOMB_DESTROY, Sounds::EXPLOSION1_SOUND};
    return sounds;
}

Bullet::Bullet(ShellClass shellClass, double power, double angle, double barrelLength, const platform::Point& barrelPivot,
               std::int32_t kind, bool gravitated_)
    : _class(shellClass), _angle(angle), _barrelLength(barrelLength), _pivot(barrelPivot) {
    ammoType = kind;
    this->power = power;
    gravitated = gravitated_;
}

Bullet::~Bullet() = default;

std::weak_ptr<Bullet> Bullet::weakSelf() {
    return std::static_pointer_cast<Bullet>(shared_from_this());
}

void Bullet::create(const Battlefield& field, bool launch) {
    _field = &field;
    GamePlayModel& model = field.mission;
    // Without a game world the shell stays without a body, which callers can tell from a null
    // bodyModel().
    if (!model.gameWorld()) return;
    auto world = model.gameWorld();
    _world = world;
    // processStep() compares this with the world's current attempt and ignores the shell once they
    // differ.
    _attempt = world->attempt();

    // 1. A start, restart or end of the level retires the shell (the level's own listeners, which
    // may be the world's, come first).
    std::weak_ptr<Bullet> weak = weakSelf();
    for (const std::string* type :
         {&GamePlayEvent::GAME_PLAY_RESET, &GamePlayEvent::GAME_PLAY_START, &GamePlayEvent::GAME_PLAY_END}) {
        // A strong capture would keep the shell alive through a listener whose subscription the
        // shell itself owns.
        _subscriptions.push_back(model.addEventListener(*type, [weak](platform::Event&) {
            if (auto self = weak.lock()) self->retire();
        }));
    }
    // 2.-3. Power, density and the launch impulse's magnitude.
    _density = GameplayVals::BULLET_MASS;
    if (ammoType == BOUNCER) {
        // A bouncer's impulse is worked out from 1.5 times the power and a third of BULLET_MASS,
        // while its fixture below gets twice that density, two thirds of BULLET_MASS.
        power *= 1.5;
        _density = GameplayVals::BULLET_MASS / 3;
    }
    _normalizedPower = GameplayVals::NORMALIZE_POWER(power, _density);
    // 4. Start point.
    const platform::Point start = BulletLaunch::startPoint(_pivot, _barrelLength, _angle);
    // 5. The trace batch goes on the trajectory layer.
    _traceBatch = platform::QuadBatch::make();
    _tracePicture = platform::Image::make(pictureOf("trace"));
    if (field.tracesLayer) field.tracesLayer->addChild(_traceBatch);
    // 6.-9. Body and fixture.
    PhysOptions options;
    options.density = float(ammoType == BOUNCER ? 2 * _density : _density);
    options.friction = 0;
    options.restitution = ammoType == BOUNCER ? 1.0f : 0.1f;
    options.filterGroupIndex = std::int16_t(GameplayVals::BULLET_INDEX);
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position.Set(float(start.x / world->physicsScale()), float(start.y / world->physicsScale()));
    // Box2D then checks a fast shell's whole path against other dynamic bodies too, so it does not
    // jump through them in one step.
    def.bullet = true;
    def.allowSleep = true;
    def.awake = true;
    _bodyModel = world->gamePhxWorld()->CreateBody(&def);
    // A 20 px circle whose square starts at (-10, -10) is centred on the body origin, so the
    // sprite, the body position and the centre of mass coincide.
    FixtureDefinition fixture = QuickPhys::circle(20, options, -10, -10);
    _fix = _bodyModel->CreateFixture(&fixture.get());
    ContactReports::set(_fix, true, false, false, false);
    PhysBodyOwner::attach(_bodyModel, static_cast<PhysBodyOwner*>(this));
    world->retain(std::static_pointer_cast<Bullet>(shared_from_this()));
    // 10. Wind.
    const auto& level = model.currentLevelVO();
    // Wind 3 gives -6 for direction 0 and 6 for any other direction; gameStep() applies a tenth of
    // that, 0.6, as a sideways impulse per step.
    if (level) {
        // Doubled in a wider type: any 32-bit wind gives a factor held in 32 bits.
        const std::int64_t factor = std::int64_t(level->wind) * (level->windDirection == 0 ? -2 : 2);
        _windFactor = std::int32_t(std::clamp<std::int64_t>(factor, INT32_MIN, INT32_MAX));
    }
    // 11. Sprite and picture.
    setPosition(start.x, start.y);
    setRotation(float(QuickPhys::degreesToRadians(_angle)));
    _picture = platform::Image::make(pictureOf(PICTURES[ammoType >= 0 && ammoType < 4 ? ammoType : 0]));
    if (!_picture->texture()->pivot()) _picture->setPivot(_picture->width() / 2, _picture->height() / 2);
    addChild(_picture);
    // 12. Launch.
    if (launch) {
        const bool leftToRight = !level || LevelsDataProvider::isTankLeftToRight(*level);
        _bodyModel->ApplyLinearImpulse(BulletLaunch::impulse(_normalizedPower, _angle, leftToRight),
                                       _bodyModel->GetWorldCenter(), true);
    }
    // 13. On the game elements layer.
    if (field.elementsLayer) field.elementsLayer->addChild(shared_from_this());
}

void Bullet::processStep(GameWorld& world) {
    // A retired shell keeps its _bodyModel pointer, so the flags and the attempt are tested before
    // the body is read.
    if (_retired || _ended || !_bodyModel || world.attempt() != _attempt) return;
    const b2Vec2 p = _bodyModel->GetPosition();
    setPosition(float(p.x * world.physicsScale()), float(p.y * world.physicsScale()));
    gameStep();
    if (isMarked) {
        std::weak_ptr<GameWorld> weakWorld = world.weak_from_this();
        // The call holds the world, not the shell, because hit() below may end the shell before
        // the two steps have passed.
        platform::Juggler::main().delayCall(
            [weakWorld] {
                if (auto w = weakWorld.lock()) ShapeBaseController::activateContactEndReport(w->gamePhxWorld()->GetBodyList());
            },
            2 * GameplayVals::WORLD_STEP, platform::CallOptions(weakWorld, world.levelCallGroup()));
        hit();
    }
    // Several marks may be set at once: the first to reach kill() ends the shell and later ones
    // change nothing.
    if (isMarkedHitWall) destroyHitWall();
    if (isMarkedDestroy) destroyAtOnce();
    // The body is tested again because the steps above may have destroyed it.
    if (bouncer_hit && _bodyModel && !_ended) world.activateWorld(_bodyModel);
}

void Bullet::gameStep() {
    if (!_bodyModel) return;
    // Trace: the first dot at the second step, then one every 100 px.
    const platform::Point current(x(), y());
    if (_lastTrace.x == 0) {
        _lastTrace = current;
    } else {
        // A zero threshold makes the second step leave a dot whatever the distance; later dots
        // need 100 px in a straight line from the last one.
        const double threshold = _firstTrace ? 0 : 100;
        if (std::hypot(current.x - _lastTrace.x, current.y - _lastTrace.y) >= threshold) {
            _tracePicture->setColor(traceColor);
            _tracePicture->setPosition(current.x, current.y);
            _traceBatch->addImage(*_tracePicture);
            _lastTrace = current;
            _firstTrace = false;
        }
    }
    const b2Vec2 v = _bodyModel->GetLinearVelocity();
    setRotation(std::atan2(v.y, v.x));
    // Wind acts only beyond x = 600 px and stops once the shell is marked. It is an impulse per
    // step, so the drift builds up with the time spent there.
    if (!isMarked && !isMarkedDestroy && !isMarkedHitWall && ammoType != BOUNCER && _windFactor != 0 && x() > 600)
        _bodyModel->ApplyLinearImpulse(b2Vec2(float(_windFactor / 10.0), 0), _bodyModel->GetWorldCenter(), true);
    // An upward force equal to the weight cancels gravity, provided the world's gravity equals
    // GRAVITY. It is repeated each step because Box2D clears forces after stepping.
    if (!gravitated)
        _bodyModel->ApplyForce(b2Vec2(0, float(-GameplayVals::GRAVITY * _bodyModel->GetMass())),
                               _bodyModel->GetWorldCenter(), true);
}

// Only records the hit: Box2D does not allow bodies to be destroyed while it steps, so hit() does
// the work from processStep().
void Bullet::markHit(double group, std::int32_t obstacleType) {
    _groupIndex = group;
    _obstacleType = obstacleType;
    isMarked = true;
    if (ammoType != BOUNCER) setVisible(false);
}

void Bullet::markDestroy(double group) {
    _groupIndex = group;
    isMarkedDestroy = true;
}

void Bullet::doBounce(double group) {
    if (isBouncer()) bounce(group);
}

// Clearing isMarked keeps the shell off the hit path, so it vanishes through destroyAtOnce(). If
// TOTAL_BOUNCER_HITS were 3, the first two bounces outside the walls group would only play the
// sound and the third would end the shell.
void Bullet::bounce(double group) {
    ++_bounces;
    if (observer) observer("bounce", *this);
    if (group == GameplayVals::WALLS_INDEX) {
        isMarked = false;
        markDestroy(group);
    } else if (_bounces >= GameplayVals::TOTAL_BOUNCER_HITS) {
        isMarked = false;
        markDestroy(group);
    } else {
        Sounds::play(Sounds::BOUNCE_SOUND);
    }
}

void Bullet::hit() { doHit(_groupIndex, _obstacleType); }

// Walls end the shell without a blast. Otherwise the mark is cleared first, so the next pass does
// not explode the shell again while its delayed steps are pending.
void Bullet::doHit(double group, std::int32_t obstacleType) {
    if (!isMarked) return;
    if (group == GameplayVals::WALLS_INDEX) {
        destroy(group);
        return;
    }
    isMarked = false;
    explode();
}

// The point and centre are taken now, so a delayed blast stays where the hit happened even if the
// shell moves on. Piercing pushes at once and dies 0.1 s later, high explosive pushes and dies
// after two world steps, and a nuke does both in its effect's callback. Piercing and nuke freeze
// the world first and thaw it after killing the shell.
void Bullet::explode() {
    if (ammoType == BOUNCER || !_bodyModel) return;
    auto world = _world.lock();
    if (!world) return;
    const platform::Point point(x(), y());
    const b2Vec2 centre = _bodyModel->GetWorldCenter();
    if (observer) observer("explosion", *this);
    std::weak_ptr<Bullet> weak = weakSelf();
    const platform::CallOptions options(weak, world->levelCallGroup());
    auto& juggler = platform::Juggler::main();
    if (ammoType == PIERCING) {
        world->freezeWorld();
        ExplosionFactory::piercing(point);
        physExplosion(centre, WorldData::PIERCING_RADIUS, WorldData::PIERCING_FORCE);
        juggler.delayCall(
            [weak] {
                auto self = weak.lock();
                if (!self) return;
                self->killBullet();
                if (auto w = self->_world.lock()) w->thawWorld();
            },
            0.1, options);
    } else if (ammoType == EXPLOSIVE) {
        ExplosionFactory::highExplosive(point);
        juggler.delayCall(
            [weak, centre] {
                auto self = weak.lock();
                if (!self || self->_retired) return;
                self->physExplosion(centre, WorldData::HE_RADIUS, WorldData::HE_FORCE);
                self->killBullet();
            },
            2 * GameplayVals::WORLD_STEP, options);
    } else if (ammoType == NUKE) {
        world->freezeWorld();
        ExplosionFactory::nuke(world, point, [weak, centre] {
            auto self = weak.lock();
            if (!self || self->_retired) return;
            self->physExplosion(centre, WorldData::NUKE_RADIUS, WorldData::NUKE_FORCE);
            self->killBullet();
            if (auto w = self->_world.lock()) w->thawWorld();
        });
    }
}

// The impulse is the offset times k, so it grows with distance up to R and is not given beyond it.
// With radius 100 and force 2, R is about 3.33 and k is 0.9 * 2 * 0.5 = 0.9, so a body 2 units
// away gets 1.8.
void Bullet::physExplosion(const b2Vec2& centre, double radius, double force) {
    auto world = _world.lock();
    if (!world || _retired) return;
    if (observer) observer("push", *this);
    const double R = radius / 30.0 * 1.0001;
    const double k = (radius - 10) / radius * force * 0.5;
    for (b2Body* body = world->gamePhxWorld()->GetBodyList(); body; body = body->GetNext()) {
        PhysBodyOwner* owner = PhysBodyOwner::of(body);
        // Explosive shells are skipped, so the shells of a split do not push one another.
        if (owner && owner->bodyOwnerKind() == SHELL && static_cast<Bullet*>(owner)->isExplosive()) continue;
        const b2Vec2 offset = body->GetPosition() - centre;
        const double d = offset.Length();
        if (d < R) {
            body->ApplyLinearImpulse(b2Vec2(float(offset.x * k), float(offset.y * k)), body->GetWorldCenter(), true);
        } else if (!isNuke() && d < 1.5 * R) {
            // From R up to 1.5 R bodies are only woken, not pushed; a nuke skips even this.
            body->SetAwake(true);
        }
    }
}

void Bullet::destroyHitWall() {
    if (!isMarkedHitWall) return;
    _groupIndex = GameplayVals::WALLS_INDEX;
    killBullet();
}

// The group given to markDestroy() is replaced by the walls group, so kill() plays no explosion
// sound and reports the walls group.
void Bullet::destroyAtOnce() {
    if (!isMarkedDestroy) return;
    _groupIndex = GameplayVals::WALLS_INDEX;
    kill(GameplayVals::WALLS_INDEX);
}

void Bullet::destroy(double group) {
    _groupIndex = group;
    kill(group);
}

void Bullet::killBullet() { kill(_groupIndex); }

// _ended is set before the rest, so if the final report leads to retire() or another kill(), those
// return at once. The report comes last, when the body and sprite are already gone.
void Bullet::kill(double group) {
    if (_ended || _retired) return;
    _ended = true;
    if (group != GameplayVals::WALLS_INDEX) Sounds::play(explosionSounds()[size_t(ammoType >= 0 && ammoType < 4 ? ammoType : 0)]);
    auto world = _world.lock();
    // DestroyBody frees the fixture as well, so both pointers are cleared below.
    if (world && _bodyModel) world->gamePhxWorld()->DestroyBody(_bodyModel);
    _bodyModel = nullptr;
    _fix = nullptr;
    disposeBullet();
    if (_field) _field->mission.bulletDestroyed(group);
}

// Removes only what is displayed; the body is the caller's concern.
void Bullet::disposeBullet() {
    if (_field && _field->tracesLayer) _field->tracesLayer->removeChildren();
    removeFromParent();
    if (_picture) _picture->removeFromParent();
    dispose();
    if (_traceBatch) {
        _traceBatch->removeFromParent();
        _traceBatch->reset();
    }
}

// Leaves the body and its pointer as they are and sends no report, so code holding a shell should
// check retired() before using bodyModel().
void Bullet::retire() {
    if (_retired || _ended) return;
    _retired = true;
    disposeBullet();
}

namespace {
// Both values are static and outlive each shell, so a reset has to put them back.
const platform::ResetRegistry::Entry registered("Bullet", platform::ResetRegistry::GAME, [] {
    Bullet::observer = nullptr;
    Bullet::traceColor = Bullet::TRACE_COLOR;
});
} // namespace

} // namespace game
