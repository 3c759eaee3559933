#pragma once

#include "game/gamePlay/mvc/view/core/AbstractView.hpp"

#include <memory>

namespace platform {
class EditorClip;
}

namespace game {

// The sidebar: the zoom button (clip ZoomButton) at PLAY_SCREEN_SCALE, placed at the right edge
// under the XP panel (x = stage width - its width - 2, y = 80 + half its height). The button is
// prepared but never put into the view, so it is neither seen nor tapped.
class SidebarView final : public AbstractView {
public:
    using AbstractView::AbstractView;
    void build() override;

    std::shared_ptr<platform::EditorClip> body;
};

} // namespace game
