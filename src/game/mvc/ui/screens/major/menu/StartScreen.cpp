#include "game/mvc/ui/screens/major/menu/StartScreen.hpp"

#include "game/mvc/data/GameVals.hpp"
#include "game/mvc/data/GameplayVals.hpp"
#include "game/mvc/events/MenuEvents.hpp"
#include "platform/clips/ClipLibrary.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Tweener.hpp"
#include "platform/text/TextField.hpp"

namespace game {

std::shared_ptr<StartScreen> StartScreen::make(std::weak_ptr<platform::DisplayObjectContainer> parent) {
    std::shared_ptr<StartScreen> screen(new StartScreen(std::move(parent)));
    screen->setName("StartScreen");
    screen->_card = platform::ClipLibrary::shared()->create("StartScreenPlaceholder");
    if (screen->_card) {
        screen->_card->setScaleX(float(GameplayVals::DEVICE_SCALE_X));
        screen->_card->setScaleY(float(GameplayVals::DEVICE_SCALE_Y));
        if (auto version = screen->_card->getDescendant<platform::TextField>("version"))
            version->setText("v" + GameVals::GAME_VERSION);
        screen->addChild(screen->_card);
    }
    return screen;
}

void StartScreen::beginIntro() {
    platform::Log::info("StartScreen beginStartScreen");
    if (!_originPosition) _originPosition = platform::Point{x(), y()};
    MajorScreen::beginIntro();
    auto self = std::static_pointer_cast<StartScreen>(shared_from_this());
    platform::Tweener::instance().killTweensOf(self);
    setX(float(GameplayVals::DEVICE_WIDTH) + width());
    setAlpha(0);
    platform::Tweener::instance().to(self, 0.5, {{"x", _originPosition->x}, {"alpha", 1}},
                                     platform::TweenOptions().delay(0.3));
}

void StartScreen::beginOutro() {
    auto self = std::static_pointer_cast<StartScreen>(shared_from_this());
    std::weak_ptr<StartScreen> weak = self;
    platform::Tweener::instance().killTweensOf(self);
    platform::Tweener::instance().to(self, 0.5, {{"x", -700}, {"alpha", 0}}, platform::TweenOptions().onComplete([weak] {
        if (auto alive = weak.lock()) alive->onOutroFinished();
    }));
}

void StartScreen::refreshUserConfig() {
    if (!_card) return;
    if (auto version = _card->getDescendant<platform::TextField>("version")) version->setText("v" + GameVals::GAME_VERSION);
}

void StartScreen::playClickHandler() {
    MenuEvents event(MenuEvents::MENUEVENT, MenuEvents::PLAY);
    dispatchEvent(event);
}

} // namespace game
