/*
 * Keeps the flags that a panel's moves share: starting any move, forward or back, marks the panel
 * as moving, and here only the two end hooks clear that, so a subclass must reach one of them.
 */
#include "game/mvc/ui/screens/major/menu/core/MenuPanel.hpp"

#include "game/mvc/data/GameplayVals.hpp"

namespace game {

MenuPanel::MenuPanel() {
    setScaleX(float(GameplayVals::DEVICE_SCALE_X));
    setScaleY(float(GameplayVals::DEVICE_SCALE_Y));
}

void MenuPanel::backIntro() {
    _isTransitioning = true;
    outroed = false;
}

void MenuPanel::backOutro() { _isTransitioning = true; }

void MenuPanel::intro() {
    _isTransitioning = true;
    outroed = false;
}

void MenuPanel::onIntroFinished() { _isTransitioning = false; }

void MenuPanel::onOutro() {
    if (parent()) removeFromParent();
    _isTransitioning = false;
    outroed = true;
}

void MenuPanel::outro() { _isTransitioning = true; }

} // namespace game
