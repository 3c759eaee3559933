/*
 * Builds the supply countdown and runs its timed hint. `build` puts only the body on display and
 * keeps the hint clip aside in `_bmp`; `enableTutorial` adds that clip and schedules its removal,
 * and `tutorialShown` reads the answer from the clip's parent, so no separate flag has to be kept
 * in step.
 */
#include "game/gamePlay/mvc/view/ui/panels/ExtraAmmoPanelView.hpp"

#include "game/gamePlay/mvc/controller/ui/panels/ExtraAmmoPanelController.hpp"
#include "game/gamePlay/mvc/view/ui/panels/HudClips.hpp"
#include "game/mvc/data/GameplayVals.hpp"
#include "platform/clips/EditorClip.hpp"
#include "platform/core/Tweener.hpp"

namespace game {

void ExtraAmmoPanelView::build() {
    setName("extraAmmoView");
    setTouchable(false);
    setVisible(false);
    setAlpha(0);
    body = hud::clip("NewAmmoPanelBody");
    if (body) {
        body->setScale(float(GameplayVals::PLAY_SCREEN_SCALE));
        body->setPosition(float((GameplayVals::DEVICE_WIDTH - body->width()) / 2),
                          float((GameplayVals::DEVICE_HEIGHT - body->height()) / 2));
        addChild(body);
    }
    _bmp = hud::clip("NoAmmoCounterTutorialMC");
    if (_bmp) _bmp->setPosition(0, 0);
    auto controller = std::dynamic_pointer_cast<ExtraAmmoPanelController>(getController());
    if (!controller || !body) return;
    // Clearing first keeps a second build at four entries. A field that is not found is stored as
    // null, so txt3 stays at index 2.
    controller->txtArr.clear();
    for (const char* name : {"txt1", "txt2", "txt3", "txt4"}) controller->txtArr.push_back(hud::text(body, name));
}

void ExtraAmmoPanelView::enableTutorial() {
    if (!_bmp) return;
    // Drops the earlier timer: a second call 3 s after the first keeps the hint until 7 s, not 4
    // s.
    _tutorial.cancel();
    addChild(_bmp);
    // The pending call holds the clip weakly, so waiting for it does not keep the clip alive.
    std::weak_ptr<platform::EditorClip> weak = _bmp;
    platform::Tweener::instance().delayedCall(TUTORIAL_TIME, [weak] {
        if (auto bmp = weak.lock(); bmp && bmp->parent()) bmp->removeFromParent();
    }, platform::CallOptions(weak, _tutorial.group()));
}

bool ExtraAmmoPanelView::tutorialShown() const { return _bmp && _bmp->parent() == this; }

} // namespace game
