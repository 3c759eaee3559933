/*
 * Builds the score panel at the left and the XP panel at the right, and hands their fields to the
 * controllers that fill them. Each is placed even without a controller of the expected type; only
 * the hand-over is then skipped.
 */
#include "game/gamePlay/mvc/view/ui/panels/ScorePanelViews.hpp"

#include "game/gamePlay/mvc/controller/ui/panels/ScorePanelController.hpp"
#include "game/gamePlay/mvc/view/ui/panels/HudClips.hpp"
#include "game/mvc/data/GameplayVals.hpp"
#include "platform/clips/EditorClip.hpp"
#include "platform/text/TextField.hpp"

namespace game {

void ScorePanelView::build() {
    setName("scorePanelView");
    setTouchable(false);
    auto controller = std::dynamic_pointer_cast<ScorePanelController>(getController());
    _body = hud::clip("PointsPanelBody");
    if (!_body) return;
    _body->setX(4);
    _body->setY(2);
    _body->setScale(float(GameplayVals::PLAY_PANEL_SCALE));
    addChild(_body);
    if (!controller) return;
    // Starting from empty keeps a repeated build at nine entries. txt1 lands at index 0 and txt9
    // at 8, with null for a field that is not found.
    controller->txtArr.clear();
    for (int i = 1; i <= 9; ++i) controller->txtArr.push_back(hud::text(_body, "txt" + std::to_string(i)));
}

void XPPanelView::build() {
    setName("xpPanelView");
    setTouchable(false);
    auto controller = std::dynamic_pointer_cast<XPPanelController>(getController());
    body = hud::clip("EnergyPanelBody");
    if (!body) return;
    body->setScale(float(GameplayVals::PLAY_PANEL_SCALE));
    // Scaling comes first because x depends on the width: a body 100 wide gets x = stage width -
    // 102.
    body->setX(float(GameplayVals::DEVICE_WIDTH) - body->width() - 2);
    body->setY(2);
    addChild(body);
    if (!controller) return;
    controller->TXT = hud::text(body, "TXT");
    controller->levelTxt = hud::text(body, "levelTxt");
    controller->bar = hud::child(body, "bar");
    // The bar starts empty, showing no progress until its width is set again.
    if (controller->bar) controller->bar->setWidth(0);
}

} // namespace game
