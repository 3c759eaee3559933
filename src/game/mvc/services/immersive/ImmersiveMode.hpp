#pragma once

namespace platform {
class Stage;
}

namespace game {

// The immersive full-screen switch. This machine has none: isSupported() is false and the loading
// screen puts the stage into full-screen interactive mode instead, measuring the device from the
// screen's sides.
class ImmersiveMode {
public:
    virtual ~ImmersiveMode() = default;
    virtual void setStage(platform::Stage* stage) { _stage = stage; }
    virtual bool isSupported() const { return false; }
    virtual void enable() {}
    virtual int immersiveWidth() const { return 0; }
    virtual int immersiveHeight() const { return 0; }

protected:
    platform::Stage* _stage = nullptr;
};

} // namespace game
