/*
 * Shows the start card and clears it away when play begins. gotoCoverAtPost fills _current and
 * _machineState, removeFullScreen empties both, and gotoGameplay removes the card before it asks
 * the hub to start play.
 */
#include "game/mvc/ui/screens/manager/ScreenSystem.hpp"

#include "game/Game.hpp"
#include "game/mvc/data/GameVals.hpp"
#include "game/mvc/data/GameplayVals.hpp"
#include "game/mvc/sounds/MusicPlayer.hpp"
#include "game/mvc/ui/screens/manager/MenuNavigationSystem.hpp"
#include "platform/clips/ClipLibrary.hpp"
#include "platform/core/Log.hpp"
#include "platform/text/TextField.hpp"

namespace game {

ScreenSystem::ScreenSystem(std::shared_ptr<platform::Sprite> fullScreens) : _fullScreens(std::move(fullScreens)) {}

void ScreenSystem::gotoCoverAtPost() {
    Game::instance().setState(MenuNavigationSystem::MENU);
    // A second call keeps the card that is already up. If the clip cannot be made, _current stays
    // null, the state still becomes "Post", and the next call tries again.
    if (!_current) {
        _current = platform::ClipLibrary::shared()->create("StartScreenPlaceholder");
        if (_current) {
            _current->setScaleX(float(GameplayVals::DEVICE_SCALE_X));
            _current->setScaleY(float(GameplayVals::DEVICE_SCALE_Y));
            if (auto version = _current->getDescendant<platform::TextField>("version"))
                version->setText("v" + GameVals::GAME_VERSION);
            _fullScreens->addChild(_current);
        }
    }
    _machineState = POST;
    platform::Log::info("[ScreenSystem] state machine: " + _machineState);
    MusicPlayer::playMainMenuBgMusic();
}

void ScreenSystem::gotoGameplay() {
    removeFullScreen();
    Game::instance().startGamePlay(0);
}

// Can be called with no screen up; it then only clears the state.
void ScreenSystem::removeFullScreen() {
    if (_current) _current->removeFromParent();
    _current.reset();
    _machineState.clear();
}

} // namespace game
