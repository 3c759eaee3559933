/*
 * Shows the help screen as an overlay that closes from its own button. The overlay system gets a
 * maker that builds a new overlay at each call, and the clip is created only when the intro runs.
 * Closing goes back through the overlay system, which is asked to show none.
 */
#include "game/mvc/ui/screens/overlay/help/HelpOverlay.hpp"

#include "game/mvc/ui/screens/DesignStage.hpp"
#include "game/mvc/ui/screens/manager/ScreensManager.hpp"
#include "game/mvc/ui/screens/manager/systems/OverlaySystem.hpp"
#include "platform/clips/ClipLibrary.hpp"
#include "platform/clips/EditorClip.hpp"
#include "platform/core/Log.hpp"
#include "platform/display/TouchEvent.hpp"

namespace game {

std::shared_ptr<HelpOverlay> HelpOverlay::make() {
    auto overlay = std::shared_ptr<HelpOverlay>(new HelpOverlay());
    overlay->setName("HelpOverlay");
    return overlay;
}

void HelpOverlay::registerMaker() {
    OverlaySystem::setMaker(OverlaySystem::HELP, [] { return std::shared_ptr<Overlay>(HelpOverlay::make()); });
}

void HelpOverlay::defaultIntroTransition() {
    Overlay::defaultIntroTransition();
    endscreenView = platform::ClipLibrary::shared()->create("HelpScreen");
    // The base intro has already run, so a missing clip leaves the overlay up but empty, without a
    // close button.
    if (!endscreenView) {
        platform::Log::error("HelpOverlay: the clip HelpScreen is missing; the help shows nothing");
        return;
    }
    endscreenView->setPosition(DESIGN_CENTRE_X, DESIGN_CENTRE_Y);
    if (auto close = endscreenView->getClipByName("btnClose")) {
        close->setUseHandCursor(true);
        // The listener is tied to a weak pointer, so the button does not keep the overlay alive.
        on<platform::Event>(*close, platform::TouchEvent::CLICK, weak_from_this(), [](platform::DisplayObject&, platform::Event&) {
            if (auto* o = ScreensManager::instance().overlay()) o->none();
        });
    }
    addChild(endscreenView);
}

void HelpOverlay::defaultOutroTransition() { Overlay::defaultOutroTransition(); }

void HelpOverlay::onHideComplete() { Overlay::onHideComplete(); }

} // namespace game
