#pragma once

#include "game/gamePlay/mvc/view/core/AbstractView.hpp"

#include <memory>

namespace platform {
class EditorClip;
class Quad;
} // namespace platform

namespace game {

// The pause screen over the battle: a 0.6 black dim over the whole stage under the body
// `PauseScreenBody` (continue, exit, the sound toggle's two faces; its own restart button is
// replaced by the controller), scaled by 1.5 x PLAY_SCREEN_SCALE and centred. It starts hidden.
class PauseScreenView final : public AbstractView {
public:
    using AbstractView::AbstractView;
    void build() override;

    std::shared_ptr<platform::Quad> dim;
    std::shared_ptr<platform::EditorClip> body;
};

} // namespace game
