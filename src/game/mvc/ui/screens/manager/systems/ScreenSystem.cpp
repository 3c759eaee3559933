/*
 * Switches between the intro, the menu and the battle by setting the current full screen, the
 * hub's global state and the screen-flow machine. The methods that return to the menu put the hub
 * in "Menu", show the menu screen, then send the machine to the wanted panel. Going into a battle
 * clears the full screen and starts the level that `LevelsDataProvider` holds as current. Without
 * a menu navigation system the menu steps are skipped.
 */
#include "game/mvc/ui/screens/manager/systems/ScreenSystem.hpp"

#include "game/Game.hpp"
#include "game/gamePlay/mvc/model/levels/LevelsModel.hpp"
#include "game/mvc/data/levels/LevelsDataProvider.hpp"
#include "game/mvc/ui/screens/major/intro/IntroScreen.hpp"
#include "game/mvc/ui/screens/major/menu/Menu.hpp"
#include "game/mvc/ui/screens/manager/ScreensManager.hpp"
#include "game/mvc/ui/screens/manager/systems/MenuNavigationSystem.hpp"
#include "platform/core/Log.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "stateMachine/StateMachine.hpp"

namespace game {

// Members are initialised in the order the class declares them, so `_intro` has to come before
// `_battle`; the other way round, `battle` would be moved from before the intro receives it.
ScreenSystem::ScreenSystem(std::shared_ptr<platform::DisplayObjectContainer> underlay, MenuBattleSource battle)
    : _intro(IntroScreen::make(underlay, battle)), _battle(std::move(battle)) {}

ScreenSystem::~ScreenSystem() = default;

void ScreenSystem::showMenu() {
    if (_menuNavigationSystem) ScreensManager::instance().setMajorScreen(_menuNavigationSystem->menu());
}

// The video is loaded last, when the intro is already the current screen and the hub is in "Menu".
void ScreenSystem::gotoIntro() {
    platform::Log::info("ScreenSystem gotoIntro");
    ScreensManager::instance().setMajorScreen(_intro);
    Game::instance().setState(MenuNavigationSystem::MENU);
    _intro->loadVideo();
}

void ScreenSystem::gotoGameplay() {
    Game& hub = Game::instance();
    const auto battle = _battle();
    // The battle is asked for at each start because it may be given long after construction.
    // `model` points into it, so the local `battle` must stay in scope while the levels are
    // searched.
    const LevelsModel* model = battle ? &battle->battleLevels() : nullptr;
    std::optional<int> index;
    if (model) {
        index = LevelsDataProvider::retrieveIndexOfLevel(LevelsDataProvider::curFactionNum(),
                                                         LevelsDataProvider::curMissionNum(),
                                                         LevelsDataProvider::curLevelNum(), model->levels());
    }
    // Tests whether an index was found, not its value, so index 0 starts a level. No battle and no
    // matching level both end here, before the current screen is touched.
    if (!index) {
        platform::Log::warn("ScreenSystem gotoGameplay: no level to start; back to the level selection");
        if (_menuNavigationSystem) _menuNavigationSystem->stateMachine().changeState(MenuNavigationSystem::LEVEL);
        return;
    }
    // The full screen is cleared first, so its outro has begun before the hub starts the battle.
    ScreensManager::instance().setMajorScreen(nullptr);
    hub.startGamePlay(*index);
}

void ScreenSystem::gotoCoverAtPost() {
    platform::Log::info("ScreenSystem gotoCoverAtPost");
    Game::instance().setState(MenuNavigationSystem::MENU);
    showMenu();
    if (_menuNavigationSystem) _menuNavigationSystem->stateMachine().changeState(MenuNavigationSystem::POST);
}

// Faction and mission are read back from `LevelsDataProvider`, so the player returns to the level
// list of the mission last chosen there.
void ScreenSystem::gotoCoverAtLevelsSelection() {
    Game::instance().setState(MenuNavigationSystem::MENU);
    showMenu();
    if (_menuNavigationSystem)
        _menuNavigationSystem->gotoLevelsMap(LevelsDataProvider::curFactionNum(), LevelsDataProvider::curMissionNum());
}

// The argument is ignored; the faction comes from `LevelsDataProvider`, whatever number the caller
// passes.
void ScreenSystem::gotoCoverAtMissionsSelection(int) {
    Game::instance().setState(MenuNavigationSystem::MENU);
    showMenu();
    if (_menuNavigationSystem) _menuNavigationSystem->gotoMissionMap(LevelsDataProvider::curFactionNum());
}

void ScreenSystem::gotoCoverAtFactionsSelection() {
    Game::instance().setState(MenuNavigationSystem::MENU);
    showMenu();
    if (_menuNavigationSystem) _menuNavigationSystem->gotoFactionMap();
}

} // namespace game
