#include "game/mvc/ui/screens/manager/ScreensManager.hpp"

#include "game/Game.hpp"
#include "game/mvc/events/GameEvent.hpp"
#include "game/mvc/ui/screens/manager/MenuNavigationSystem.hpp"
#include "game/mvc/ui/screens/manager/ScreenSystem.hpp"
#include "platform/core/ResetRegistry.hpp"
#include "platform/display/Sprite.hpp"

namespace game {

namespace {
std::unique_ptr<ScreensManager>& slot() {
    static std::unique_ptr<ScreensManager> s;
    return s;
}
} // namespace

ScreensManager& ScreensManager::instance() {
    if (!slot()) slot() = std::make_unique<ScreensManager>();
    return *slot();
}

void ScreensManager::resetInstance() { slot().reset(); }

namespace {
const platform::ResetRegistry::Entry registered("ScreensManager", platform::ResetRegistry::GAME, [] {
    ScreensManager::resetInstance();
});
} // namespace

void ScreensManager::init() {
    if (_screen) return;
    _stateListener = Game::instance().addEventListener(GameEvent::GAME_STATE_CHANGED, [this](platform::Event& e) {
        auto* event = dynamic_cast<GameEvent*>(&e);
        if (!event) return;
        const auto* state = event->valueAs<std::string>();
        if (state && *state == MenuNavigationSystem::GAME_PLAY && _screen) _screen->removeFullScreen();
    });
    _container = platform::Sprite::make();
    _container->setName("screensContainer");
    _fullScreens = platform::Sprite::make();
    _overlays = platform::Sprite::make();
    _container->addChild(_fullScreens);
    _container->addChild(_overlays);
    _screen = std::make_unique<ScreenSystem>(_fullScreens);
}

} // namespace game
