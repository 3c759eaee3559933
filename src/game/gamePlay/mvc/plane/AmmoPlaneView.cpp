/*
 * Builds the plane and its parachute box once and lets the controller move them. The plane's clip
 * runs on the main juggler, so it must be taken off there when the view dies, while the box clip
 * is stopped and only changes frame through updateFrame(). The box is no child of the plane: the
 * controller puts both into the battle layer side by side.
 */
#include "game/gamePlay/mvc/plane/AmmoPlaneView.hpp"

#include "game/gamePlay/GpuPool.hpp"
#include "game/gamePlay/mvc/plane/AmmoPlaneController.hpp"
#include "game/gamePlay/mvc/plane/AmmoPlaneModel.hpp"
#include "game/gamePlay/mvc/view/player/TankViewUtils.hpp"
#include "platform/assets/AssetManager.hpp"
#include "platform/core/Juggler.hpp"
#include "platform/display/MovieClip.hpp"

#include <algorithm>

namespace game {

namespace {

// The frames of a family; a missing family stands in as one blank frame of the given size.
std::vector<std::shared_ptr<platform::Texture>> frames(const std::string& name, int w, int h) {
    // The list is never returned empty, so the clips made from it have at least one frame, which
    // the clamp in updateFrame() relies on.
    auto list = platform::AssetManager::instance().getTextures(name);
    if (list.empty()) list.push_back(TankViewUtils::texture(name, w, h));
    return list;
}

} // namespace

std::shared_ptr<AmmoPlaneView> AmmoPlaneView::make(const std::shared_ptr<AmmoPlaneModel>& model,
                                                   const std::shared_ptr<AmmoPlaneController>& controller) {
    std::shared_ptr<AmmoPlaneView> view(new AmmoPlaneView(model));
    view->setName("AmmoPlaneView");
    view->init(controller);
    view->build();
    return view;
}

AmmoPlaneView::~AmmoPlaneView() {
    if (body) platform::Juggler::main().remove(body.get());
}

void AmmoPlaneView::build() {
    setTouchable(false);
    body = platform::MovieClip::make(frames("SupplyPlane", 600, 200), FPS);
    body->setName("body");
    platform::Juggler::main().add(body);
    addChild(body);
    // Measured once, before the controller mirrors the plane.
    _planeWidth = body->width();

    ammoBox = GpuPool::getSprite();
    // A sprite from the pool may still carry children of its last use.
    ammoBox->removeChildren();
    ammoBox->setName("ammoBox");
    ammoBox->setTouchable(false);
    boxClip = platform::MovieClip::make(frames("SupplyBox", 80, 70), FPS);
    boxClip->setName("box");
    boxClip->stop();
    parashoot = platform::Image::make(TankViewUtils::texture("SupplyParachute", 140, 120));
    parashoot->setName("parashoot");
    // The wider part sets the width and the other is centred in it. With the blank sizes, 140 for
    // the parachute and 80 for the box, the box sits at x 30, y 120 and the pivot at x 70.
    const float wide = std::max(parashoot->width(), boxClip->width());
    boxClip->setPosition((wide - boxClip->width()) / 2, parashoot->height());
    parashoot->setX((wide - parashoot->width()) / 2);
    ammoBox->addChild(boxClip);
    ammoBox->addChild(parashoot);
    ammoBox->setPivotX(wide / 2);
}

void AmmoPlaneView::updateFrame(int kind) {
    // Out-of-range kinds show the nearest frame: with 5 frames, kind 7 shows frame 4 and kind -1
    // shows frame 0.
    if (boxClip) boxClip->gotoAndStop(std::clamp(kind, 0, boxClip->numFrames() - 1));
}

} // namespace game
