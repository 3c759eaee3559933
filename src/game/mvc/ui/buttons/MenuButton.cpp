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
    if (!object) return;
    _oryginalScale = object->scaleX();
    _oryginalPosition = platform::Point{object->x(), object->y()};
    // The listeners die with this wrapper, so they may reach it through `this`.
    _listeners.push_back(object->addEventListener(TouchEvent::ROLL_OVER, [this](platform::Event&) {
        auto o = _container.lock();
        if (!o) return;
        if (auto* parent = o->parent()) parent->setChildIndex(o, parent->numChildren() - 1);
        tweenScale(1.05 * _oryginalScale);
        SoundsPlayer::playUIHover();
    }));
    _listeners.push_back(object->addEventListener(TouchEvent::ROLL_OUT, [this](platform::Event&) {
        tweenScale(_oryginalScale);
        if (_mouseDownOffset) tweenPosition(_oryginalPosition.x, _oryginalPosition.y);
    }));
    _listeners.push_back(object->addEventListener(TouchEvent::TOUCH, [this, pressFeedback](platform::Event& e) {
        auto* touch = dynamic_cast<TouchEvent*>(&e);
        if (!touch) return;
        if (touch->phase() == TouchPhase::Began && pressFeedback) {
            if (_mouseDownOffset)
                tweenPosition(_oryginalPosition.x + _mouseDownOffset->x, _oryginalPosition.y + _mouseDownOffset->y);
            SoundsPlayer::playClick();
        } else if (touch->phase() == TouchPhase::Ended && _mouseDownOffset) {
            tweenPosition(_oryginalPosition.x, _oryginalPosition.y);
        }
    }));
    if (onTap) _listeners.push_back(object->addEventListener(TouchEvent::CLICK, std::move(onTap)));
}

void MenuButton::tweenScale(double scale) {
    if (auto o = _container.lock()) _calls.tween(o, 0.1, {{"scaleX", scale}, {"scaleY", scale}});
}

void MenuButton::tweenPosition(float x, float y) {
    if (auto o = _container.lock()) _calls.tween(o, 0.2, {{"x", x}, {"y", y}});
}

} // namespace game
