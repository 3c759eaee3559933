#pragma once

#include "game/mvc/utils/MenuBattle.hpp"
#include "platform/core/Subscription.hpp"

#include <memory>

namespace platform {
class Sprite;
}

namespace game {

class MajorScreen;
class MenuNavigationSystem;
class OverlaySystem;
class PopupSystem;
class ScreenSystem;
class StateMachine;

// The root of everything the player sees outside the battle scene: the underlay with the one
// current full screen, the overlay layer above it, the one screen-flow state machine and the four
// screen systems.
//
// - `init` runs once at boot, before the player record loads, in a binding order: the hub's state
//   listener (before the battle's, so a full screen has begun its outro before a mission starts),
//   the two layers, the overlay system (its states first), the popup system, the menu navigation
//   system (its states, then the initial "none"), the screen system. The screens are handed the
//   battle as a source that answers the one `setBattle` gave (null before that).
// - `setMajorScreen`: the same screen again changes nothing; otherwise the old one's outro begins,
//   the new one goes on top of the underlay and its intro begins.
class ScreensManager final {
public:
    static ScreensManager& instance();
    static void resetInstance();

    ScreensManager();
    ~ScreensManager();

    void init();
    void setMajorScreen(std::shared_ptr<MajorScreen> screen);
    // The battle the screens use, given by the game once its renderer runs; held weakly.
    void setBattle(std::weak_ptr<MenuBattle> battle) { _battle = std::move(battle); }

    const std::shared_ptr<platform::Sprite>& container() const { return _container; }
    const std::shared_ptr<platform::Sprite>& underlayContainer() const { return _underlayContainer; }
    const std::shared_ptr<platform::Sprite>& overlayContainer() const { return _overlayContainer; }
    const std::shared_ptr<MajorScreen>& currentScreen() const { return _currentScreen; }
    PopupSystem* popup() const { return _popup.get(); }
    OverlaySystem* overlay() const { return _overlay.get(); }
    MenuNavigationSystem* menuNavigationSystem() const { return _menuNavigationSystem.get(); }
    ScreenSystem* screen() const { return _screen.get(); }
    StateMachine& stateMachine() const { return *_stateMachine; }

private:
    std::unique_ptr<PopupSystem> _popup;
    std::unique_ptr<OverlaySystem> _overlay;
    std::unique_ptr<MenuNavigationSystem> _menuNavigationSystem;
    std::unique_ptr<ScreenSystem> _screen;
    std::shared_ptr<platform::Sprite> _container;
    std::shared_ptr<platform::Sprite> _underlayContainer;
    std::shared_ptr<platform::Sprite> _overlayContainer;
    std::shared_ptr<MajorScreen> _currentScreen;
    std::unique_ptr<StateMachine> _stateMachine;
    platform::Subscription _stateListener;
    std::weak_ptr<MenuBattle> _battle;
};

} // namespace game
