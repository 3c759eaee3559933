#pragma once

#include "game/gamePlay/mvc/view/core/AbstractView.hpp"
#include "platform/core/Subscription.hpp"

#include <memory>

namespace platform {
class EditorClip;
class Quad;
} // namespace platform

namespace game {

class GamePlayModel;

// The new XP level panel: a 0.9 black dim over the whole screen under the body
// `NextXPLevelPanelAsset` (the picture box, OK, close, the tappable picture, the faction heads, the
// unlock's message and the level line), scaled by PLAY_SCREEN_SCALE, centred across and set 50
// units below the middle. Every "gameStart" hides it.
class NewXPLevelPanelView final : public AbstractView {
public:
    NewXPLevelPanelView(std::shared_ptr<platform::EventDispatcher> model, GamePlayModel& mission)
        : AbstractView(std::move(model)), _mission(mission) {}
    void build() override;

    // Visible at once, fading in over 0.5 s after 0.5 s.
    void enable();
    // Fades out over 0.5 s, then invisible.
    void disable();

    std::shared_ptr<platform::Quad> dim;
    std::shared_ptr<platform::EditorClip> body;

private:
    GamePlayModel& _mission;
    platform::Subscription _startListener;
};

} // namespace game
