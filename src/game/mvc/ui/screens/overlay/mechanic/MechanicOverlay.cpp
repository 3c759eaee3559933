/*
 * Shows the mechanic clip as an overlay and ties his sounds to the transitions: one as the intro
 * starts, the mumble when the intro is complete, another as the outro starts. The popup system is
 * handed a maker that builds a new overlay per call.
 */
#include "game/mvc/ui/screens/overlay/mechanic/MechanicOverlay.hpp"

#include "game/mvc/sounds/SoundsPlayer.hpp"
#include "game/mvc/ui/screens/manager/systems/PopupSystem.hpp"
#include "platform/clips/ClipLibrary.hpp"
#include "platform/clips/EditorClip.hpp"
#include "platform/core/Log.hpp"

namespace game {

std::shared_ptr<MechanicOverlay> MechanicOverlay::make() {
    auto overlay = std::shared_ptr<MechanicOverlay>(new MechanicOverlay());
    overlay->setName("MechanicOverlay");
    return overlay;
}

void MechanicOverlay::registerMaker() {
    PopupSystem::setMechanicMaker([] { return std::shared_ptr<Overlay>(MechanicOverlay::make()); });
}

void MechanicOverlay::defaultIntroTransition() {
    mechanicMC = platform::ClipLibrary::shared()->create("MechanicMC");
    Overlay::defaultIntroTransition();
    // A missing clip is logged and the overlay goes on empty, still with its sounds.
    if (mechanicMC) {
        mechanicMC->setName("mechanicMC");
        mechanicMC->setY(-90);
        addChild(mechanicMC);
    } else {
        platform::Log::error("MechanicOverlay: the clip MechanicMC is missing; the mechanic shows nothing");
    }
    SoundsPlayer::playMechanicDown();
}

void MechanicOverlay::defaultOutroTransition() {
    Overlay::defaultOutroTransition();
    SoundsPlayer::playMechanicUp();
    mechanicMC.reset();
}

void MechanicOverlay::onIntroComplete() {
    Overlay::onIntroComplete();
    SoundsPlayer::playMechanicMumble();
}

} // namespace game
