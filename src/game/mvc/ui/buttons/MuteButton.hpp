#pragma once

#include "game/mvc/ui/buttons/MenuButton.hpp"

#include <memory>

namespace platform {
class EditorClip;
}

namespace game {

// The sound toggle: a menu button on a clip whose `close_frame` and `close_bar` draw the muted
// look. Muted at first exactly when the mixer's volume is not 1; a tap flips it through the hub's
// `mute`, and every "muteSoundsChange" of the hub, from here or elsewhere, sets the look.
class MuteButton final : public MenuButton {
public:
    explicit MuteButton(const std::shared_ptr<platform::EditorClip>& clip);

    bool muted() const { return _active; }

private:
    void show(bool muted);

    std::weak_ptr<platform::DisplayObject> _frame;
    std::weak_ptr<platform::DisplayObject> _closeBar;
    bool _active = true;
    // Kept by the button itself: it belongs to the start screen, which the menu keeps for the whole
    // run, so the hub's "muteSoundsChange" is heard exactly as long as the button is there.
    platform::Subscription _muteListener;
};

} // namespace game
