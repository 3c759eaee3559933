#pragma once

#include "game/gamePlay/mvc/view/core/AbstractView.hpp"

#include <memory>

namespace platform {
class EditorClip;
}

namespace game {

// The score at the top left: clip PointsPanelBody (4 right, 2 down, at the panel scale), its nine
// digit fields handed to the controller. It takes no touches.
class ScorePanelView final : public AbstractView {
public:
    using AbstractView::AbstractView;
    void build() override;

private:
    std::shared_ptr<platform::EditorClip> _body;
};

// The XP at the top right: clip EnergyPanelBody at the panel scale, 2 from the right edge and 2
// from the top; its texts and bar handed to the controller.
class XPPanelView final : public AbstractView {
public:
    using AbstractView::AbstractView;
    void build() override;

    std::shared_ptr<platform::EditorClip> body;
};

} // namespace game
