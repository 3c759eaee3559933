/*
 * Shows a picture over the HUD, waits for one tap and then runs the caller's callback after a
 * short delay. The view is made once and kept off the display list; enabling it attaches it and
 * its tap listener, and the tap removes both, so it can be opened again.
 */
#include "game/gamePlay/mvc/view/ui/PretutorialView.hpp"

#include "game/gamePlay/mvc/view/ui/panels/HudClips.hpp"
#include "game/mvc/data/GameplayVals.hpp"
#include "platform/clips/EditorClip.hpp"
#include "platform/core/Tweener.hpp"
#include "platform/display/TouchEvent.hpp"

namespace game {

std::shared_ptr<PretutorialView> PretutorialView::make(std::weak_ptr<platform::Sprite> hud) {
    std::shared_ptr<PretutorialView> view(new PretutorialView());
    view->_hud = std::move(hud);
    view->setName("pretutorial");
    view->_bmp = hud::clip("GameStartTutorialMC");
    if (view->_bmp) view->addChild(view->_bmp);
    return view;
}

void PretutorialView::enable(std::function<void()> done) {
    if (auto hud = _hud.lock()) hud->addChild(shared_from_this());
    if (_bmp) {
        // Width and height are set separately, so the picture fills the screen even if that
        // changes its shape.
        _bmp->setPosition(0, 0);
        _bmp->setWidth(float(GameplayVals::DEVICE_WIDTH));
        _bmp->setHeight(float(GameplayVals::DEVICE_HEIGHT));
    }
    _funcOnClick = std::move(done);
    // The view stores its own listener, so a strong pointer here would keep it alive forever.
    std::weak_ptr<PretutorialView> weak = std::static_pointer_cast<PretutorialView>(shared_from_this());
    _tap = addEventListener(platform::TouchEvent::CLICK, [weak](platform::Event&) {
        if (auto self = weak.lock()) self->onTap();
    });
}

void PretutorialView::onTap() {
    removeFromParent();
    _tap.reset();
    // Moved to a local that the delayed call copies, so opening the view again within 0.3 s can't
    // replace the callback still waiting.
    auto done = std::move(_funcOnClick);
    _funcOnClick = nullptr;
    std::weak_ptr<PretutorialView> weak = std::static_pointer_cast<PretutorialView>(shared_from_this());
    platform::Tweener::instance().delayedCall(0.3, [done] {
        if (done) done();
    }, platform::CallOptions(weak));
}

} // namespace game
