/*
 * Builds the quit confirmation in two steps, the dim in `build` and the clip in `buildBody`.
 * `build` must come first, so that the body is added above the dim.
 */
#include "game/gamePlay/mvc/view/ui/screens/ExitScreenView.hpp"

#include "game/gamePlay/mvc/view/ui/panels/HudClips.hpp"
#include "game/mvc/data/GameplayVals.hpp"
#include "platform/clips/EditorClip.hpp"
#include "platform/display/Quad.hpp"
#include "platform/text/TextField.hpp"

namespace game {

void ExitScreenView::build() {
    setName("ExitScreenView");
    dim = hud::screenDim(*this, 0.6f);
}

void ExitScreenView::buildBody() {
    // Repeated calls do nothing once the body exists. If the clip was not found, `body` is still
    // null and the next call tries again.
    if (body) return;
    const float width = float(GameplayVals::DEVICE_WIDTH);
    const float height = float(GameplayVals::DEVICE_HEIGHT);
    body = hud::clip("PauseScreenBody");
    if (body) {
        body->setName("PauseScreenBody");
        const float scale = float(1.5 * GameplayVals::PLAY_SCREEN_SCALE);
        body->setScale(scale);
        if (auto title = hud::text(body, "title")) title->setText("QUIT THE GAME?");
        if (auto reset = hud::child(body, "resetBtn")) reset->setVisible(false);
        // The shift is in the body's unscaled units and comes before the bounds are measured, so
        // the centring takes it into account.
        if (auto soundOn = hud::child(body, "btnSoundOn")) soundOn->setY(soundOn->y() - 13);
        // Bounds in the body's own space are unscaled, hence the factor below. For width 1000,
        // bounds x -100 and width 200 at scale 2, x = 300 + 200 = 500, and the picture spans 300
        // to 700.
        const auto bounds = body->getBounds(body.get());
        body->setPosition((width - bounds.width * scale) / 2 - bounds.x * scale,
                          (height - bounds.height * scale) / 2 - bounds.y * scale);
        addChild(body);
    }
}

} // namespace game
