#pragma once

#include "game/gamePlay/mvc/view/core/AbstractView.hpp"

#include <memory>

namespace platform {
class EditorClip;
class Quad;
} // namespace platform

namespace game {

// The out-of-ammunition screen: clip NoAmmoScreenBody (again, exit, wait and buy buttons, the level
// number `levelTxt`, the best score in scoreTxtContainer/txtMC/TXT) at PLAY_SCREEN_SCALE, centred,
// over one black dim of 0.6 across the device. The view starts hidden (invisible, alpha 0) and its
// four buttons only change frames and click; the controller wires them on the first opening.
// `showScreen` puts the dim and the body in (the same dim every time), `hideScreen` takes them out.
// When the player record has not seen the hint, NoAmmoScreenTutorialMC lies over the view until the
// first tap on wait.
class NoAmmoScreenView final : public AbstractView {
public:
    using AbstractView::AbstractView;
    void build() override;

    void showScreen();
    void hideScreen();
    // Takes the hint away, if it is shown.
    void removeTutorial();

    std::shared_ptr<platform::EditorClip> body;
    std::shared_ptr<platform::Quad> dim;
    std::shared_ptr<platform::EditorClip> tutorial;
};

} // namespace game
