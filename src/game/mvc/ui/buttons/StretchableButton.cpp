/*
 * Wraps a sprite as a hover-and-press button whose listeners and tweens all run through one
 * lifetime member. The sprite is held weakly, so whoever displays it decides how long it lives,
 * and a late tween finds nothing to act on. Rolling over raises and enlarges it, rolling out
 * restores it, and a click is passed to the tap handler if one was given.
 */
#include "game/mvc/ui/buttons/StretchableButton.hpp"

#include "game/mvc/sounds/SoundsPlayer.hpp"
#include "platform/core/Log.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/TouchEvent.hpp"

namespace game {

using platform::TouchEvent;
using platform::TouchPhase;

StretchableButton::StretchableButton(std::shared_ptr<platform::DisplayObject> sprite, Handler onTap,
                                     std::optional<platform::Point>, bool pressFeedback)
    : _img(sprite) {
    // Without a sprite the button is inert: no listener is attached and img() returns null.
    if (!sprite) return;
    sprite->setUseHandCursor(true);
    if (auto* container = dynamic_cast<platform::DisplayObjectContainer*>(sprite.get())) container->setTouchGroup(true);
    // The listeners live in this wrapper's lifetime, which ends with it, so they may reach it
    // through `this`.
    const std::weak_ptr<platform::DisplayObject> owner = sprite;
    _calls.on<platform::Event>(*sprite, TouchEvent::ROLL_OVER, owner, [this](platform::DisplayObject&, platform::Event&) {
        auto o = _img.lock();
        if (!o) return;
        // The last index is the top one: among five siblings the sprite moves to index 4.
        if (auto* parent = o->parent()) parent->setChildIndex(o, parent->numChildren() - 1);
        SoundsPlayer::playUIHover();
        platform::Log::info("StretchableButton over " + o->name());
        tween(0.1, "scaleX", 1.05);
        tween(0.1, "scaleY", 1.05);
    });
    _calls.on<platform::Event>(*sprite, TouchEvent::ROLL_OUT, owner, [this](platform::DisplayObject&, platform::Event&) {
        tween(0.1, "scaleX", 1);
        tween(0.1, "scaleY", 1);
        tween(0.1, "brightness", 1);
    });
    _calls.on<platform::Event>(*sprite, TouchEvent::TOUCH, owner, [this, pressFeedback](platform::DisplayObject&, platform::Event& e) {
        auto* touch = dynamic_cast<TouchEvent*>(&e);
        if (!touch) return;
        // With pressFeedback off a press neither sounds nor darkens, while release still tweens
        // brightness to 1.
        if (touch->phase() == TouchPhase::Began && pressFeedback) {
            SoundsPlayer::playClick();
            tween(0.4, "brightness", 0.4);
        } else if (touch->phase() == TouchPhase::Ended) {
            tween(0.1, "brightness", 1);
        }
    });
    if (onTap)
        _calls.on<platform::Event>(*sprite, TouchEvent::CLICK, owner,
                                   [onTap = std::move(onTap)](platform::DisplayObject&, platform::Event& e) { onTap(e); });
}

void StretchableButton::tween(double duration, const char* property, double value) {
    if (auto o = _img.lock()) _calls.tween(o, duration, {{property, value}});
}

} // namespace game
