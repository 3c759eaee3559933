/*
 * Rolls the credits clip in a container that outlives it. Each show makes a fresh clip, puts it in
 * the container, fades the container in and slides the clip down; hide drops the clip at once and
 * the container a second later. A tap does not hide anything directly: it asks the overlay system
 * to leave, and hiding is left to that system.
 */
#include "game/mvc/ui/screens/overlay/credits/CreditsOverlay.hpp"

#include "game/mvc/data/GameplayVals.hpp"
#include "game/mvc/ui/screens/DesignStage.hpp"
#include "game/mvc/ui/screens/manager/ScreensManager.hpp"
#include "game/mvc/ui/screens/manager/systems/OverlaySystem.hpp"
#include "game/mvc/utils/UIMaker.hpp"
#include "platform/clips/ClipLibrary.hpp"
#include "platform/clips/EditorClip.hpp"
#include "platform/core/Log.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TouchEvent.hpp"

namespace game {

namespace {
// Shared by the tap on the container and the close button, so both leave the same way.
void leave(platform::Event&) {
    if (auto* o = ScreensManager::instance().overlay()) o->none();
}
} // namespace

std::shared_ptr<CreditsOverlay> CreditsOverlay::make() { return std::shared_ptr<CreditsOverlay>(new CreditsOverlay()); }

void CreditsOverlay::registerMaker() {
    OverlaySystem::setCreditsMaker([] { return std::shared_ptr<CreditsPanel>(CreditsOverlay::make()); });
}

CreditsOverlay::CreditsOverlay() : container(platform::Sprite::make()) {
    container->setName("CreditsOverlay");
    // Subscribed once, on the container rather than the clip, so the tap keeps working although
    // each show replaces the clip.
    on<platform::Event>(*container, platform::TouchEvent::CLICK, std::weak_ptr<platform::Sprite>(container),
                        [](platform::Sprite&, platform::Event& e) { leave(e); });
}

CreditsOverlay::~CreditsOverlay() {
    // The credits dropped: their empty container goes now rather than later.
    if (container && container->parent()) container->removeFromParent();
}

void CreditsOverlay::show(const std::shared_ptr<platform::DisplayObjectContainer>& parent) {
    const auto& library = platform::ClipLibrary::shared();
    _creditsMC = library->create("CreditsMC");
    _btnClose = library->create("btnClose");
    // The container is attached even when the clip turns out to be missing; hide takes it away
    // again in either case.
    if (parent) parent->addChild(container);
    if (!_creditsMC) {
        platform::Log::error("CreditsOverlay: the clip CreditsMC is missing; the credits show nothing");
        return;
    }
    container->addChild(_creditsMC);
    // Made a button, never shown: the credits close by a tap on them.
    UIMaker::makeThreeStateButtonOfMC(_btnClose, leave);
    container->setScaleX(float(GameplayVals::DEVICE_SCALE_X));
    container->setScaleY(float(GameplayVals::DEVICE_SCALE_Y));
    container->setAlpha(0);
    tween(container, 0.25, {{"alpha", 1}});
    _creditsMC->gotoAndPlay(200);
    // Centred on half its width plus a margin: a clip 400 wide goes to x 210.
    _creditsMC->setPosition(_creditsMC->width() / 2 + 10, SCREEN_OFF_STAGE);
    tween(_creditsMC, 0.6, {{"y", 300}});
}

void CreditsOverlay::hide() {
    // After a failed show, or on a second hide, there is no clip left and just the container's
    // removal is scheduled.
    if (_creditsMC) {
        _creditsMC->stop();
        if (_creditsMC->parent()) _creditsMC->removeFromParent();
        _creditsMC.reset();
    }
    std::weak_ptr<platform::Sprite> weak = container;
    after(
        1.0,
        [weak] {
            if (auto c = weak.lock(); c && c->parent()) c->removeFromParent();
        },
        weak);
}

} // namespace game
