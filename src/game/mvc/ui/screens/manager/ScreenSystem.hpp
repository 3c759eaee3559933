#pragma once

#include <memory>
#include <string>

namespace platform {
class EditorClip;
class Sprite;
} // namespace platform

namespace game {

// Switches the full screens. Until the menus are built the start screen is a plain card
// (`StartScreenPlaceholder`).
class ScreenSystem {
public:
    static inline const std::string POST = "Post";

    explicit ScreenSystem(std::shared_ptr<platform::Sprite> fullScreens);

    // Sets the hub's state "Menu", shows the start screen and moves the state machine to "Post".
    void gotoCoverAtPost();
    // Removes the full screen and starts the current level through the hub.
    void gotoGameplay();
    // Drops the current full screen (the hub went to "GamePlay").
    void removeFullScreen();

    const std::shared_ptr<platform::EditorClip>& currentScreen() const { return _current; }
    const std::string& machineState() const { return _machineState; }

private:
    std::shared_ptr<platform::Sprite> _fullScreens;
    std::shared_ptr<platform::EditorClip> _current;
    std::string _machineState;
};

} // namespace game
