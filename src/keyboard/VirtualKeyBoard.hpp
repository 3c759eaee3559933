#pragma once

#include "platform/core/Subscription.hpp"

#include <memory>

namespace platform {
class DisplayObject;
class Stage;
} // namespace platform

namespace game {

// The game's own on-screen keyboard. At start-up it only learns the host stage; the key pad
// follows the stage's size.
class VirtualKeyBoard {
public:
    static VirtualKeyBoard& getInstance();
    static void resetInstance();

    // Remembers the stage of `onStage` (which must be on a stage) and follows its resize.
    void init(platform::DisplayObject& onStage);

    platform::Stage* stage() const { return _stage; }
    bool shown() const { return _shown; }
    // Where the pad's top edge goes: the device's bottom edge when shown, 50 px below it when hidden.
    float padY() const { return _padY; }

private:
    void placePad();

    platform::Stage* _stage = nullptr;
    platform::Subscription _resize;
    bool _shown = false;
    float _padY = 0;
};

} // namespace game
