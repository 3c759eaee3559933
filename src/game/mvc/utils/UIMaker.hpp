#pragma once

#include "platform/core/Event.hpp"

#include <functional>
#include <memory>

namespace platform {
class DisplayObject;
class EditorClip;
} // namespace platform

namespace game {

// Turns editor clips into buttons that all behave and sound the same. The behaviour lives with the
// object it was given to (an attachment of the object): it goes when the object goes, and making
// the same object a button again replaces the earlier behaviour.
class UIMaker final {
public:
    using ClickHandler = std::function<void(platform::Event&)>;

    // Frame 1 normal, 2 under the pointer, 3 pressed. Over (no button held): frame 2 and the hover
    // sound; out: frame 1; press: frame 3; release over it: frame 2; click: the click sound, then
    // the handler.
    static void makeThreeStateButtonOfMC(const std::shared_ptr<platform::EditorClip>& clip, ClickHandler onClick = {},
                                         bool withoutClickSound = false, bool withoutHoverSound = false);
    // Frame 1 dimmed, 2 at rest, 3 under the pointer, 4 pressed; starts enabled on frame 2. Over (no
    // button held): frame 3 and the hover sound; out: frame 2; press: frame 4; release over it:
    // frame 3; click: the click sound, then the handler. While disabled every pointer event shows
    // frame 1 and nothing sounds or runs.
    static void makeFourStateButtonOfMC(const std::shared_ptr<platform::EditorClip>& clip, ClickHandler onClick = {},
                                        bool withoutClickSound = false, bool withoutHoverSound = false);
    // Hand cursor; scale 1.02 in 0.2 s under the pointer and back to 1 when it leaves; a click sounds.
    static void makeSimpleButton(const std::shared_ptr<platform::DisplayObject>& object);
    // A locked control: a click plays the denied sound and nothing else.
    static void makeDisabledUIElement(const std::shared_ptr<platform::DisplayObject>& clip);

    // Switches a button made here off and on. A disabled button does nothing on any pointer event:
    // no frame change but to its dimmed frame (frame 1 of both clip buttons), no scaling, no sound,
    // no handler. Enabling shows the resting frame again (1 for three states, 2 for four). Objects
    // without button behaviour are left alone. Buttons start enabled; making one anew enables it.
    static void setEnabled(const std::shared_ptr<platform::DisplayObject>& object, bool enabled);
    // False only for a button made here and switched off.
    static bool isEnabled(const platform::DisplayObject* object);

    // Whether the object currently carries button behaviour made here.
    static bool isButton(const platform::DisplayObject* object);
};

} // namespace game
