/*
 * Prepares the zoom button's clip with its name, scale and place, and keeps it in `body` without
 * adding it to the view.
 */
#include "game/gamePlay/mvc/view/ui/panels/SidebarView.hpp"

#include "game/gamePlay/mvc/view/ui/panels/HudClips.hpp"
#include "game/mvc/data/GameplayVals.hpp"
#include "platform/clips/EditorClip.hpp"

namespace game {

void SidebarView::build() {
    setName("sidebarView");
    body = hud::clip("ZoomButton");
    if (!body) return;
    body->setName("zoomButton");
    body->setScale(float(GameplayVals::PLAY_SCREEN_SCALE));
    body->setX(float(GameplayVals::DEVICE_WIDTH - body->width() - 2));
    // With a scaled height of 40, y is 80 + 20 = 100.
    body->setY(float(80 + body->height() / 2));
}

} // namespace game
