/*
 * Connects a JoystickModel to the display tree: touch events become model calls, and the stick
 * picture is then placed where the model says. setSkin() swaps the pictures, and layout() derives
 * the model's ranges from their sizes. The tap callback runs from onTouch(), the held-touch
 * callback from tick().
 */
#include "platform/input/VirtualJoystick.hpp"

#include "platform/display/DisplayEvents.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Texture.hpp"
#include "platform/display/TouchEvent.hpp"

#include <cmath>

namespace platform {

std::shared_ptr<VirtualJoystick> VirtualJoystick::make(std::shared_ptr<Texture> holder, std::shared_ptr<Texture> stick) {
    auto j = std::shared_ptr<VirtualJoystick>(new VirtualJoystick());
    // Cannot move into the constructor: shared_from_this() works only once a shared_ptr owns the
    // object.
    j->init();
    j->setSkin(std::move(holder), std::move(stick));
    return j;
}

VirtualJoystick::VirtualJoystick() = default;
VirtualJoystick::~VirtualJoystick() = default;

void VirtualJoystick::init() {
    // Listeners hold the joystick weakly: it may be dropped while they are registered.
    std::weak_ptr<VirtualJoystick> weak = std::static_pointer_cast<VirtualJoystick>(shared_from_this());
    _touchSub = addEventListener(TouchEvent::TOUCH, [weak](Event& e) {
        if (auto self = weak.lock())
            if (auto* t = dynamic_cast<TouchEvent*>(&e)) self->onTouch(*t);
    });
    _frameSub = addEventListener(DisplayEvents::ENTER_FRAME, [weak](Event&) {
        if (auto self = weak.lock()) self->tick();
    });
}

void VirtualJoystick::setSkin(std::shared_ptr<Texture> holder, std::shared_ptr<Texture> stick) {
    removeChildren();
    _holder = holder ? Image::make(std::move(holder)) : nullptr;
    _stick = stick ? Image::make(std::move(stick)) : nullptr;
    // The holder is added first so that the stick is drawn over it.
    if (_holder) addChild(_holder);
    if (_stick) {
        _stick->setTouchable(false); // touches go through to the holder
        addChild(_stick);
    }
    layout();
}

void VirtualJoystick::layout() {
    JoystickModel::Config c = _model.config();
    const float hw = _holder ? _holder->texture()->width() : 100.0f;
    const float hh = _holder ? _holder->texture()->height() : 100.0f;
    const float sw = _stick ? _stick->texture()->width() : 0.0f;
    if (_holder) _holder->setPivot(hw / 2, hh / 2);
    if (_stick) _stick->setPivot(_stick->texture()->width() / 2, _stick->texture()->height() / 2);
    c.holderRadius = std::max(hw, hh) / 2;
    // A holder 200 wide and high with a stick 80 wide gives radius 100 and travel 80. A stick 240
    // wide would leave 40, so the floor of half the radius makes it 50.
    c.travel = std::max(c.holderRadius - sw / 4, c.holderRadius * 0.5);
    _model.setConfig(c);
    if (_stick) _stick->setPosition(float(_model.stickX()), float(_model.stickY()));
}

float VirtualJoystick::minOffsetX() const {
    const float w = _holder ? _holder->texture()->width() : 0.0f;
    // The absolute value covers a mirrored joystick: a holder 200 wide at scale -0.5 gives 50.
    return w * std::abs(scaleX()) / 2;
}

float VirtualJoystick::minOffsetY() const {
    const float h = _holder ? _holder->texture()->height() : 0.0f;
    return h * std::abs(scaleY()) / 2;
}

void VirtualJoystick::activate() { _model.setActive(true); }

void VirtualJoystick::deactivate() {
    _model.setActive(false);
    // The model resets itself but knows nothing of the picture, so the picture is centred here.
    if (_stick) _stick->setPosition(0, 0);
}

void VirtualJoystick::onTouch(TouchEvent& e) {
    if (!_model.active()) return;
    const Point p = e.getLocation(this);
    // The tap tolerance is in screen pixels; the model works in our unscaled coordinates.
    JoystickModel::Config c = _model.config();
    // The floor keeps the division finite at scale 0. At scale 0.5, 12 screen pixels become 24 of
    // our units.
    const float s = std::max(1e-3f, std::abs(scaleX()));
    c.tapTolerance = _tapPixels / s;
    _model.setConfig(c);
    bool tap = false;
    switch (e.phase()) {
    case TouchPhase::Began: _model.touchBegan(p.x, p.y); break;
    case TouchPhase::Moved: _model.touchMoved(p.x, p.y); break;
    case TouchPhase::Ended: tap = _model.touchEnded(p.x, p.y); break;
    case TouchPhase::Hover: break;
    }
    if (_stick) _stick->setPosition(float(_model.stickX()), float(_model.stickY()));
    if (tap && _onTap) {
        // The callback may release the last other reference to this joystick; `keep` holds it
        // until the call returns.
        auto keep = shared_from_this();
        _onTap();
    }
}

void VirtualJoystick::tick() {
    if (_model.touched() && _model.active() && _onTouch) {
        auto keep = shared_from_this();
        _onTouch();
    }
}

} // namespace platform
