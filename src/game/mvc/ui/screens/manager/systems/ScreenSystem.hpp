#pragma once

#include "game/mvc/utils/MenuBattle.hpp"

#include <memory>
#include <string>

namespace platform {
class DisplayObjectContainer;
}

namespace game {

class IntroScreen;
class MenuNavigationSystem;

// Switches the full screens on the underlay and sets the hub's global state: "Menu" while a menu
// or the intro film shows, "GamePlay" (through `startGamePlay`) when a level starts.
class ScreenSystem final {
public:
    // `battle`: the level list a level is started from.
    ScreenSystem(std::shared_ptr<platform::DisplayObjectContainer> underlay, MenuBattleSource battle);
    ~ScreenSystem();

    // Made on the underlay and kept for the whole run.
    std::shared_ptr<IntroScreen> _intro;

    void setMenuNavigationSystem(MenuNavigationSystem* system) { _menuNavigationSystem = system; }

    void gotoIntro();
    // Starts the level that the current faction, mission and level numbers name. Numbers that
    // name no level start nothing: the menu stays and the machine goes back to "Level".
    void gotoGameplay();
    void gotoCoverAtPost();
    void gotoCoverAtLevelsSelection();
    void gotoCoverAtMissionsSelection(int number = 0);
    void gotoCoverAtFactionsSelection();

private:
    void showMenu();
    MenuNavigationSystem* _menuNavigationSystem = nullptr;
    MenuBattleSource _battle;
};

} // namespace game
