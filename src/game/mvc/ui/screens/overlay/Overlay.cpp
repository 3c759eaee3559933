/*
 * Slides an overlay down onto the stage and back up, with each tween ending in a virtual hook that
 * a subclass can extend. The intro marks the overlay as tweening until onIntroComplete clears the
 * flag. The outro ends scheduled work first, so that a slide still coming down does not pull y
 * against the one going up, and onHideComplete then detaches the overlay.
 */
#include "game/mvc/ui/screens/overlay/Overlay.hpp"

#include "game/mvc/data/GameplayVals.hpp"
#include "game/mvc/events/MenuEvents.hpp"
#include "game/mvc/ui/screens/DesignStage.hpp"

namespace game {

Overlay::Overlay() {
    setScaleX(float(GameplayVals::DEVICE_SCALE_X));
    setScaleY(float(GameplayVals::DEVICE_SCALE_Y));
}

void Overlay::defaultIntroTransition() {
    setPosition(0, SCREEN_OFF_STAGE);
    tweening = true;
    std::weak_ptr<platform::DisplayObject> weak = shared_from_this();
    tween(std::static_pointer_cast<Overlay>(shared_from_this()), SCREEN_SLIDE_SECONDS, {{"x", 0}, {"y", 0}},
          platform::TweenOptions().onComplete([weak] {
              if (auto self = std::static_pointer_cast<Overlay>(weak.lock())) self->onIntroComplete();
          }));
}

void Overlay::defaultOutroTransition() {
    endScheduled();
    std::weak_ptr<platform::DisplayObject> weak = shared_from_this();
    tween(std::static_pointer_cast<Overlay>(shared_from_this()), SCREEN_SLIDE_SECONDS, {{"y", SCREEN_OFF_STAGE}},
          platform::TweenOptions().onComplete([weak] {
              if (auto self = std::static_pointer_cast<Overlay>(weak.lock())) self->onHideComplete();
          }));
}

void Overlay::onHideComplete() {
    if (parent()) removeFromParent();
}

void Overlay::closeClickHandler() {
    // Sent before the outro starts, while the overlay still has its parent, because a bubbling
    // event travels up through the parents.
    MenuEvents event(MenuEvents::TOP_OFF, std::string(MenuEvents::BACK));
    dispatchEvent(event);
    defaultOutroTransition();
}

} // namespace game
