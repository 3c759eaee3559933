/*
 * Shows one of two sets of texts in the end screen clip, depending on whether the player record
 * holds the final Allied level as won. The choice is made while building, so an overlay already
 * made keeps its texts even if the record changes. The clip is attached at the intro and detached
 * once the outro has finished, which lets the same overlay be opened again.
 */
#include "game/mvc/ui/screens/overlay/endscreen/EndscreenOverlay.hpp"

#include "game/mvc/data/levels/LevelsData.hpp"
#include "game/mvc/data/levels/LevelsDataProvider.hpp"

#include "game/mvc/ui/screens/manager/ScreensManager.hpp"
#include "game/mvc/ui/screens/manager/systems/OverlaySystem.hpp"
#include "game/mvc/utils/UIMaker.hpp"
#include "platform/clips/ClipLibrary.hpp"
#include "platform/clips/EditorClip.hpp"
#include "platform/core/Log.hpp"

namespace game {

// Walks from faction 1 to its last mission and that mission's last level, using the counts as
// numbers. A gap anywhere on the way, such as no loaded data, counts as not won, and so does a
// medal of 0.
bool EndscreenOverlay::alliedCampaignWon() {
    const auto data = LevelsDataProvider::levelsData();
    const auto faction = data ? data->getFaction(1) : nullptr;
    const auto mission = faction ? faction->getMission(LevelsDataProvider::MISSIONS) : nullptr;
    const auto level = mission ? mission->getLevel(LevelsDataProvider::LEVELS) : nullptr;
    return level && level->medal > 0;
}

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
        // The view stays null here, and the intro and the hide hook test for it before touching
        // it.
        return;
    }
    endscreenView->setPosition(7, 5);
    UIMaker::makeThreeStateButtonOfMC(endscreenView->getClipByName("btnClose"), [](platform::Event&) {
        if (auto* o = ScreensManager::instance().overlay()) o->none();
    });
    if (auto share = endscreenView->getClipByName("btnShare")) share->gotoAndStop(1);
    // The top bar opens this screen at any time: it tells of a won campaign only when the record
    // holds one, and otherwise of the road to it.
    const bool won = alliedCampaignWon();
    // The two loops use opposite conditions, so the sets never show together; a text the clip
    // lacks is passed over.
    for (const char* name : {"title", "won", "news"})
        if (auto text = endscreenView->getChildByName(name)) text->setVisible(won);
    for (const char* name : {"aheadTitle", "ahead", "aheadNews"})
        if (auto text = endscreenView->getChildByName(name)) text->setVisible(!won);
}

void EndscreenOverlay::defaultIntroTransition() {
    Overlay::defaultIntroTransition();
    if (endscreenView) addChild(endscreenView);
}

void EndscreenOverlay::defaultOutroTransition() { Overlay::defaultOutroTransition(); }

void EndscreenOverlay::onHideComplete() {
    Overlay::onHideComplete();
    // The parent is compared first because the view may never have been added, or may sit
    // elsewhere by now.
    if (endscreenView && endscreenView->parent() == this) removeChild(endscreenView);
}

} // namespace game
