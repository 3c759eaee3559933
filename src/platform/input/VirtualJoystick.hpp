#pragma once

#include "platform/core/Subscription.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/input/JoystickModel.hpp"

#include <functional>
#include <memory>

namespace platform {

class Image;
class Texture;

// An on-screen joystick: a holder picture with a stick picture on it, centred on the joystick's
// position. A press on the holder grabs the stick; dragging gives velocities on both axes
// (-1..1, positive to the right and downwards); a press released without dragging is a tap.
//
// - scale (setScale), position (setPosition: the holder's centre), opacity (setOpacity) are the
//   display object's own; minOffsetX/minOffsetY are half the scaled holder, the least distance
//   from a screen edge at which the holder still shows whole.
// - show()/hide() switch visibility; activate()/deactivate() switch input (an inactive joystick
//   ignores touches and reads zero velocity).
// - The per-touch callback runs once every frame while the stick is held, and the tap callback
//   on a tap.
class VirtualJoystick final : public Sprite {
public:
    using Callback = std::function<void()>;

    static std::shared_ptr<VirtualJoystick> make(std::shared_ptr<Texture> holder, std::shared_ptr<Texture> stick);
    ~VirtualJoystick() override;

    void setSkin(std::shared_ptr<Texture> holder, std::shared_ptr<Texture> stick);

    float minOffsetX() const;
    float minOffsetY() const;

    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    void activate();
    void deactivate();
    bool isActive() const { return _model.active(); }
    float opacity() const { return alpha(); }
    void setOpacity(float v) { setAlpha(v); }

    bool touched() const { return _model.touched(); }
    double velocityX() const { return _model.velocityX(); }
    double velocityY() const { return _model.velocityY(); }

    void setTapCallback(Callback cb) { _onTap = std::move(cb); }
    void setTouchCallback(Callback cb) { _onTouch = std::move(cb); }

    // Screen pixels a finger may wander and still tap (default 12).
    void setTapTolerance(float pixels) { _tapPixels = pixels; }

    // Runs the per-touch callback when the stick is held (the joystick calls it on every frame;
    // exposed for scripted input and tests).
    void tick();

    const JoystickModel& model() const { return _model; }

private:
    VirtualJoystick();
    void init();
    void layout();
    void onTouch(class TouchEvent& e);

    JoystickModel _model;
    std::shared_ptr<Image> _holder, _stick;
    Callback _onTap, _onTouch;
    float _tapPixels = 12;
    Subscription _touchSub, _frameSub;
};

} // namespace platform
