#pragma once

#include <cstdint>
#include <string>

namespace platform {

// One input happening as the App receives it, from the window system or from an input script.
// Pointer positions are in window units (the device pixels of --size), origin top left.
struct InputEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, Activate, Deactivate, Quit, PointerLeave };

    Kind kind = Kind::PointerMove;
    float x = 0;
    float y = 0;
    int pointerId = 0;          // 0 for the mouse, else the touch finger
    std::uint32_t keyCode = 0;  // see Keyboard
    std::string keyName;

    static InputEvent pointer(Kind kind, float x, float y, int pointerId = 0) {
        InputEvent e;
        e.kind = kind;
        e.x = x;
        e.y = y;
        e.pointerId = pointerId;
        return e;
    }
    static InputEvent key(Kind kind, std::uint32_t code, std::string name) {
        InputEvent e;
        e.kind = kind;
        e.keyCode = code;
        e.keyName = std::move(name);
        return e;
    }
    static InputEvent of(Kind kind) {
        InputEvent e;
        e.kind = kind;
        return e;
    }
};

} // namespace platform
