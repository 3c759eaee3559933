/*
 * Gives display objects button behaviour by attaching a Button record under one key and filling it
 * with pointer listeners. The listeners react with frame changes, scaling, sounds and the caller's
 * handler, and first check the record's `enabled` flag. setEnabled() flips that flag later, and
 * isEnabled() and isButton() read the same record, so the attachment is the single place where a
 * button's state lives.
 */
#include "game/mvc/utils/UIMaker.hpp"

#include "game/mvc/sounds/SoundsPlayer.hpp"
#include "game/mvc/utils/ScreenLifetime.hpp"
#include "platform/clips/EditorClip.hpp"
#include "platform/core/Subscription.hpp"
#include "platform/display/TouchEvent.hpp"

#include <vector>

namespace game {

using platform::DisplayObject;
using platform::EditorClip;
using platform::Event;
using platform::TouchEvent;
using platform::TouchPhase;

namespace {

constexpr const char* BUTTON_KEY = "UIMaker.button";

// The frames a clip button shows (0: the button is no clip button and changes no frames).
struct Looks {
    // `rest` doubles as the marker: 0 there tells setEnabled() that the object has no frames to
    // switch.
    int dimmed = 0, rest = 0, over = 0, pressed = 0;
};
// Dimmed and rest share frame 1, so a disabled three-state button looks the same as one at rest.
constexpr Looks THREE_STATES{1, 1, 2, 3};
constexpr Looks FOUR_STATES{1, 2, 3, 4};
constexpr Looks NO_FRAMES{};

// The behaviour given to one object, kept as the object's attachment. Its listeners hold it
// weakly, so it lives exactly as long as the object does or until the object is made anew.
struct Button {
    Looks looks;
    bool enabled = true;
    std::vector<platform::Subscription> listeners;
    // Holds the scaling tweens of a simple button, so they end together with this record.
    ScreenLifetime calls;
};

// The caller adds the listeners to the returned record after it is attached; once the caller
// returns, the attachment is what keeps the record alive.
std::shared_ptr<Button> bindButton(const std::shared_ptr<DisplayObject>& object, Looks looks) {
    auto button = std::make_shared<Button>();
    button->looks = looks;
    // Replacing the attachment drops the earlier button and with it its listeners.
    object->setAttachment(BUTTON_KEY, button);
    return button;
}

void makeClipButton(const std::shared_ptr<EditorClip>& clip, Looks looks, UIMaker::ClickHandler onClick,
                    bool withoutClickSound, bool withoutHoverSound) {
    if (!clip) return;
    // The clip answers for its children, whose pictures change from frame to frame.
    clip->setTouchGroup(true);
    clip->gotoAndStop(looks.rest);
    auto button = bindButton(clip, looks);
    // The clip owns the record and the record's listeners, so a strong pointer captured in them
    // would form a cycle and keep both alive forever.
    std::weak_ptr<EditorClip> weakClip = clip;
    std::weak_ptr<Button> weakButton = button;
    // The clip while the button is enabled; a disabled one shows its dimmed frame and answers none.
    auto live = [weakClip, weakButton]() -> std::shared_ptr<EditorClip> {
        auto c = weakClip.lock();
        auto b = weakButton.lock();
        if (!c || !b) return nullptr;
        // Asking has a side effect: each event on a disabled clip puts the dimmed frame back,
        // whatever frame it showed.
        if (!b->enabled) {
            c->gotoAndStop(b->looks.dimmed);
            return nullptr;
        }
        return c;
    };
    button->listeners.push_back(clip->addEventListener(TouchEvent::ROLL_OVER, [live, looks, withoutHoverSound](Event& e) {
        auto c = live();
        auto* touch = dynamic_cast<TouchEvent*>(&e);
        // live() has already run here, so a disabled clip is dimmed even when the pointer enters
        // with a button held. For an enabled clip a held button means a drag passing over, which
        // neither lights it nor sounds.
        if (!c || (touch && touch->buttonDown())) return;
        c->gotoAndStop(looks.over);
        if (!withoutHoverSound) SoundsPlayer::playUIHover();
    }));
    // The button state is not checked here: leaving with the button still held also returns a
    // pressed clip to its resting frame.
    button->listeners.push_back(clip->addEventListener(TouchEvent::ROLL_OUT, [live, looks](Event&) {
        if (auto c = live()) c->gotoAndStop(looks.rest);
    }));
    // A release away from the clip changes no frame. With four states, a press shows frame 4 and a
    // release over the clip shows frame 3, since the pointer is still there.
    button->listeners.push_back(clip->addEventListener(TouchEvent::TOUCH, [live, looks](Event& e) {
        auto c = live();
        auto* touch = dynamic_cast<TouchEvent*>(&e);
        if (!c || !touch) return;
        if (touch->phase() == TouchPhase::Began) {
            c->gotoAndStop(looks.pressed);
        } else if (touch->phase() == TouchPhase::Ended && touch->isOver(c.get())) {
            c->gotoAndStop(looks.over);
        }
    }));
    button->listeners.push_back(clip->addEventListener(
        TouchEvent::CLICK, [live, withoutClickSound, onClick = std::move(onClick)](Event& e) {
            if (!live()) return;
            if (!withoutClickSound) SoundsPlayer::playClick();
            // The handler comes last, after the sound; without one, the click only sounds.
            if (onClick) onClick(e);
        }));
}

} // namespace

void UIMaker::makeThreeStateButtonOfMC(const std::shared_ptr<EditorClip>& clip, ClickHandler onClick,
                                       bool withoutClickSound, bool withoutHoverSound) {
    makeClipButton(clip, THREE_STATES, std::move(onClick), withoutClickSound, withoutHoverSound);
}

void UIMaker::makeFourStateButtonOfMC(const std::shared_ptr<EditorClip>& clip, ClickHandler onClick,
                                      bool withoutClickSound, bool withoutHoverSound) {
    makeClipButton(clip, FOUR_STATES, std::move(onClick), withoutClickSound, withoutHoverSound);
}

void UIMaker::makeSimpleButton(const std::shared_ptr<DisplayObject>& object) {
    if (!object) return;
    object->setUseHandCursor(true);
    auto button = bindButton(object, NO_FRAMES);
    std::weak_ptr<DisplayObject> weakObject = object;
    std::weak_ptr<Button> weakButton = button;
    auto enabled = [weakButton] {
        auto b = weakButton.lock();
        return b && b->enabled;
    };
    auto scaleTo = [weakObject, weakButton](double scale) {
        // A tween is started only while the record lives and is enabled. It runs in the record's
        // own scope, so making the object a button anew cancels the scaling of the earlier one.
        auto b = weakButton.lock();
        if (!b || !b->enabled) return;
        if (auto o = weakObject.lock()) b->calls.tween(o, 0.2, {{"scaleX", scale}, {"scaleY", scale}});
    };
    // The scales are absolute, not relative to the object's own: rolling out brings it to 1
    // whatever it was before.
    button->listeners.push_back(object->addEventListener(TouchEvent::ROLL_OVER, [scaleTo](Event&) { scaleTo(1.02); }));
    button->listeners.push_back(object->addEventListener(TouchEvent::ROLL_OUT, [scaleTo](Event&) { scaleTo(1); }));
    button->listeners.push_back(object->addEventListener(TouchEvent::CLICK, [enabled](Event&) {
        if (enabled()) SoundsPlayer::playClick();
    }));
}

void UIMaker::makeDisabledUIElement(const std::shared_ptr<DisplayObject>& clip) {
    if (!clip) return;
    // The record stays enabled although the control is locked, because the flag decides whether
    // the denied sound plays. isEnabled() therefore answers true for such an element until
    // setEnabled() switches it off.
    auto button = bindButton(clip, NO_FRAMES);
    std::weak_ptr<Button> weakButton = button;
    button->listeners.push_back(clip->addEventListener(TouchEvent::CLICK, [weakButton](Event&) {
        auto b = weakButton.lock();
        if (b && b->enabled) SoundsPlayer::playUIDenied();
    }));
}

void UIMaker::setEnabled(const std::shared_ptr<DisplayObject>& object, bool enabled) {
    if (!object) return;
    auto button = object->attachment<Button>(BUTTON_KEY);
    if (!button) return;
    button->enabled = enabled;
    // Simple buttons and locked elements stop here: for them the flag alone matters, and the
    // listeners read it at the next event.
    if (button->looks.rest == 0) return;
    if (auto clip = std::dynamic_pointer_cast<EditorClip>(object))
        clip->gotoAndStop(enabled ? button->looks.rest : button->looks.dimmed);
}

bool UIMaker::isEnabled(const DisplayObject* object) {
    auto button = object ? object->attachment<Button>(BUTTON_KEY) : nullptr;
    // A null object or one without a record counts as enabled, so callers can ask about anything.
    return !button || button->enabled;
}

bool UIMaker::isButton(const DisplayObject* object) {
    auto button = object ? object->attachment<Button>(BUTTON_KEY) : nullptr;
    // Switching a button off leaves its listeners in place, so a disabled button is still a
    // button.
    return button && !button->listeners.empty();
}

} // namespace game
