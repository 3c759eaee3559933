#pragma once

#include "game/gamePlay/mvc/view/core/AbstractView.hpp"

#include <array>
#include <memory>
#include <string>

namespace platform {
class EditorClip;
}

namespace game {

// The shells at the top centre: clip AmmoPanelBody at PLAY_SCREEN_SCALE, centred across the stage,
// 7 from the top. Its kind buttons piercing, explosive, nuke and bouncer (45 apart) become the
// controller's buttons 0 to 3, with the children the looks change; the arrows next and prev stay
// hidden.
class AmmoPanelView final : public AbstractView {
public:
    using AbstractView::AbstractView;
    void build() override;

    static const std::array<std::string, 4>& buttonNames();

    // The HUD's disable: crosses and reload marks transparent.
    void onDisable();
    // The HUD's enable: crosses, veils and reload marks opaque again.
    void onEnable();

    std::shared_ptr<platform::EditorClip> body;
};

} // namespace game
