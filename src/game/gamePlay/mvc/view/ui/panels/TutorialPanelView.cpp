/*
 * Builds the tutorial panel and keeps its close button in `skipBtn`, which stays null when the
 * clip or the button is absent.
 */
#include "game/gamePlay/mvc/view/ui/panels/TutorialPanelView.hpp"

#include "game/gamePlay/mvc/view/ui/panels/HudClips.hpp"
#include "game/mvc/data/GameplayVals.hpp"
#include "game/mvc/utils/UIMaker.hpp"
#include "platform/clips/EditorClip.hpp"
#include "platform/text/TextField.hpp"

namespace game {

void TutorialPanelView::build() {
    setName("tutorialView");
    setPosition(20, 100);
    body = hud::clip("TutorialPanelAsset");
    if (!body) return;
    body->setScale(float(GameplayVals::PLAY_PANEL_SCALE));
    body->gotoAndStop(1);
    addChild(body);
    if (auto txt = hud::text(body, "TXT")) {
        // The text takes no touches itself, so it does not become the target of a tap meant for
        // the panel.
        txt->setTouchable(false);
        txt->setWordWrap(true);
    }
    skipBtn = hud::child(body, "btnClose");
    if (skipBtn) UIMaker::makeThreeStateButtonOfMC(skipBtn);
}

} // namespace game
