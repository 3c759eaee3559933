#pragma once

#include "game/gamePlay/mvc/view/core/AbstractView.hpp"

#include <memory>

namespace platform {
class EditorClip;
}

namespace game {

// The tutorial panel: clip TutorialPanelAsset (a frame per faction, the text TXT,
// the tap area wall, the close button btnClose) at the panel scale, stopped at its first frame, the
// view at (20, 100). It is put on the HUD only while it is open.
class TutorialPanelView final : public AbstractView {
public:
    using AbstractView::AbstractView;
    void build() override;

    std::shared_ptr<platform::EditorClip> body;
    std::shared_ptr<platform::EditorClip> skipBtn;
};

} // namespace game
