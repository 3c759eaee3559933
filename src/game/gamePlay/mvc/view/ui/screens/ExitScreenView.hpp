#pragma once

#include "game/gamePlay/mvc/view/core/AbstractView.hpp"

#include <memory>

namespace platform {
class EditorClip;
class Quad;
} // namespace platform

namespace game {

// The quit confirmation over the menus: a 0.6 black dim over the whole stage under the body
// `PauseScreenBody` (continue, quit, the sound toggle; its restart button stays hidden), scaled by
// 1.5 x PLAY_SCREEN_SCALE and centred. It starts hidden; its controller shows and hides it.
// The view is made with the menu at boot, before the atlases are read: `build` makes the dim and
// `buildBody` (once, at the menu's first display) the body.
class ExitScreenView final : public AbstractView {
public:
    using AbstractView::AbstractView;
    void build() override;
    void buildBody();

    std::shared_ptr<platform::Quad> dim;
    std::shared_ptr<platform::EditorClip> body;
};

} // namespace game
