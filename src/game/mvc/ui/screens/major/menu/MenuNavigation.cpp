/*
 * Makes the bottom bar in two steps, a scaled empty sprite first and its clip and back button
 * later, and turns a press into an event sent from the bar itself.
 */
#include "game/mvc/ui/screens/major/menu/MenuNavigation.hpp"

#include "game/mvc/data/GameplayVals.hpp"
#include "game/mvc/events/MenuEvents.hpp"
#include "game/mvc/ui/screens/major/menu/MenuClips.hpp"
#include "game/mvc/utils/UIMaker.hpp"
#include "platform/clips/EditorClip.hpp"

namespace game {

std::shared_ptr<MenuNavigation> MenuNavigation::make() {
    std::shared_ptr<MenuNavigation> bar(new MenuNavigation());
    bar->setName("MenuNavigation");
    bar->setScaleX(float(GameplayVals::DEVICE_SCALE_X));
    bar->setScaleY(float(GameplayVals::DEVICE_SCALE_Y));
    return bar;
}

void MenuNavigation::build() {
    // Keeps the clip and its handler from being added twice, yet allows another try after a failed
    // lookup.
    if (_background) return;
    _background = selectionClip("QuillmarkNavigationBtns");
    if (!_background) return;
    addChild(_background);
    if (auto back = _background->getClipByName("backBtn")) {
        back->setPosition(5, 590 - back->height());
        // Held weakly, as the bar owns the button that carries this handler.
        std::weak_ptr<platform::DisplayObject> weak = shared_from_this();
        UIMaker::makeThreeStateButtonOfMC(back, [weak](platform::Event&) {
            auto self = weak.lock();
            if (!self) return;
            MenuEvents event(MenuEvents::BACK, std::string());
            self->dispatchEvent(event);
        });
    }
}

} // namespace game
