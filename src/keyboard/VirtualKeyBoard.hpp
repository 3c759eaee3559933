#pragma once

#include "keyboard/DeviceSize.hpp"
#include "platform/core/CallScope.hpp"
#include "platform/core/Subscription.hpp"
#include "platform/core/TweenHandle.hpp"
#include "platform/display/Sprite.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {
class DisplayObject;
class Stage;
class TextField;
} // namespace platform

namespace game {

class KeyBoardUI;

// The game's own on-screen keyboard, one for the whole run. At start-up it learns the host stage
// (`init`) and from then on follows the stage's size. A caller points it at a text field
// (`setTarget`): the key panel is built, slides up from the bottom edge above everything else, and
// every key changes the working text `referenceText`, writes it whole into the field and reports a
// key code to the caller's callback.
//
// - Keys: "{del}" drops the last character (Backspace to the callback); "done" hides the keyboard,
//   notifies "done" and gives Enter; "close" (no layout has it) hides, notifies "enter" and gives
//   Enter; "{space}" types a blank; every other key types its text; these give Next. For "{del}"
//   and typing keys the callback runs after the field shows the text; for "done" and "close"
//   after the hiding has started and the notifications are sent.
// - Shown from `show` until its hiding slide has ended (`isActive`): a target naming another field
//   takes the keys from then on (its text becomes the working text, its callback is kept; the
//   panel is neither rebuilt nor moved), and the same field only has its text read again. The
//   keys always go to the field the caller last pointed the keyboard at.
// - `hide` notifies "close" at once and slides the panel 50 px below the screen in 0.5 s; when the
//   slide ends, the target, the callback and the working text are forgotten. Keys pressed during
//   the slide still type. `release` also forgets the target and the callback at once, so that a
//   caller that goes away leaves nothing to type into, and the next caller's field is taken.
// - The field is held weakly: a field that is gone takes no more text.
class VirtualKeyBoard final : public platform::Sprite {
public:
    // Key codes given to the callback.
    static constexpr int BACKSPACE = 8;
    static constexpr int NEXT = 9;
    static constexpr int ENTER = 13;
    static constexpr int DELETE = 127;
    // Notified at the start of every hide.
    static inline const std::string CLOSE = "close";

    // What a caller points the keyboard at: the field, the callback (optional) and a layout name
    // (optional: none keeps the current layout).
    struct Target {
        std::shared_ptr<platform::TextField> field;
        std::function<void(int)> autoPopulate;
        std::optional<std::string> keyboardType;
    };

    static VirtualKeyBoard& getInstance();
    static void resetInstance();

    void setTarget(const Target& target);
    // Rebuilds the panel with the current layout and puts it on the bottom edge when active, else
    // 50 px below the screen (once `init` has given a stage).
    void resize();
    // Remembers the stage of `onStage` (which must be on a stage) and follows its resize, and lays
    // the panel out by the size `deviceSize` gives at each build and slide.
    void init(platform::DisplayObject& onStage, DeviceSizeSource deviceSize);
    void show();
    void hide();
    // hide(), and the target and the callback are forgotten at once.
    void release();
    // A key as the panel gives it ("{del}", "done", a character...), from a key of the device's
    // own keyboard typed into the target field.
    void press(const std::string& key) { onUpdate(key); }
    // The panel's height in pixels (0 before it was first built).
    float getHeight() const;
    // Empties the working text and the target field's text.
    void reset();

    platform::Stage* hostStage() const { return _stage; }
    bool isActive() const { return _isActive; }
    const std::string& referenceText() const { return _referenceText; }
    std::shared_ptr<platform::TextField> targetField() const { return _targetField.lock(); }
    const std::shared_ptr<KeyBoardUI>& keyboard() const { return _keyboard; }
    // Where the panel's top edge goes: the device's bottom edge less its height when shown, 50 px
    // below the bottom edge when hidden.
    float padY() const;

private:
    VirtualKeyBoard();
    void setUp();
    void onUpdate(const std::string& key);
    void updateTarget();
    void forget();
    float deviceHeight() const;

    std::weak_ptr<platform::TextField> _targetField;
    std::string _referenceText;
    std::shared_ptr<KeyBoardUI> _keyboard;
    bool _isActive = false;
    bool _built = false;
    platform::Stage* _stage = nullptr;
    DeviceSizeSource _deviceSize;
    std::function<void(int)> _autoPopulateFunction;
    platform::Subscription _resize;
    platform::Subscription _update;
    platform::TweenHandle _slide;
    platform::CallScope _calls;
};

} // namespace game
