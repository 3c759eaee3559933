/*
 * Puts a full screen on its parent and takes it off, tolerating a missing parent.
 */
#include "game/mvc/ui/screens/major/MajorScreen.hpp"

namespace game {

void MajorScreen::beginIntro() {
    if (auto parent = _parent.lock()) parent->addChild(std::static_pointer_cast<platform::DisplayObject>(shared_from_this()));
}

void MajorScreen::onOutroFinished() {
    if (parent()) removeFromParent();
}

} // namespace game
