#include "game/mvc/ui/screens/overlay/endscreen/EndscreenOverlay.hpp"

#include "game/mvc/ui/screens/manager/ScreensManager.hpp"
#include "game/mvc/ui/screens/manager/systems/OverlaySystem.hpp"
#include "game/mvc/utils/UIMaker.hpp"
#include "platform/clips/ClipLibrary.hpp"
#include "platform/clips/EditorClip.hpp"
#include "platform/core/Log.hpp"

namespace game {

std::shared_ptr<EndscreenOverlay> EndscreenOverlay::make() {
    auto overlay = std::shared_ptr<EndscreenOverlay>(new EndscreenOverlay());
    overlay->build();
    return overlay;
}

void EndscreenOverlay::registerMaker() {
    OverlaySystem::setMaker(OverlaySystem::ENDSCREEN, [] { return std::shared_ptr<Overlay>(EndscreenOverlay::make()); });
}

void EndscreenOverlay::build() {
    setName("EndscreenOverlay");
    endscreenView = platform::ClipLibrary::shared()->create("EndscreensMC");
    if (!endscreenView) {
        platform::Log::error("EndscreenOverlay: the clip EndscreensMC is missing; the end screen shows nothing");
        return;
    }
    endscreenView->setPosition(7, 5);
    UIMaker::makeThreeStateButtonOfMC(endscreenView->getClipByName("btnClose"), [](platform::Event&) {
        if (auto* o = ScreensManager::instance().overlay()) o->none();
    });
    if (auto share = endscreenView->getClipByName("btnShare")) share->gotoAndStop(1);
}

void EndscreenOverlay::defaultIntroTransition() {
    Overlay::defaultIntroTransition();
    if (endscreenView) addChild(endscreenView);
}

void EndscreenOverlay::defaultOutroTransition() { Overlay::defaultOutroTransition(); }

void EndscreenOverlay::onHideComplete() {
    Overlay::onHideComplete();
    if (endscreenView && endscreenView->parent() == this) removeChild(endscreenView);
}

} // namespace game
