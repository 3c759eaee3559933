/*
 * Shows the short-lived pictures of a destruction with pooled objects and hands them back when
 * their time is up. Dust and souls are driven by a tween whose completion returns them. Debris
 * runs on two clocks: updateParticles moves the pieces in the caller's list, while the main
 * juggler plays their frames and returns their clips. A piece's clip is therefore shared by its
 * particle and a delayed call, and the particle must let go before the clip returns to the pool.
 */
#include "game/gamePlay/effects/ElementDestructionEffect.hpp"

#include "game/gamePlay/GpuPool.hpp"
#include "game/gamePlay/effects/ExplodeParticle.hpp"
#include "platform/core/Juggler.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/Tweener.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/Sprite.hpp"

#include <cmath>
#include <numbers>
#include <string>

namespace game {

namespace {

// Soldiers are tested first, so their material value is never looked at. Null means no debris.
const char* debrisKind(int material, bool isSoldier) {
    if (isSoldier) return "Bones";
    switch (material) {
    case 0: return "Wood";
    case 1: return "Concrete";
    case 2: return "Steel";
    default: return nullptr;
    }
}

void dust(double x, double y, int material, platform::DisplayObjectContainer& layer) {
    auto cloud = GpuPool::getFrameClip("Cloud");
    if (!cloud) return;
    // A negative material falls back to frame 0.
    cloud->gotoAndPlay(std::max(0, material));
    cloud->alignPivotToCenter();
    cloud->setPosition(float(x), float(y));
    // A returned cloud still has scale 2 and its last turn, so both are reset before reuse.
    cloud->setScale(1);
    cloud->setRotation(0);
    cloud->setVisible(true);
    platform::Juggler::main().add(cloud);
    layer.addChild(cloud);
    // The turn is drawn in degrees and tweened in radians: 90 becomes about 1.57.
    const double turn = ElementDestructionEffect::randRange(50, 150) * std::numbers::pi / 180.0;
    std::weak_ptr<platform::MovieClip> weak = cloud;
    platform::Tweener::instance().to(cloud, ElementDestructionEffect::DUST_TIME, {{"rotation", turn}, {"scale", 2}},
                                     platform::TweenOptions().ease(platform::Easing::quadInOut).onComplete([weak] {
        auto c = weak.lock();
        if (!c) return;
        c->setVisible(false);
        platform::Juggler::main().remove(c.get());
        GpuPool::disposeFrameClip(c, "Cloud");
    }));
}

} // namespace

double ElementDestructionEffect::randRange(double min, double max) {
    return platform::Random::cosmetic().nextRange(min, max);
}

void ElementDestructionEffect::explode(double x, double y, Particles& particles, int material, bool isSoldier,
                                       platform::DisplayObjectContainer& layer) {
    dust(x, y, material, layer);
    const char* kind = debrisKind(material, isSoldier);
    if (!kind) return;
    const std::string name = kind;
    for (int i = 0; i < DEBRIS_PIECES; ++i) {
        auto clip = GpuPool::getFrameClip(name);
        // When the pool has no clip left, the explosion makes do with the pieces already thrown.
        if (!clip) return;
        const int frames = clip->numFrames();
        // The lower bound of 1 keeps the factor from going negative when a clip reports no frames.
        const int frame = int(std::floor(platform::Random::cosmetic().nextDouble() * double(std::max(1, frames) - 1)));
        clip->gotoAndPlay(frame);
        clip->alignPivotToCenter();
        clip->setPosition(float(x), float(y));
        clip->setScale(1);
        clip->setRotation(0);
        platform::Juggler::main().add(clip);
        layer.addChild(clip);
        clip->setVisible(true);
        auto particle = std::make_shared<ParticlePreExisting>(clip);
        particle->setVel(randRange(-30, 30), -30);
        particle->gravity = 1;
        particle->drag = 0.97;
        particle->spin = randRange(-20, 20);
        particle->shrink = 1;
        particles.push_back(particle);
        std::weak_ptr<ExplodeParticle> weakParticle = particle;
        platform::Juggler::main().delayCall(
            [clip, weakParticle, name] {
                // The particle may already have been dropped from the list, hence the weak
                // pointer. If it still exists it must release the clip first, or its next update
                // would move a picture that another explosion has taken.
                if (auto p = weakParticle.lock(); p && p->clip() == clip) p->release();
                clip->setVisible(false);
                platform::Juggler::main().remove(clip.get());
                GpuPool::disposeFrameClip(clip, name);
            },
            DEBRIS_LIFE);
    }
}

void ElementDestructionEffect::updateParticles(Particles& particles) {
    if (particles.size() > MAX_PARTICLES) {
        // New pieces are appended, so the oldest are in front: with 36 in the list the first 6 go.
        // destroy only hides them; the delayed call from explode still returns their clips.
        const auto drop = particles.size() - MAX_PARTICLES;
        for (std::size_t i = 0; i < drop; ++i) particles[i]->destroy();
        particles.erase(particles.begin(), particles.begin() + std::ptrdiff_t(drop));
    }
    for (const auto& particle : particles) particle->update();
}

void SoldierDeathEffect::soul(double x, double y, int /*rank*/, platform::DisplayObjectContainer& layer) {
    auto soul = GpuPool::getObject("Soul");
    if (!soul) return;
    soul->setPosition(float(x), float(y));
    soul->setScale(0.3f);
    soul->setAlpha(1);
    soul->setVisible(true);
    layer.addChild(soul);
    std::weak_ptr<platform::Sprite> weak = soul;
    // y grows downwards, so rising subtracts: a body at y 600 sends its soul to 350.
    platform::Tweener::instance().to(soul, RISE_TIME, {{"scale", 1}, {"y", y - RISE}},
                                     platform::TweenOptions().ease(platform::Easing::quadOut).onComplete([weak] {
        auto s = weak.lock();
        if (!s) return;
        // The soul leaves the layer before it goes back to the pool.
        s->removeFromParent();
        GpuPool::disposeObject(s, "Soul");
    }));
}

} // namespace game
