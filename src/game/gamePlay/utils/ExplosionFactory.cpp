/*
 * Plays the explosion clips and drains energy from the blocks and soldiers near a blast. init
 * comes first: it builds the clips, puts them on the battlefield's collections layer and adds them
 * to the main juggler, which advances them. Each kind of explosion then places its clip and passes
 * its own radius and amount to reduceEnergyInRange, at once for piercing and high explosive shells
 * and after a delay for the nuke. All state is static, so there is one set of clips for the whole
 * process.
 */
#include "game/gamePlay/utils/ExplosionFactory.hpp"

#include "game/gamePlay/core/Battlefield.hpp"
#include "game/gamePlay/core/GameWorld.hpp"
#include "game/gamePlay/core/shapes/ShapeBase.hpp"
#include "game/gamePlay/mvc/model/GamePlayElementsModel.hpp"
#include "game/gamePlay/utils/WorldData.hpp"
#include "game/gamePlay/utils/Zoomer.hpp"
#include "platform/assets/AssetManager.hpp"
#include "platform/core/Event.hpp"
#include "platform/core/Juggler.hpp"
#include "platform/core/ResetRegistry.hpp"

#include <cmath>

namespace game {

namespace {
// Gives a hidden clip stopped on its first frame, or nullptr when the family has no textures. Code
// that uses the clips therefore has to test for a missing one.
std::shared_ptr<platform::MovieClip> makeClip(const std::string& family, float fps) {
    auto& assets = platform::AssetManager::instance();
    auto frames = assets.getTextures(family);
    if (frames.empty()) return nullptr;
    auto clip = platform::MovieClip::make(frames, fps);
    clip->setName(family);
    clip->setLoop(false);
    clip->setVisible(false);
    clip->gotoAndStop(0);
    return clip;
}
const platform::ResetRegistry::Entry registered("ExplosionFactory", platform::ResetRegistry::GAME,
                                                 [] { ExplosionFactory::reset(); });

} // namespace

void ExplosionFactory::reset() {
    _field.reset();
    _camera.reset();
    _ends.clear();
    _piercing.reset();
    _high.clear();
    _nuke.reset();
    _shakes = 0;
}

void ExplosionFactory::init(const std::shared_ptr<const Battlefield>& field, std::weak_ptr<Zoomer> camera) {
    _field = field;
    _camera = std::move(camera);
    // The listeners of an earlier battle's clips are dropped before those clips are replaced.
    _ends.clear();
    _piercing = makeClip("PiercingExplosion", PIERCING_FPS);
    _high.clear();
    for (int i = 0; i < 3; ++i)
        if (auto clip = makeClip("HighExplosion", HIGH_EXPLOSIVE_FPS)) _high.push_back(clip);
    _nuke = makeClip("MiniNuke", NUKE_FPS);
    _shakes = 0;
    auto& juggler = platform::Juggler::main();
    for (auto* clip : {&_piercing, &_nuke})
        if (*clip) {
            field->collectionsLayer->addChild(*clip);
            juggler.add(*clip);
        }
    for (auto& clip : _high) {
        field->collectionsLayer->addChild(clip);
        juggler.add(clip);
        // The listener holds its clip weakly, so it does not keep alive the clip it is attached
        // to.
        std::weak_ptr<platform::MovieClip> weak = clip;
        // At the end of its sequence an explosive clip is hidden and set back to its first frame.
        _ends.push_back(clip->addEventListener("complete", [weak](platform::Event&) {
            if (auto c = weak.lock()) idle(c, 0);
        }));
    }
}

void ExplosionFactory::idle(const std::shared_ptr<platform::MovieClip>& clip, int frame) {
    clip->setVisible(false);
    clip->gotoAndStop(frame);
}

// A clip that has lost its parent is put back on the layer first. This only places and reveals the
// clip; starting it is left to the caller.
void ExplosionFactory::show(const std::shared_ptr<platform::MovieClip>& clip, const platform::Point& point) {
    if (auto field = _field.lock(); field && !clip->parent()) field->collectionsLayer->addChild(clip);
    clip->setVisible(true);
    clip->setPosition(point.x, point.y);
}

// The count goes up even when there is no camera or battlefield left to shake.
void ExplosionFactory::shake() {
    ++_shakes;
    if (auto camera = _camera.lock(); camera && !_field.expired()) camera->explosionShake(1);
}

// The test stands before every effect, so a hit during a running piercing explosion causes no
// shake either. A missing clip cancels the energy loss too.
void ExplosionFactory::piercing(const platform::Point& point) {
    if (!_piercing || _piercing->playing()) return;
    if (auto field = _field.lock(); field && !_piercing->parent()) field->collectionsLayer->addChild(_piercing);
    _piercing->gotoAndStop(0);
    shake();
    show(_piercing, point);
    _piercing->play();
    reduceEnergyInRange(WorldData::PIERCING_REDUCE_ENERGY_RAD, WorldData::PIERCING_REDUCE_ENERGY, point);
}

// Takes the first clip that is not playing, so as many blasts can overlap as there are clips. When
// the loop finds none, it ends without any effect.
void ExplosionFactory::highExplosive(const platform::Point& point) {
    for (auto& clip : _high) {
        if (clip->playing()) continue;
        reduceEnergyInRange(WorldData::HE_REDUCE_ENERGY_RAD, WorldData::HE_REDUCE_ENERGY, point);
        show(clip, point);
        clip->gotoAndPlay(0);
        shake();
        return;
    }
}

// Unlike the other two, this does not look whether its clip is busy: a second nuke restarts it.
// The energy loss and `done` do not depend on the clip, but without a battlefield or world the
// method returns at once and `done` is not called.
void ExplosionFactory::nuke(const std::shared_ptr<GameWorld>& world, const platform::Point& point, std::function<void()> done) {
    if (_field.expired() || !world) return;
    if (_nuke) {
        _nuke->setLoop(false);
        show(_nuke, point);
        // The burst point of the frames.
        _nuke->setPivot(396.4f, 396.2f);
        _nuke->gotoAndPlay(0);
    }
    const platform::CallOptions options(std::weak_ptr<GameWorld>(world), world->levelCallGroup());
    auto& juggler = platform::Juggler::main();
    juggler.delayCall(
        [point] { reduceEnergyInRange(WorldData::NUKE_REDUCE_ENERGY_RAD, WorldData::NUKE_REDUCE_ENERGY, point); }, 0.8,
        options);
    // `_nuke` is read when the call fires, not when it is scheduled, as init or reset may have
    // changed it by then. Scheduling `done` from here ensures that it follows the hiding of the
    // clip.
    juggler.delayCall(
        [done, options] {
            if (_nuke) idle(_nuke, 0);
            if (done) platform::Juggler::main().delayCall(done, 0.1, options);
        },
        1.5, options);
}

void ExplosionFactory::reduceEnergyInRange(double radius, double amount, const platform::Point& point) {
    auto field = _field.lock();
    if (!field) return;
    // A copy: nothing leaves the registry here, but the loop must not depend on it.
    const auto records = field->elements.gamePlayElements();
    for (const auto& record : records) {
        if (!record || !record->physShape || !record->body) continue;
        const auto kind = ShapeBase::kindOf(record->elementVO.itemID);
        if (kind != ShapeBase::BLOCK && kind != ShapeBase::SOLDIER) continue;
        // Distance is measured to the body's position, not to its outline, and there is no
        // falloff: inside the radius the full amount is taken. With radius 100, a body 60 across
        // and 80 down is exactly 100 away and loses nothing.
        const double d = std::hypot(record->body->x() - point.x, record->body->y() - point.y);
        if (d < radius) record->physShape->removeEnergy(amount);
    }
}

} // namespace game
