#pragma once

#include <cstdint>
#include <string>

namespace platform {

// One input happening as the App receives it, from the window system or from an input script.
// Pointer positions are in window units (the device pixels of --size), origin top left.
//
// Scripts also name objects instead of positions; the App finds them on the stage when the event
// is delivered (see ScriptTarget): TapNameDown presses at the centre of the object `path` names
// and TapNameUp releases the press of the same `tapId` where it was made; Texts logs the visible
// texts below the object. `origin` is the script line ("FILE:LINE") named when nothing matches.
// Text is typed text (UTF-8, from the device's keyboard or a script's `text`), which the App hands
// to the object holding the stage's focus.
struct InputEvent {
    enum class Kind {
        PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, Activate, Deactivate, Quit, PointerLeave,
        TapNameDown, TapNameUp, Texts, Text
    };

    Kind kind = Kind::PointerMove;
    float x = 0;
    float y = 0;
    int pointerId = 0;          // 0 for the mouse, else the touch finger
    std::uint32_t keyCode = 0;  // see Keyboard
    std::string keyName;
    std::string path;           // TapNameDown, Texts: the object path
    std::string text;           // Text: what was typed
    std::string origin;         // TapNameDown, Texts: "FILE:LINE" of the script line
    int tapId = 0;              // TapNameDown, TapNameUp: pairs a release with its press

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
    static InputEvent named(Kind kind, std::string path, std::string origin, int tapId = 0) {
        InputEvent e;
        e.kind = kind;
        e.path = std::move(path);
        e.origin = std::move(origin);
        e.tapId = tapId;
        return e;
    }
    static InputEvent typed(std::string text) {
        InputEvent e;
        e.kind = Kind::Text;
        e.text = std::move(text);
        return e;
    }
    static InputEvent of(Kind kind) {
        InputEvent e;
        e.kind = kind;
        return e;
    }
};

} // namespace platform
