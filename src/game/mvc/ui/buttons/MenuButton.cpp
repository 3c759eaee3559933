/*
 * Wires pointer events of a wrapped object to tweens, sounds and the caller's handler. The
 * constructor records the rest scale and position, and the listeners compute each target from
 * those values, not from the current ones, so interrupted tweens do not add up.
 */
#include "game/mvc/ui/buttons/MenuButton.hpp"

#include "game/mvc/sounds/SoundsPlayer.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/TouchEvent.hpp"

namespace game {

using platform::TouchEvent;
using platform::TouchPhase;

MenuButton::MenuButton(std::shared_ptr<platform::DisplayObject> object, Handler onTap,
                       std::optional<platform::Point> mouseDownOffset, bool pressFeedback)
    : _container(object), _mouseDownOffset(mouseDownOffset) {
    // A null object gives an inert button with rest scale 1.
    if (!object) return;
    // The horizontal scale stands for both axes: at 0.8, hovering tweens both to 0.84.
    _oryginalScale = object->scaleX();
    _oryginalPosition = platform::Point{object->x(), object->y()};
    // The listeners live in this wrapper's lifetime, which ends with it, so they may reach it
    // through `this`.
    const std::weak_ptr<platform::DisplayObject> owner = object;
    _calls.on<platform::Event>(*object, TouchEvent::ROLL_OVER, owner, [this](platform::DisplayObject&, platform::Event&) {
        auto o = _container.lock();
        if (!o) return;
        // The last child is drawn on top, so the grown button is not covered by its neighbours.
        if (auto* parent = o->parent()) parent->setChildIndex(o, parent->numChildren() - 1);
        tweenScale(1.05 * _oryginalScale);
        SoundsPlayer::playUIHover();
    });
    _calls.on<platform::Event>(*object, TouchEvent::ROLL_OUT, owner, [this](platform::DisplayObject&, platform::Event&) {
        tweenScale(_oryginalScale);
        if (_mouseDownOffset) tweenPosition(_oryginalPosition.x, _oryginalPosition.y);
    });
    _calls.on<platform::Event>(*object, TouchEvent::TOUCH, owner, [this, pressFeedback](platform::DisplayObject&, platform::Event& e) {
        auto* touch = dynamic_cast<TouchEvent*>(&e);
        if (!touch) return;
        if (touch->phase() == TouchPhase::Began && pressFeedback) {
            // With rest position (100, 50) and offset (0, 4) the target is (100, 54).
            if (_mouseDownOffset)
                tweenPosition(_oryginalPosition.x + _mouseDownOffset->x, _oryginalPosition.y + _mouseDownOffset->y);
            SoundsPlayer::playClick();
        } else if (touch->phase() == TouchPhase::Ended && _mouseDownOffset) {
            tweenPosition(_oryginalPosition.x, _oryginalPosition.y);
        }
    });
    // An empty handler gets no click listener, since calling it would throw.
    if (onTap)
        _calls.on<platform::Event>(*object, TouchEvent::CLICK, owner,
                                   [onTap = std::move(onTap)](platform::DisplayObject&, platform::Event& e) { onTap(e); });
}

void MenuButton::tweenScale(double scale) {
    // Does nothing once the wrapped object is gone.
    if (auto o = _container.lock()) _calls.tween(o, 0.1, {{"scaleX", scale}, {"scaleY", scale}});
}

void MenuButton::tweenPosition(float x, float y) {
    if (auto o = _container.lock()) _calls.tween(o, 0.2, {{"x", x}, {"y", y}});
}

} // namespace game
