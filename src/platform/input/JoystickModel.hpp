#pragma once

namespace platform {

// The arithmetic of an on-screen joystick, free of any display code. Positions are in the
// joystick's own unscaled coordinates with the holder's centre at the origin.
//
// A touch that starts inside the holder grabs the stick; the stick then follows the finger's offset
// from where it went down, limited to `travel`. Velocities are that offset divided by `travel`
// (so within -1..1, x positive to the right, y positive downwards), with a small dead zone. Lifting
// the finger re-centres the stick; when the finger never strayed beyond `tapTolerance` from where
// it went down the release counts as a tap. An inactive joystick ignores touches.
class JoystickModel final {
public:
    struct Config {
        double holderRadius = 100; // touches that start farther from the centre are not taken
        double travel = 60;        // how far the stick can move from the centre
        double tapTolerance = 8;   // largest wander of a tap
        double deadZone = 0.05;    // velocities shorter than this read as 0
    };

    JoystickModel() = default;
    explicit JoystickModel(const Config& config) : _config(config) {}

    void setConfig(const Config& config) { _config = config; }
    const Config& config() const { return _config; }

    void setActive(bool active);
    bool active() const { return _active; }

    // Returns true when the touch was taken.
    bool touchBegan(double x, double y);
    void touchMoved(double x, double y);
    // Returns true when the release is a tap.
    bool touchEnded(double x, double y);
    // Drops a touch without a tap (a cancelled gesture).
    void cancel();

    bool touched() const { return _touched; }
    double velocityX() const { return _vx; }
    double velocityY() const { return _vy; }
    // Where the stick is drawn, relative to the centre.
    double stickX() const { return _stickX; }
    double stickY() const { return _stickY; }

private:
    void follow(double x, double y);
    void reset();

    Config _config;
    bool _active = true;
    bool _touched = false;
    bool _wandered = false;
    double _downX = 0, _downY = 0;
    double _stickX = 0, _stickY = 0;
    double _vx = 0, _vy = 0;
};

} // namespace platform
