/*
 * Turns one finger's positions into a stick offset and a velocity pair. touchBegan() stores where
 * the finger went down, follow() works out everything from that point on each report, and
 * touchEnded() or cancel() clears the touch through reset().
 */
#include "platform/input/JoystickModel.hpp"

#include <cmath>

namespace platform {

void JoystickModel::setActive(bool active) {
    _active = active;
    if (!active) reset();
}

void JoystickModel::reset() {
    _touched = false;
    _wandered = false;
    _stickX = _stickY = 0;
    _vx = _vy = 0;
}

bool JoystickModel::touchBegan(double x, double y) {
    if (!_active || _touched) return false;
    if (std::hypot(x, y) > _config.holderRadius) return false;
    _touched = true;
    _wandered = false;
    _downX = x;
    _downY = y;
    follow(x, y);
    return true;
}

void JoystickModel::touchMoved(double x, double y) {
    if (!_active || !_touched) return;
    follow(x, y);
}

bool JoystickModel::touchEnded(double x, double y) {
    if (!_active || !_touched) return false;
    follow(x, y);
    // Read before reset(), which clears the flag.
    const bool tap = !_wandered;
    reset();
    return tap;
}

void JoystickModel::cancel() { reset(); }

void JoystickModel::follow(double x, double y) {
    double dx = x - _downX, dy = y - _downY;
    const double dist = std::hypot(dx, dy);
    if (dist > _config.tapTolerance) _wandered = true;
    const double travel = _config.travel > 0 ? _config.travel : 1;
    // With travel 60, an offset of (90, 120) is 150 long, so it is scaled by 0.4 to (36, 48) and
    // the velocities are 0.6 and 0.8.
    if (dist > travel) {
        dx *= travel / dist;
        dy *= travel / dist;
    }
    _stickX = dx;
    _stickY = dy;
    _vx = dx / travel;
    _vy = dy / travel;
    if (std::hypot(_vx, _vy) < _config.deadZone) _vx = _vy = 0;
}

} // namespace platform
