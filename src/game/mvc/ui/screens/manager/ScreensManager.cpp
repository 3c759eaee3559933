/*
 * Owns the screen layers and the systems that work in them, and switches the major screen.
 * instance creates the manager with empty containers; init must follow, since the systems, overlay
 * makers and game-state listener are set up there. From then on a change to the play state sends
 * the current major screen out. The overlay and menu navigation systems share one state machine,
 * so it has to outlive both.
 */
#include "game/mvc/ui/screens/manager/ScreensManager.hpp"

#include "game/Game.hpp"
#include "game/mvc/events/GameEvent.hpp"
#include "game/mvc/ui/screens/major/MajorScreen.hpp"
#include "game/mvc/ui/screens/manager/systems/MenuNavigationSystem.hpp"
#include "game/mvc/ui/screens/manager/systems/OverlaySystem.hpp"
#include "game/mvc/ui/screens/overlay/garage/GarageOverlay.hpp"
#include "game/mvc/ui/screens/overlay/tuning/TuningOverlay.hpp"
#include "game/mvc/ui/screens/overlay/credits/CreditsOverlay.hpp"
#include "game/mvc/ui/screens/overlay/endscreen/EndscreenOverlay.hpp"
#include "game/mvc/ui/screens/overlay/help/HelpOverlay.hpp"
#include "game/mvc/ui/screens/overlay/mechanic/MechanicOverlay.hpp"
#include "game/mvc/ui/screens/overlay/userconfig/UserConfigOverlay.hpp"
#include "game/mvc/ui/screens/overlay/collections/CollectionsOverlay.hpp"
#include "game/mvc/ui/screens/overlay/leaderboard/LeaderboardOverlay.hpp"
#include "game/mvc/ui/screens/manager/systems/PopupSystem.hpp"
#include "game/mvc/ui/screens/manager/systems/ScreenSystem.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/ResetRegistry.hpp"
#include "platform/display/Sprite.hpp"
#include "stateMachine/StateMachine.hpp"

namespace game {

namespace {
// A function-local static is built on first use, so it does not depend on the order in which other
// files' statics are initialised.
std::unique_ptr<ScreensManager>& slot() {
    static std::unique_ptr<ScreensManager> s;
    return s;
}
} // namespace

ScreensManager& ScreensManager::instance() {
    if (!slot()) slot() = std::make_unique<ScreensManager>();
    return *slot();
}

// The next instance call makes a fresh manager, which needs init again; references kept from
// before are dangling.
void ScreensManager::resetInstance() { slot().reset(); }

ScreensManager::ScreensManager()
    : _container(platform::Sprite::make()),
      _underlayContainer(platform::Sprite::make()),
      _overlayContainer(platform::Sprite::make()),
      _stateMachine(std::make_unique<StateMachine>()) {
    _container->setName("screensContainer");
    _underlayContainer->setName("underlay");
    _overlayContainer->setName("overlays");
}

// The systems go before the machine they registered their states in.
ScreensManager::~ScreensManager() {
    // _screen goes first because init gave it a plain pointer to _menuNavigationSystem.
    _screen.reset();
    _menuNavigationSystem.reset();
    _popup.reset();
    _overlay.reset();
}

namespace {
const platform::ResetRegistry::Entry registered("ScreensManager", platform::ResetRegistry::GAME, [] {
    ScreensManager::resetInstance();
});
} // namespace

void ScreensManager::init() {
    // _screen is the last system init makes, so it marks a finished init, and a second call adds
    // no second listener.
    if (_screen) return;
    platform::Log::info("ScreenManager init");
    _stateListener = Game::instance().addEventListener(GameEvent::GAME_STATE_CHANGED, [this](platform::Event& e) {
        auto* event = dynamic_cast<GameEvent*>(&e);
        if (!event) return;
        const auto* state = event->valueAs<std::string>();
        if (state && *state == MenuNavigationSystem::GAME_PLAY) setMajorScreen(nullptr);
    });
    // The overlays are added after the underlay, so they come later in the child order than the
    // layer of the major screens.
    _container->addChild(_underlayContainer);
    _container->addChild(_overlayContainer);
    _overlay = std::make_unique<OverlaySystem>(_overlayContainer, *_stateMachine);
    GarageOverlay::registerMaker();
    TuningOverlay::registerMaker();
    EndscreenOverlay::registerMaker();
    HelpOverlay::registerMaker();
    CreditsOverlay::registerMaker();
    MechanicOverlay::registerMaker();
    UserConfigOverlay::registerMaker();
    LeaderboardOverlay::registerMaker();
    CollectionsOverlay::registerMaker();
    _popup = std::make_unique<PopupSystem>(_overlayContainer);
    // Locked at each call, not now: the systems see a battle that is set after init and get null
    // once it is gone.
    const MenuBattleSource battle = [this] { return _battle.lock(); };
    _menuNavigationSystem = std::make_unique<MenuNavigationSystem>(_underlayContainer, *_stateMachine, battle);
    _screen = std::make_unique<ScreenSystem>(_underlayContainer, battle);
    _screen->setMenuNavigationSystem(_menuNavigationSystem.get());
}

// Null sends the current screen out and leaves none; the screen already current is ignored, so
// neither its outro nor its intro runs again. The old screen begins its outro before the new one
// begins its intro, and _currentScreen still names the old one during both.
void ScreensManager::setMajorScreen(std::shared_ptr<MajorScreen> screen) {
    platform::Log::info("ScreenManager setMajorScreen");
    if (screen == _currentScreen) return;
    if (_currentScreen) _currentScreen->beginOutro();
    if (screen) {
        _underlayContainer->addChild(screen);
        screen->beginIntro();
    }
    _currentScreen = std::move(screen);
}

} // namespace game
