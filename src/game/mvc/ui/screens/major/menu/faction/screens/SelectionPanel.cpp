/*
 * Moves a panel by tweening its properties and, when asked, calls one of its methods at the end.
 * The usual way in ends in onIntroFinished and the way out in onOutro.
 */
#include "game/mvc/ui/screens/major/menu/faction/screens/SelectionPanel.hpp"

#include "game/mvc/events/MenuEvents.hpp"
#include "game/mvc/ui/screens/DesignStage.hpp"

namespace game {

// The panel must already be owned by a shared_ptr, so this cannot run in a constructor.
void SelectionPanel::slide(double duration, const Props& props, double delay, void (SelectionPanel::*then)()) {
    std::weak_ptr<platform::DisplayObject> weak = shared_from_this();
    auto self = std::static_pointer_cast<SelectionPanel>(shared_from_this());
    platform::TweenOptions options;
    options.delay(delay);
    if (then) {
        options.onComplete([weak, then] {
            if (auto alive = std::static_pointer_cast<SelectionPanel>(weak.lock())) ((*alive).*then)();
        });
    }
    tween(self, duration, props, options);
}

void SelectionPanel::slideInFromAbove() {
    // Set at once, so the panel waits out the 0.3 s delay invisible and off the stage.
    setY(SCREEN_OFF_STAGE);
    setAlpha(0);
    slide(SCREEN_SLIDE_SECONDS, {{"y", 0}, {"alpha", 1}}, 0.3, &SelectionPanel::finishIntro);
}

void SelectionPanel::slideOutDown() { slide(SCREEN_SLIDE_SECONDS, {{"y", 500}, {"alpha", 0}}, 0, &SelectionPanel::finishOutro); }

void SelectionPanel::dispatchNext() {
    MenuEvents next(MenuEvents::NEXT, std::string());
    dispatchEvent(next);
}

} // namespace game
