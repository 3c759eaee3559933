#pragma once

#include "game/gamePlay/mvc/view/core/AbstractView.hpp"

#include <array>
#include <memory>

namespace platform {
class EditorClip;
class Quad;
class TextField;
} // namespace platform

namespace game {

// The victory screen: a 0.6 black dim over the whole screen under the body `VictoryScreenBody`
// (play again, next level, exit; the bronze, silver and gold medals; the score, best score and
// zombie fields; the mission and level). The body is scaled by PLAY_SCREEN_SCALE and centred. The
// view starts hidden; its buttons only change faces and click until the controller wakes them; the
// medals rest on their frame 1.
class VictoryScreenView final : public AbstractView {
public:
    using AbstractView::AbstractView;
    void build() override;

    std::shared_ptr<platform::Quad> dim;
    std::shared_ptr<platform::EditorClip> body;
    std::shared_ptr<platform::EditorClip> againBtn, nextBtn, exitBtn;
    // Bronze, silver, gold.
    std::array<std::shared_ptr<platform::EditorClip>, 3> medals;
    std::shared_ptr<platform::TextField> scoreTxt, bestScoreTxt, zombiesTxt, levelTxt;
};

} // namespace game
