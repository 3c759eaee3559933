#pragma once

#include "platform/core/Event.hpp"

#include <functional>
#include <memory>

namespace platform {
class DisplayObject;
class EditorClip;
} // namespace platform

namespace game {

// Turns editor clips into buttons that all behave and sound the same.
class UIMaker {
public:
    using ClickHandler = std::function<void(platform::Event&)>;

    // Frame 1 normal, 2 under the pointer, 3 pressed. Over (no button held): frame 2 and the hover
    // sound; out: frame 1; press: frame 3; release over it: frame 2; click: the click sound, then
    // the handler. Making the same clip a button again replaces its earlier button behaviour.
    static void makeThreeStateButtonOfMC(const std::shared_ptr<platform::EditorClip>& clip, ClickHandler onClick = {},
                                         bool withoutClickSound = false, bool withoutHoverSound = false);
    // Hand cursor; scale 1.02 in 0.2 s under the pointer and back to 1 when it leaves; a click sounds.
    static void makeSimpleButton(const std::shared_ptr<platform::DisplayObject>& object);
    // A locked control: a click plays the denied sound and nothing else.
    static void makeDisabledUIElement(const std::shared_ptr<platform::DisplayObject>& clip);

    // Whether the object currently carries button behaviour made here.
    static bool isButton(const platform::DisplayObject* object);
    // Forgets every button (tests).
    static void reset();
};

} // namespace game
