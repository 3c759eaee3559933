/*
 * Steps one picture of debris through its motion, doing nothing once the clip has been released.
 */
#include "game/gamePlay/effects/ExplodeParticle.hpp"

#include "platform/display/DisplayObjectContainer.hpp"

#include <numbers>

namespace game {

ExplodeParticle::ExplodeParticle(std::shared_ptr<platform::DisplayObject> clip,
                                 platform::DisplayObjectContainer& container, double x, double y)
    : _clip(std::move(clip)) {
    if (!_clip) return;
    _clip->setPosition(float(x), float(y));
    container.addChild(_clip);
}

void ExplodeParticle::update() {
    if (!_clip) return;
    // The move uses the speed from before drag and gravity: with yVel -30, drag 0.97 and gravity 1
    // the clip rises 30 px, then 28.1.
    _clip->setPosition(float(_clip->x() + xVel), float(_clip->y() + yVel));
    xVel *= drag;
    yVel *= drag;
    _clip->setScale(float(_clip->scaleY() * shrink));
    yVel += gravity;
    _clip->setRotation(float(_clip->rotation() + spin * std::numbers::pi / 180.0));
}

void ExplodeParticle::destroy() {
    if (_clip) _clip->setVisible(false);
}

} // namespace game
