/*
 * Carries a bunker element from construction to removal. The constructor sets up the container,
 * energy, score totals and body, a subclass adds fixtures, and finishConstruction() ends the
 * setup. Damage either lowers the energy through removeEnergy() or goes through hit() to a
 * scheduled destroy(); delayedDestroy() and destroyNow() are the two ends. Both pay the remaining
 * points, switch the body off through the world's queue and set _destroyed, so whichever comes
 * second does nothing. The battlefield is held by plain pointer and must outlive the shape.
 */
#include "game/gamePlay/core/shapes/ShapeBase.hpp"

#include "game/gamePlay/core/Battlefield.hpp"
#include "game/gamePlay/core/ContactReports.hpp"
#include "game/gamePlay/core/GameWorld.hpp"
#include "game/gamePlay/effects/CoinJumpEffect.hpp"
#include "game/gamePlay/effects/ComboManager.hpp"
#include "game/gamePlay/effects/ElementDestructionEffect.hpp"
#include "game/gamePlay/mvc/model/GamePlayElementsModel.hpp"
#include "game/gamePlay/mvc/model/GamePlayModel.hpp"
#include "game/gamePlay/mvc/model/levels/LevelsModel.hpp"
#include "game/gamePlay/utils/ElementsUtils.hpp"
#include "game/gamePlay/utils/ScoreSystemFactory.hpp"
#include "game/gamePlay/utils/ShapeBaseController.hpp"
#include "game/gamePlay/utils/WorldData.hpp"
#include "game/mvc/data/GameplayVals.hpp"
#include "game/mvc/sounds/SoundsPlayer.hpp"
#include "platform/core/Juggler.hpp"
#include "platform/core/TimeSource.hpp"

#include <algorithm>
#include <cmath>

namespace game {

// Widens to 64 bits before taking the absolute value, so the lowest 32-bit id does not overflow. 0
// has one digit, and -1203 has four.
int ShapeBase::digits(std::int32_t itemID) {
    std::int64_t v = std::llabs(std::int64_t(itemID));
    int n = 1;
    while (v >= 10) {
        v /= 10;
        ++n;
    }
    return n;
}

// 7 is a BLOCK, 120 a BASE, 1203 a SOLDIER and 12003 a FLAG; a two-digit id such as 42 falls to
// OTHER.
ShapeBase::ElementKind ShapeBase::kindOf(std::int32_t itemID) {
    switch (digits(itemID)) {
        case 1: return BLOCK;
        case 3: return BASE;
        case 4: return SOLDIER;
        case 5: return FLAG;
        default: return OTHER;
    }
}

ShapeBase::ShapeBase(const Battlefield& field, std::shared_ptr<MaterialBase> material, const vo::ElementVO& record,
                     std::shared_ptr<platform::MovieClip> picture, b2BodyType bodyType)
    : _field(&field),
      _material(std::move(material)),
      _elementVO(record),
      _picture(std::move(picture)),
      _bodyContainer(platform::Sprite::make()) {
    _bodyContainer->setTouchable(false);
    double x = record.xPos;
    const double y = record.yPos;
    const auto& level = _field->mission.currentLevelVO();
    // The shift goes into x, which both the container and the body use below, so picture and body
    // stay together. The stored record keeps the unshifted position.
    if (kind() == FLAG && level && level->windDirection == 0) x += 10;
    _bodyContainer->setPosition(float(x), float(y));
    _bodyContainer->setRotation(float(QuickPhys::degreesToRadians(record.rot)));

    if (_material) _material->setBody(_bodyContainer);
    _pointsArr = ScoreSystemFactory::getDestroyPoints(record.material, record.itemID);
    if (_picture) {
        // Puts the picture's centre on the container's origin, which is also the body's position,
        // so both turn about the same point.
        _picture->setX(-_picture->width() / 2);
        _picture->setY(-_picture->height() / 2);
        _bodyContainer->addChild(_picture);
    }
    if (kind() == SOLDIER) {
        const auto table = WorldData::getSoldiersRankEnergy();
        // A material outside the table gives energy 0 instead of reading past its end.
        energy = record.material >= 0 && size_t(record.material) < table.size() ? table[size_t(record.material)] : 0;
    } else {
        const auto table = WorldData::getShapesMaterialsEnergy();
        energy = record.material >= 0 && size_t(record.material) < table.size() ? table[size_t(record.material)] : 0;
    }
    // Each constructed element raises the level's maximum score, whether or not it is ever
    // destroyed.
    _field->levels.addMaxScore(ScoreSystemFactory::getMaxScorePoints(record.material, record.itemID));
    ShapeBaseController::addMaxComboPoints(_field->levels, record);

    const auto& world = _field->mission.gameWorld();
    // Remembers which attempt the element was built for; current() compares it later.
    _attempt = world->attempt();
    b2BodyDef def;
    def.type = bodyType;
    def.position.Set(float(x / GameplayVals::PHYSICAL_SCALE), float(y / GameplayVals::PHYSICAL_SCALE));
    def.angle = float(QuickPhys::degreesToRadians(record.rot));
    _bodyModel = world->gamePhxWorld()->CreateBody(&def);
    PhysBodyOwner::attach(_bodyModel, this);
    _field->elementsLayer->addChild(_bodyContainer);
}

ShapeBase::~ShapeBase() {
    // A body still in the world must not point at a gone element.
    if (_bodyModel) PhysBodyOwner::attach(_bodyModel, nullptr);
}

// Separate from the constructor because a virtual call made there would not reach the subclass's
// shapeAdded(). The reference frame is read after that hook, so a frame chosen in it counts as the
// undamaged one.
void ShapeBase::finishConstruction() {
    shapeAdded();
    if (_picture) _referenceFrame = _picture->currentFrame();
}

void ShapeBase::addToWorld(b2BodyType bodyType) {
    if (_bodyModel) _bodyModel->SetType(bodyType);
}

// The body must exist already. Several fixtures may be added one after another, and the body is
// left asleep after each, so the bunker stands still until something wakes it.
void ShapeBase::addFixture(FixtureDefinition definition) {
    if (!_bodyModel) return;
    b2Fixture* fixture = _bodyModel->CreateFixture(&definition.get());
    ContactReports::set(fixture, true, false, false, false);
    // A kinematic body ignores gravity and forces, so such an element hangs in place until
    // markDestroy() makes it dynamic.
    if (_elementVO.gravity == 1 && _bodyModel->GetType() == b2_dynamicBody) _bodyModel->SetType(b2_kinematicBody);
    _bodyModel->SetSleepingAllowed(true);
    // Comes after SetType, which wakes the body.
    _bodyModel->SetAwake(false);
}

// Turns a centre in blocks into the corner offset in pixels that QuickPhys takes. A 1 by 1 box at
// (-0.5, 1) is 30 px wide with its corner at (-30, 15).
FixtureDefinition ShapeBase::createBoxFixture(double width, double height, double x, double y) const {
    const double b = 30;  // BLOCK_WIDTH_HEIGHT
    return QuickPhys::box(width * b, height * b, x * b - width * b / 2, y * b - height * b / 2, 0,
                          _material ? _material->polyOptions() : PhysOptions{});
}

FixtureDefinition ShapeBase::createCircleFixture(double diameter, double x, double y) const {
    const double b = 30;
    return QuickPhys::circle(diameter * b, _material ? _material->polyOptions() : PhysOptions{},
                             x * b - diameter * b / 2, y * b - diameter * b / 2);
}

// False once the world has released the body or moved on to another attempt, which stops late
// calls from paying into the new one.
bool ShapeBase::current() const {
    const auto& world = _field->mission.gameWorld();
    return _bodyModel && world && world->attempt() == _attempt;
}

// Titan blocks, bases and flags lose nothing here. With energy 100, an amount of 30 leaves 70 and
// pays damage points; an amount of 100 leaves 0, pays none, and destroys the element only when
// destroyWhenEmpty is set.
void ShapeBase::removeEnergy(double amount, bool destroyWhenEmpty) {
    const ElementKind k = kind();
    if (_destroyed || (k == BLOCK && _elementVO.material == vo::ElementVO::TITAN) || k == BASE || k == FLAG) return;
    energy -= amount;
    // The marked amount counts as spent, so the same marks are not taken off twice.
    toRemoveEnergy = 0;
    if (energy <= 0) {
        energy = 0;
        if (destroyWhenEmpty) destroyAtOnce();
        return;
    }
    const int material = _elementVO.material;
    // Only the undamaged frame passes this test, so the picture and the impact sound change once
    // and later hits leave them alone.
    if (k == BLOCK && (material == vo::ElementVO::CONCERETE || material == vo::ElementVO::STEEL) && _picture &&
        _picture->currentFrame() == _referenceFrame) {
        _picture->setCurrentFrame(_referenceFrame + 1);
        const auto sounds = ElementsUtils::getImpactSounds();
        if (size_t(material - 1) < sounds.size() && sounds[size_t(material - 1)]) sounds[size_t(material - 1)]();
    }
    addDamagePoints();
}

void ShapeBase::addDamagePoints() {
    if (_destroyed) return;
    if (auto paid = ScoreSystemFactory::addDamagePoints(_field->mission, _elementVO.material, _elementVO.itemID)) {
        // What has been paid is remembered, so that destruction pays only the rest.
        _paidPoints += paid->first;
        _paidXP += paid->second;
    }
}

// With a destroy value of 100 points and 50 XP, of which 30 and 10 are already paid, this adds 70
// and 40.
void ShapeBase::addDestroyPoints() {
    _field->mission.addScore(_pointsArr.first - _paidPoints, _pointsArr.second - _paidXP);
}

void ShapeBase::markDestroy() {
    isMarkedDestroy = true;
    if (!_bodyModel) return;
    std::weak_ptr<ShapeBase> weak = weak_from_this();
    // Box2D does not allow a type change during a step, so it waits in the world's queue. The
    // shape may be gone or its body released by then, hence the weak pointer and the second check.
    _field->mission.gameWorld()->queueBodyChange([weak] {
        auto self = weak.lock();
        if (self && self->_bodyModel) self->_bodyModel->SetType(b2_dynamicBody);
    });
}

// Damage points are paid before the destruction is scheduled, so addDestroyPoints() can subtract
// them. A Titan block only drops its mark and stays.
void ShapeBase::hit() {
    if (_destroyed || kind() == BASE) return;
    if (kind() == BLOCK && _elementVO.material == vo::ElementVO::TITAN) {
        isMarked = false;
        return;
    }
    addDamagePoints();
    destroy(0);
}

void ShapeBase::destroy(double delay) {
    if (_destroyed || !current()) return;
    std::weak_ptr<ShapeBase> weak = weak_from_this();
    const double seconds = GameplayVals::WORLD_STEP * 10 * delay;
    // The world asks again every step until the element goes: a call already pending that runs no
    // later does it.
    auto& juggler = platform::Juggler::main();
    // The due time is kept in whole ticks on the juggler's clock, and a negative delay counts as
    // none.
    const std::int64_t due = platform::TimeSource::ticksFromSeconds(juggler.elapsedTime()) +
                             std::max<std::int64_t>(0, platform::TimeSource::ticksFromSeconds(seconds));
    // With a call pending for tick 500, a request for tick 600 is dropped, while one for tick 400
    // goes on to schedule.
    if (_destroyCall.pending() && _destroyDue <= due) return;
    _destroyDue = due;
    _destroyCall = juggler.delayCall(
        [weak, delay] {
            if (auto self = weak.lock()) {
                (void)delay;
                self->delayedDestroy();
            }
        },
        seconds, platform::CallOptions(weak, _field->mission.gameWorld()->levelCallGroup()));
}

// The scheduled end. The container stays in its layer and is only made transparent, unlike in
// destroyNow().
void ShapeBase::delayedDestroy() {
    // A call left over from an earlier attempt at the level does nothing.
    if (!_material || !_material->body() || _destroyed || !current()) return;
    const bool soldier = kind() == SOLDIER;
    if (soldier) _field->mission.zombieKilled(_elementVO.material);
    else {
        const auto sounds = ElementsUtils::getDestroySounds();
        if (size_t(_elementVO.material) < sounds.size() && sounds[size_t(_elementVO.material)])
            sounds[size_t(_elementVO.material)]();
    }
    auto& registry = _field->elements;
    if (auto record = registry.getElementByBody(_bodyContainer.get())) {
        // Effects run only for an element still in the registry; the points below are paid either
        // way.
        registry.removeElement(record);
        destructionEffects(_bodyContainer->x(), _bodyContainer->y(), 0);
    }
    addDestroyPoints();
    takeOutOfSimulation();
    _bodyContainer->setAlpha(0);
    _destroyed = true;
}

// The immediate end. A scheduled call still pending afterwards finds _destroyed set and returns.
void ShapeBase::destroyNow(bool hitWall) {
    if (_destroyed || !_material || !_material->body() || !current()) return;
    // A wall hit gives no destroy sound and no effects, but a soldier still counts as killed and
    // the points are still paid.
    const bool wallMark = hitWall || isMarkedHitWall;
    if (kind() == SOLDIER) _field->mission.zombieKilled(_elementVO.material);
    else if (!wallMark) {
        const auto sounds = ElementsUtils::getDestroySounds();
        if (size_t(_elementVO.material) < sounds.size() && sounds[size_t(_elementVO.material)])
            sounds[size_t(_elementVO.material)]();
    }
    auto& registry = _field->elements;
    if (auto record = registry.getElementByBody(_bodyContainer.get())) {
        if (auto* parent = _bodyContainer->parent()) parent->removeChild(_bodyContainer);
        registry.removeElement(record);
        if (!wallMark) destructionEffects(_bodyContainer->x(), _bodyContainer->y(), 0);
    }
    takeOutOfSimulation();
    _bodyContainer->setAlpha(0);
    addDestroyPoints();
    _destroyed = true;
}

// Keeps the body in the world but disabled, so pointers to it stay valid until the world empties
// itself. The queued change holds the bare body and not the shape, so it takes effect even if the
// shape goes first; the queue must run before the body is destroyed.
void ShapeBase::takeOutOfSimulation() {
    if (!_bodyModel) return;
    b2Body* body = _bodyModel;
    _field->mission.gameWorld()->queueBodyChange([body] {
        for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
            b2Filter filter = f->GetFilterData();
            filter.groupIndex = std::int16_t(GameplayVals::PASSIVE_INDEX);
            f->SetFilterData(filter);
        }
        body->SetAwake(false);
        body->SetEnabled(false);
    });
}

void ShapeBase::destructionEffects(double x, double y, double delay) {
    // The combo count first, then the soul, the coins and last the dust and debris.
    ComboManager::instance().hit();
    const bool soldier = kind() == SOLDIER;
    auto layer = _field->elementsLayer;
    if (soldier) {
        if (layer) SoldierDeathEffect::soul(x, y, _elementVO.material, *layer);
        SoundsPlayer::playSoldierDeath();
    }
    // The coins need no elements layer here, unlike the soul and the debris.
    CoinJumpEffect::start(x, y, _elementVO.material, soldier, delay);
    if (layer) ElementDestructionEffect::explode(x, y, _field->particles, _elementVO.material, soldier, *layer);
}

// Only forgets the body, which the world has already disposed of. With the pointer null, current()
// is false, so a pending destruction does nothing and the destructor leaves the body alone.
void ShapeBase::releaseBody() {
    _bodyModel = nullptr;
    if (auto* parent = _bodyContainer->parent()) parent->removeChild(_bodyContainer);
}

} // namespace game
