/*
 * Prepares the out-of-ammunition screen and moves its parts on and off display. `build` must run
 * first: it makes the dim and body but leaves both outside the view, adding only the hint.
 * `showScreen` and `hideScreen` change children alone and leave the view's visible flag and alpha
 * as they are.
 */
#include "game/gamePlay/mvc/view/ui/screens/NoAmmoScreenView.hpp"

#include "game/gamePlay/mvc/view/ui/panels/HudClips.hpp"
#include "game/mvc/data/GameplayVals.hpp"
#include "game/mvc/services/StorageServiceProvider.hpp"
#include "game/mvc/utils/UIMaker.hpp"
#include "platform/clips/EditorClip.hpp"
#include "platform/display/Quad.hpp"

#include <cmath>

namespace game {

void NoAmmoScreenView::build() {
    setName("noAmmoScreenView");
    const float width = float(GameplayVals::DEVICE_WIDTH);
    const float height = float(GameplayVals::DEVICE_HEIGHT);
    dim = platform::Quad::make(width, height, 0x000000);
    dim->setName("dim");
    dim->setAlpha(0.6f);
    setVisible(false);
    setAlpha(0);
    body = hud::clip("NoAmmoScreenBody");
    if (!body) return;
    body->setScale(float(GameplayVals::PLAY_SCREEN_SCALE));
    body->setX(std::floor((width - body->width()) / 2));
    body->setY(std::floor((height - body->height()) / 2));
    for (const char* name : {"againBtn", "exitBtn", "waitBtn", "buyBtn"})
        UIMaker::makeThreeStateButtonOfMC(hud::child(body, name));
    if (!StorageServiceProvider::seenNoAmmoTutorial()) {
        tutorial = hud::clip("NoAmmoScreenTutorialMC");
        if (tutorial) {
            // Half its size is the offset, so a hint 400 wide gets x 200; a clip drawn around its
            // own centre then starts at the view's left edge.
            tutorial->setX(tutorial->width() / 2);
            tutorial->setY(tutorial->height() / 2);
            addChild(tutorial);
        }
    }
}

void NoAmmoScreenView::showScreen() {
    // Indexes 0 and 1 put the dim and body beneath a hint that is already a child; adding them at
    // the end would cover it.
    addChildAt(dim, 0);
    if (body) addChildAt(body, 1);
}

// The members still own both objects, so the next `showScreen` can add them again.
void NoAmmoScreenView::hideScreen() {
    dim->removeFromParent();
    if (body) body->removeFromParent();
}

void NoAmmoScreenView::removeTutorial() {
    if (tutorial) tutorial->removeFromParent();
    // Letting go of the clip makes a second call do nothing.
    tutorial.reset();
}

} // namespace game
