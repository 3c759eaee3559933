/*
 * Switches between the start screen and the faction, mission and level panels, and turns taps and
 * keys into steps of the navigation. Each show method adds its panel, listens to it and records
 * which state "next" and "back" lead to; the click handlers only pass those recorded states on.
 * The panels stay in their members after being hidden, because later panels read the chosen
 * faction and mission from them. Panel listeners live in their own lifetime, which is ended at
 * each change, while the menu's permanent listeners and the backdrop fades belong to the menu's
 * own.
 */
#include "game/mvc/ui/screens/major/menu/Menu.hpp"

#include "game/Game.hpp"
#include "game/gamePlay/mvc/background/BackgroundView.hpp"
#include "game/gamePlay/mvc/model/levels/LevelsModel.hpp"
#include "game/gamePlay/utils/WorldCommonElemsData.hpp"
#include "game/gamePlay/mvc/controller/ui/screens/ExitScreenController.hpp"
#include "game/gamePlay/mvc/model/ui/screens/ExitScreenModel.hpp"
#include "game/gamePlay/mvc/view/ui/screens/ExitScreenView.hpp"
#include "game/mvc/data/levels/LevelsDataProvider.hpp"
#include "game/mvc/data/persistence/PersistenceManager.hpp"
#include "game/mvc/data/persistence/PersistentLevels.hpp"
#include "game/mvc/events/MenuEvents.hpp"
#include "game/mvc/services/StorageServiceProvider.hpp"
#include "game/mvc/sounds/MusicPlayer.hpp"
#include "game/mvc/ui/screens/major/menu/BackgroundInMenu.hpp"
#include "game/mvc/ui/screens/major/menu/MenuNavigation.hpp"
#include "game/mvc/ui/screens/major/menu/MenuTop.hpp"
#include "game/mvc/ui/screens/major/menu/StartScreen.hpp"
#include "game/mvc/ui/screens/major/menu/faction/screens/FactionsScreen.hpp"
#include "game/mvc/ui/screens/major/menu/faction/screens/LevelScreen.hpp"
#include "game/mvc/ui/screens/major/menu/faction/screens/MissionsScreen.hpp"
#include "game/mvc/ui/screens/manager/ScreensManager.hpp"
#include "game/mvc/ui/screens/manager/systems/MenuNavigationSystem.hpp"
#include "game/mvc/ui/screens/manager/systems/OverlaySystem.hpp"
#include "game/mvc/ui/screens/overlay/Overlay.hpp"
#include "game/mvc/ui/screens/overlay/ProfileDialog.hpp"
#include "game/mvc/ui/screens/manager/systems/ScreenSystem.hpp"
#include "game/mvc/utils/PauseUtil.hpp"
#include "platform/app/App.hpp"
#include "platform/app/Keyboard.hpp"
#include "platform/app/KeyboardEvent.hpp"
#include "platform/clips/ClipLibrary.hpp"
#include "platform/clips/EditorClip.hpp"
#include "platform/core/Log.hpp"
#include "platform/display/DisplayEvents.hpp"
#include "platform/display/Stage.hpp"
#include "stateMachine/StateMachine.hpp"

namespace game {

namespace {

// True only for a boolean true in the configuration: a missing configuration, a missing key or a
// value of another type such as "true" in quotes all count as no film.
bool playVideo() {
    auto config = StorageServiceProvider::getConfig();
    if (!config) return false;
    auto it = config->find("play_video");
    return it != config->end() && it->is_boolean() && it->get<bool>();
}

MenuNavigationSystem* navigation() { return ScreensManager::instance().menuNavigationSystem(); }
ScreenSystem* screens() { return ScreensManager::instance().screen(); }

// The states in which menuKey acts; in any other, including "none" before the machine has a state,
// a key does nothing.
bool isMenuState(const std::string& state) {
    return state == MenuNavigationSystem::POST || state == MenuNavigationSystem::FACTION ||
           state == MenuNavigationSystem::MISSION || state == MenuNavigationSystem::LEVEL ||
           state == MenuNavigationSystem::GAME_PLAY;
}

// Back in a mission acts on what is on top: the first-use help of a shell closes (as a touch on it
// would); over a screen that ends the attempt (victory, new XP level, out of ammunition) it does
// nothing, since that screen's own buttons say where to go; otherwise it pauses or resumes.
// Answers what it did, for the log.
std::string backInMission(MenuBattle* battle) {
    if (battle && battle->closeShellHelp()) return "shell help closed";
    if (battle) {
        const std::string open = battle->attemptEndScreen();
        if (!open.empty()) return "nothing, " + open + " is open";
    }
    // "nothing" when no mission runs to be paused (the intro film, a level still loading), so the
    // log never claims a pause that did not happen.
    if (PauseUtil::isPaused()) {
        PauseUtil::unpauseGame();
        // The state is read again because the request may not take effect, and the log should tell
        // the result.
        return PauseUtil::isPaused() ? "nothing" : "unpauseGame";
    }
    PauseUtil::pauseGame();
    return PauseUtil::isPaused() ? "pauseGame" : "nothing";
}

} // namespace

std::shared_ptr<Menu> Menu::make(std::weak_ptr<platform::DisplayObjectContainer> parent, StateMachine& machine,
                                 MenuBattleSource battle) {
    // Built in two steps because the listener below needs a weak pointer to the finished, shared
    // object, which a constructor cannot provide.
    std::shared_ptr<Menu> menu(new Menu(std::move(parent), machine, std::move(battle)));
    menu->setName("Menu");
    menu->_top = MenuTop::make();
    menu->_navigation = MenuNavigation::make();
    // The quit confirmation is made before the player record is read, so the start-up
    // "muteSoundsChange" carrying the saved setting sets it up.
    menu->_pause_screen_model = std::make_shared<ExitScreenModel>();
    menu->_exit_screen_controller = makeController<ExitScreenController>(menu->_pause_screen_model);
    menu->_exist_screen_view = makeView<ExitScreenView>(menu->_pause_screen_model, menu->_exit_screen_controller);
    menu->on<platform::Event>(*menu, platform::DisplayEvents::ADDED_TO_STAGE, std::weak_ptr<Menu>(menu),
                              [](Menu& self, platform::Event& e) {
        // Events whose target is another object are ignored, and the flag keeps a later return to
        // the stage from building everything a second time.
        if (e.target() != &self || self._displayed) return;
        self._displayed = true;
        self.firstDisplay();
    });
    return menu;
}

void Menu::firstDisplay() {
    // Created before the navigation is sent to the start state, since postIntro can only show a
    // start screen that already exists.
    _post = StartScreen::make(std::static_pointer_cast<platform::DisplayObjectContainer>(shared_from_this()));
    std::weak_ptr<Menu> weak = std::static_pointer_cast<Menu>(shared_from_this());
    on<MenuEvents>(*_post, MenuEvents::MENUEVENT, weak, [](Menu& self, MenuEvents&) { self.postClickHandler(); });
    if (auto* nav = navigation()) nav->gotoPost();
    _top->build();
    _navigation->build();
    addChild(_top);
    _exist_screen_view->buildBody();
    _exit_screen_controller->setUpView();
    // The confirmation goes on the stage, not into the menu, so the panels and bars the menu
    // brings to its own front cannot change its place.
    if (auto* host = stage()) host->addChild(_exist_screen_view);
    on<MenuEvents>(*_navigation, MenuEvents::BACK, weak, [](Menu& self, MenuEvents&) { self.backClickHandler(); });
    if (auto* app = platform::App::current()) {
        on<platform::KeyboardEvent>(*app, platform::KeyboardEvent::KEY_DOWN, weak, [](Menu& self, platform::KeyboardEvent& key) {
            // Other keys return before the event is stopped, so they still reach any further
            // listeners.
            if (key.keyCode != platform::Keyboard::BACK && key.keyCode != platform::Keyboard::E) return;
            key.preventDefault();
            key.stopImmediatePropagation();
            self.menuKey(key.keyCode == platform::Keyboard::BACK ? "Back" : "E");
        });
    }
}



// The cases run from the topmost thing on the display downwards: profile dialog, running mission,
// start screen, then the panels. Their order matters, since a mission can run while the machine is
// still in a menu state. The answer names the action taken, as written to the log.
std::string Menu::menuKey(const std::string& keyName) {
    const auto& current = _stateMachine.state();
    const std::string state = current ? *current : "none";
    std::string action = "nothing";
    const auto& hubState = Game::instance().state();
    // Taken from the game's own state rather than the menu's machine, because the two can differ
    // during a mission.
    const bool inMission = hubState && *hubState == "GamePlay";
    auto* overlay = ScreensManager::instance().overlay();
    if (overlay && overlay->userConfigOverlay) {
        // The profile dialog is on top: Back closes it, E is a letter typed into it.
        if (keyName == "Back") {
            overlay->userConfigOverlay->onClose();
            action = "profile dialog closed";
        }
    } else if (!isMenuState(state)) {
        action = "nothing";
    } else if (inMission || state == MenuNavigationSystem::GAME_PLAY) {
        // A mission can run with the machine left in "Post" (a new player's first level) or in a
        // panel state (an overlay closed during a mission): Back still goes to the mission.
        action = backInMission(_battle().get());
    } else if (state == MenuNavigationSystem::POST) {
        if (_exit_screen_controller->isDisplayed()) {
            _exit_screen_controller->hideView();
            action = "quit confirmation hidden";
        } else {
            _exit_screen_controller->displayView();
            action = "quit confirmation shown";
        }
        // Done whether the confirmation was just shown or hidden.
        if (_post) _post->refreshUserConfig();
    } else {
        backClickHandler();
        action = "back step";
    }
    platform::Log::info("Menu key " + keyName + " in " + state + ": " + action);
    return action;
}

void Menu::addBottomBar() {
    if (_navigation) addChild(_navigation);
}

void Menu::removeBottomBar() {
    // The parent check leaves the bar alone when it is not on this menu.
    if (_navigation && _navigation->parent() == this) _navigation->removeFromParent();
}

void Menu::postClickHandler() {
    platform::Log::info("Menu postClickHandler");
    auto levels = PersistenceManager::persistentLevels();
    // The film comes only while new_user is set, and IntroScreen clears that flag once the film
    // starts, so the next Play goes to the faction map.
    if (playVideo() && levels && levels->new_user) {
        MusicPlayer::stopMainMenuMusic();
        if (auto* s = screens()) s->gotoIntro();
    } else if (auto* nav = navigation()) {
        nav->gotoFactionMap();
    }
}

void Menu::listenToPanel(const std::shared_ptr<MenuPanel>& panel) {
    // The former panel's listeners end first, so only one panel at a time can move the navigation.
    // The listeners on the start screen, the bottom bar and the keyboard are outside this lifetime
    // and stay.
    _panelVisit.endScheduled();
    std::weak_ptr<Menu> weak = std::static_pointer_cast<Menu>(shared_from_this());
    _panelVisit.on<MenuEvents>(*panel, MenuEvents::NEXT, weak, [](Menu& self, MenuEvents&) { self.nextClickHandler(); });
    _panelVisit.on<MenuEvents>(*panel, MenuEvents::BACK, weak, [](Menu& self, MenuEvents&) { self.backClickHandler(); });
}

void Menu::showFactions() {
    addBottomBar();
    // A fresh panel for each visit; it replaces the one that held the earlier choice.
    _faction = FactionsScreen::make();
    addChild(_faction);
    listenToPanel(_faction);
    _stateOnNext = MenuNavigationSystem::MISSION;
    _stateOnBack = MenuNavigationSystem::POST;
    _currentScreen = _faction;
}

void Menu::hideFactions() {
    removeBottomBar();
    // The panel is kept in its member after its outro, since showMissions and showLevels ask it
    // for the chosen faction.
    if (_faction) _faction->outro();
    _panelVisit.endScheduled();
    _currentScreen.reset();
}

namespace {

// Where each of a faction's six missions is fought: the battle of its first level in the level list.
std::vector<std::string> missionPlaces(MenuBattle* battle, int faction) {
    // One entry for each mission, left empty when the list has no first level for it or its
    // location is out of range.
    std::vector<std::string> places(6);
    if (!battle) return places;
    const auto names = WorldCommonElemsData::getBackgroundNames();
    for (const vo::LevelVO& level : battle->battleLevels().levels()) {
        for (int mission = 1; mission <= 6; ++mission) {
            // For faction 2, mission 3 this is "F2M3L1"; if that level has location 4, places[2]
            // becomes names[4].
            const std::string first = "F" + std::to_string(faction) + "M" + std::to_string(mission) + "L1";
            if (level.levelName == first && level.location >= 0 && std::size_t(level.location) < names.size()) {
                places[std::size_t(mission - 1)] = names[std::size_t(level.location)];
            }
        }
    }
    return places;
}

// The menu backdrop's hills, its layers in front of the sky: the ground of a mission's backdrop
// and the level panel in front of it cover them whole.
std::vector<std::weak_ptr<platform::DisplayObject>> menuHills(MenuBattle* battle) {
    std::vector<std::weak_ptr<platform::DisplayObject>> hills;
    if (!battle) return hills;
    const auto layers = battle->backdropLayers();
    // Starts at 1 to leave the sky visible, and stops at the shorter of the two lists: with four
    // layers and three textures it takes layers 1 and 2.
    for (std::size_t i = 1; i < layers.size() && i < BackgroundView::MENU_TEXTURES.size(); ++i) hills.push_back(layers[i]);
    return hills;
}

} // namespace

void Menu::showMissions() {
    addBottomBar();
    // The panel's own choice comes first; the stored faction number serves when no faction panel
    // has been made.
    const int faction = _faction ? _faction->currentState() : LevelsDataProvider::curFactionNum();
    _missionsMap = MissionsScreen::make(faction, missionPlaces(_battle().get(), faction));
    addChild(_missionsMap);
    listenToPanel(_missionsMap);
    _missionsMap->intro();
    _stateOnNext = MenuNavigationSystem::LEVEL;
    _stateOnBack = MenuNavigationSystem::FACTION;
    _currentScreen = _missionsMap;
}

void Menu::hideMissions() {
    removeBottomBar();
    // Ended before the outro, so a tap on the leaving panel no longer reaches the menu.
    _panelVisit.endScheduled();
    if (_missionsMap) _missionsMap->outro();
}

void Menu::showLevels() {
    const int faction = _faction ? _faction->currentState() : LevelsDataProvider::curFactionNum();
    const int mission = _missionsMap ? _missionsMap->currentState() : LevelsDataProvider::curMissionNum();
    // Cleared first, so that a mission without a picture leaves it empty and hideLevels has
    // nothing to fade out.
    bg.reset();
    if (const auto name = BackgroundInMenu::backdropFor(faction, mission)) {
        const auto& library = platform::ClipLibrary::shared();
        if (library && library->hasClass(*name)) {
            bg = std::make_shared<BackgroundInMenu>(library->create(*name), menuHills(_battle().get()));
            // Starts transparent so that show has a fade to make, and is added before the level
            // panel so that it lies behind it.
            bg->art->setAlpha(0);
            addChild(bg->art);
            bg->show(*this);
        }
    } else if (faction >= 1 && faction <= 3) {
        platform::Log::info("bg error at faction " + std::to_string(faction));
    }
    _levelsMap = LevelScreen::make(faction, mission, _missionsMap ? _missionsMap->getCurrentImage() : nullptr);
    addChild(_levelsMap);
    listenToPanel(_levelsMap);
    _stateOnNext = MenuNavigationSystem::GAME_PLAY;
    _stateOnBack = MenuNavigationSystem::MISSION;
    _currentScreen = _levelsMap;
    // The bars are added after the backdrop and the panel, which would otherwise cover them; the
    // top bar goes last.
    addBottomBar();
    bringTopBarToFront();
}

void Menu::bringTopBarToFront() {
    // Adding a child again moves it to the front. The parent check keeps this from displaying a
    // bar that is not on the menu.
    if (_top && _top->parent() == this) addChild(_top);
}

void Menu::hideLevels() {
    removeBottomBar();
    // The fade-out is given the menu's own lifetime, not _panelVisit, which is ended on the next
    // line and would take the fade with it.
    if (bg) bg->killMe(*this);
    _panelVisit.endScheduled();
    if (_levelsMap) _levelsMap->outro();
}

// Prepares the choice without showing the panel: the new object is not added to the display and
// only holds the faction for showMissions and showLevels to read.
void Menu::setFaction(int faction) {
    _faction = FactionsScreen::make();
    _faction->setCurrentState(faction);
}

void Menu::setMission(int mission) {
    // The faction is read here, so setFaction has to come before setMission when both are chosen.
    const int faction = _faction ? _faction->currentState() : LevelsDataProvider::curFactionNum();
    _missionsMap = MissionsScreen::make(faction, missionPlaces(_battle().get(), faction));
    _missionsMap->setCurrentState(mission);
}

void Menu::postOutro() {
    if (_post) _post->beginOutro();
}

void Menu::postIntro() {
    // With both states cleared, the next and back handlers do nothing while the start screen is
    // up.
    _stateOnNext.reset();
    _stateOnBack.reset();
    if (_post) {
        addChild(_post);
        _post->beginIntro();
    }
    // The start screen comes back on top of the other screens, never over the top bar.
    bringTopBarToFront();
    _currentScreen.reset();
}

// The menu has no closing animation, so it leaves the display at once.
void Menu::beginOutro() { onOutroFinished(); }

void Menu::onPlayGame() {
    _stateOnNext.reset();
    _stateOnBack.reset();
    platform::Log::info("Menu onPlayGame");
    auto* s = screens();
    if (!s) return;
    // With the film switched on, level 1 of mission 1 goes through the intro, which starts the
    // level itself when it closes; every other level goes straight to gameplay.
    if (playVideo() && LevelsDataProvider::curMissionNum() == 1 && LevelsDataProvider::curLevelNum() == 1) s->gotoIntro();
    else s->gotoGameplay();
}

void Menu::nextClickHandler() {
    if (!_stateOnNext) return;
    if (auto* nav = navigation()) nav->gotoStateInMenuNavigation(*_stateOnNext);
}

void Menu::backClickHandler() {
    // From the level panel, for example, back leads to the mission state; on the start screen both
    // are empty and nothing happens.
    if (!_stateOnNext || !_stateOnBack) return;
    if (auto* nav = navigation()) nav->getBackOneScreen(*_stateOnBack);
}

// False when no panel is current, as on the start screen.
bool Menu::isCurrentScreenStillTransitioning() const { return _currentScreen && _currentScreen->isTransitioning(); }

} // namespace game
