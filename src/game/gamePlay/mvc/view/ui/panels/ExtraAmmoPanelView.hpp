#pragma once

#include "game/gamePlay/mvc/view/core/AbstractView.hpp"
#include "platform/core/CallScope.hpp"

#include <memory>

namespace platform {
class EditorClip;
}

namespace game {

// The supply countdown: clip NewAmmoPanelBody at the screen scale, centred on the stage, its
// txt1 to txt4 handed to the controller; the hint NoAmmoCounterTutorialMC at (0, 0), not shown.
// The view starts invisible and fully transparent.
class ExtraAmmoPanelView final : public AbstractView {
public:
    static constexpr double TUTORIAL_TIME = 4;

    using AbstractView::AbstractView;
    void build() override;

    std::shared_ptr<platform::EditorClip> body;

    // Shows the hint for 4 s.
    void enableTutorial();
    bool tutorialShown() const;

private:
    std::shared_ptr<platform::EditorClip> _bmp;
    platform::CallScope _tutorial;
};

} // namespace game
