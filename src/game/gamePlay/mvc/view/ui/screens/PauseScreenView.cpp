/*
 * Builds the whole pause screen in one pass: the hidden dim first, then the clip centred by its
 * measured bounds and added above it. Without the clip, the dim alone remains.
 */
#include "game/gamePlay/mvc/view/ui/screens/PauseScreenView.hpp"

#include "game/gamePlay/mvc/view/ui/panels/HudClips.hpp"
#include "game/mvc/data/GameplayVals.hpp"
#include "platform/clips/EditorClip.hpp"
#include "platform/display/Quad.hpp"

namespace game {

void PauseScreenView::build() {
    setName("PauseScreenView");
    dim = hud::screenDim(*this, 0.6f);
    const float width = float(GameplayVals::DEVICE_WIDTH);
    const float height = float(GameplayVals::DEVICE_HEIGHT);
    body = hud::clip("PauseScreenBody");
    if (!body) return;
    body->setName("PauseScreenBody");
    const float scale = float(1.5 * GameplayVals::PLAY_SCREEN_SCALE);
    body->setScale(scale);
    const auto bounds = body->getBounds(body.get());
    // Subtracting the scaled bounds origin centres the picture rather than the clip's origin: in a
    // height of 600, bounds y 10 and height 100 at scale 3 give y = 150 - 30 = 120.
    body->setPosition((width - bounds.width * scale) / 2 - bounds.x * scale, (height - bounds.height * scale) / 2 - bounds.y * scale);
    addChild(body);
}

} // namespace game
