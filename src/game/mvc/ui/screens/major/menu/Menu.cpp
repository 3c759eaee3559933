#include "game/mvc/ui/screens/major/menu/Menu.hpp"

#include "game/mvc/data/levels/LevelsDataProvider.hpp"
#include "game/mvc/data/persistence/PersistenceManager.hpp"
#include "game/mvc/data/persistence/PersistentLevels.hpp"
#include "game/mvc/events/MenuEvents.hpp"
#include "game/mvc/services/StorageServiceProvider.hpp"
#include "game/mvc/sounds/MusicPlayer.hpp"
#include "game/mvc/ui/screens/major/menu/StartScreen.hpp"
#include "game/mvc/ui/screens/major/menu/faction/screens/FactionsScreen.hpp"
#include "game/mvc/ui/screens/major/menu/faction/screens/LevelScreen.hpp"
#include "game/mvc/ui/screens/major/menu/faction/screens/MissionsScreen.hpp"
#include "game/mvc/ui/screens/manager/ScreensManager.hpp"
#include "game/mvc/ui/screens/manager/systems/MenuNavigationSystem.hpp"
#include "game/mvc/ui/screens/manager/systems/ScreenSystem.hpp"
#include "platform/core/Log.hpp"
#include "platform/display/DisplayEvents.hpp"

namespace game {

namespace {

bool playVideo() {
    auto config = StorageServiceProvider::getConfig();
    if (!config) return false;
    auto it = config->find("play_video");
    return it != config->end() && it->is_boolean() && it->get<bool>();
}

MenuNavigationSystem* navigation() { return ScreensManager::instance().menuNavigationSystem(); }
ScreenSystem* screens() { return ScreensManager::instance().screen(); }

} // namespace

std::shared_ptr<Menu> Menu::make(std::weak_ptr<platform::DisplayObjectContainer> parent, StateMachine& machine) {
    std::shared_ptr<Menu> menu(new Menu(std::move(parent), machine));
    menu->setName("Menu");
    std::weak_ptr<platform::DisplayObject> weak = menu;
    menu->_addedToStage = menu->addEventListener(platform::DisplayEvents::ADDED_TO_STAGE, [weak](platform::Event& e) {
        auto self = std::static_pointer_cast<Menu>(weak.lock());
        if (!self || e.target() != self.get()) return;
        self->_addedToStage.reset();
        self->firstDisplay();
    });
    return menu;
}

void Menu::firstDisplay() {
    _post = StartScreen::make(std::static_pointer_cast<platform::DisplayObjectContainer>(shared_from_this()));
    std::weak_ptr<platform::DisplayObject> weak = shared_from_this();
    _postListener = _post->addEventListener(MenuEvents::MENUEVENT, [weak](platform::Event&) {
        if (auto self = std::static_pointer_cast<Menu>(weak.lock())) self->postClickHandler();
    });
    if (auto* nav = navigation()) nav->gotoPost();
}

void Menu::postClickHandler() {
    platform::Log::info("Menu postClickHandler");
    auto levels = PersistenceManager::persistentLevels();
    if (playVideo() && levels && levels->new_user) {
        MusicPlayer::stopMainMenuMusic();
        if (auto* s = screens()) s->gotoIntro();
    } else if (auto* nav = navigation()) {
        nav->gotoFactionMap();
    }
}

void Menu::listenToPanel(const std::shared_ptr<MenuPanel>& panel) {
    _panelListeners.clear();
    std::weak_ptr<platform::DisplayObject> weak = shared_from_this();
    _panelListeners.push_back(panel->addEventListener(MenuEvents::NEXT, [weak](platform::Event&) {
        if (auto self = std::static_pointer_cast<Menu>(weak.lock())) self->nextClickHandler();
    }));
    _panelListeners.push_back(panel->addEventListener(MenuEvents::BACK, [weak](platform::Event&) {
        if (auto self = std::static_pointer_cast<Menu>(weak.lock())) self->backClickHandler();
    }));
}

void Menu::showFactions() {
    _faction = FactionsScreen::make();
    addChild(_faction);
    listenToPanel(_faction);
    _stateOnNext = MenuNavigationSystem::MISSION;
    _stateOnBack = MenuNavigationSystem::POST;
    _currentScreen = _faction;
}

void Menu::hideFactions() {
    if (_faction) _faction->outro();
    _panelListeners.clear();
    _currentScreen.reset();
}

void Menu::showMissions() {
    _missionsMap = MissionsScreen::make(_faction ? _faction->currentState() : LevelsDataProvider::curFactionNum());
    addChild(_missionsMap);
    listenToPanel(_missionsMap);
    _missionsMap->intro();
    _stateOnNext = MenuNavigationSystem::LEVEL;
    _stateOnBack = MenuNavigationSystem::FACTION;
    _currentScreen = _missionsMap;
}

void Menu::hideMissions() {
    _panelListeners.clear();
    if (_missionsMap) _missionsMap->outro();
}

void Menu::showLevels() {
    const int faction = _faction ? _faction->currentState() : LevelsDataProvider::curFactionNum();
    const int mission = _missionsMap ? _missionsMap->currentState() : LevelsDataProvider::curMissionNum();
    _levelsMap = LevelScreen::make(faction, mission, _missionsMap ? _missionsMap->getCurrentImage() : nullptr);
    addChild(_levelsMap);
    listenToPanel(_levelsMap);
    _stateOnNext = MenuNavigationSystem::GAME_PLAY;
    _stateOnBack = MenuNavigationSystem::MISSION;
    _currentScreen = _levelsMap;
}

void Menu::hideLevels() {
    _panelListeners.clear();
    if (_levelsMap) _levelsMap->outro();
}

void Menu::setFaction(int faction) {
    _faction = FactionsScreen::make();
    _faction->setCurrentState(faction);
}

void Menu::setMission(int mission) {
    _missionsMap = MissionsScreen::make(_faction ? _faction->currentState() : LevelsDataProvider::curFactionNum());
    _missionsMap->setCurrentState(mission);
}

void Menu::postOutro() {
    if (_post) _post->beginOutro();
}

void Menu::postIntro() {
    _stateOnNext.reset();
    _stateOnBack.reset();
    if (_post) {
        addChild(_post);
        _post->beginIntro();
    }
    _currentScreen.reset();
}

void Menu::beginOutro() { onOutroFinished(); }

void Menu::onPlayGame() {
    _stateOnNext.reset();
    _stateOnBack.reset();
    platform::Log::info("Menu onPlayGame");
    auto* s = screens();
    if (!s) return;
    if (playVideo() && LevelsDataProvider::curMissionNum() == 1 && LevelsDataProvider::curLevelNum() == 1) s->gotoIntro();
    else s->gotoGameplay();
}

void Menu::nextClickHandler() {
    if (!_stateOnNext) return;
    if (auto* nav = navigation()) nav->gotoStateInMenuNavigation(*_stateOnNext);
}

void Menu::backClickHandler() {
    if (!_stateOnNext || !_stateOnBack) return;
    if (auto* nav = navigation()) nav->getBackOneScreen(*_stateOnBack);
}

bool Menu::isCurrentScreenStillTransitioning() const { return _currentScreen && _currentScreen->isTransitioning(); }

} // namespace game
