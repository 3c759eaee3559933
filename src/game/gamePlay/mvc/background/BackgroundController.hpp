#pragma once

#include "game/gamePlay/mvc/core/AbstractGpuController.hpp"
#include "platform/core/Subscription.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {

class BackgroundView;
class GamePlayView;
class LevelsModel;

// The backdrop's controller. At each level start (the model's update) it sets the sky colour of
// the level's time of day and has the view build the level backdrop. On the hub's state "Menu" it
// puts the zoomed container back to scale 1 at (0, 0), has the view build the menu backdrop and
// starts its pan; any other state stops layer 2's tweens (a bob under way on layer 1 runs out).
//
// Its state listener is registered at construction, before the mission model's, so on entering a
// level the pan is stopped first and the mission then starts.
class BackgroundController final : public AbstractGpuController {
public:
    static constexpr double PAN_SECONDS = 15;
    static constexpr double BOB_DELAY = 14;
    static constexpr double BOB_SECONDS = 2;
    static constexpr double BOB_DEPTH = 50;
    static constexpr double FOLLOW_FAR = 0.3;
    static constexpr double FOLLOW_MIDDLE = 0.5;

    static std::shared_ptr<BackgroundController> make(std::shared_ptr<platform::EventDispatcher> model, const LevelsModel& levels,
                                                      GamePlayView& battleView);

    void changeSkyColor(std::uint32_t colour);
    void startMoving();
    void pauseBackgroundAnimation();
    void resumeBackgroundAnimation();

protected:
    void onUpdate(MVCGpuEvent&) override;

private:
    BackgroundController(std::shared_ptr<platform::EventDispatcher> model, const LevelsModel& levels, GamePlayView& battleView)
        : AbstractGpuController(std::move(model)), _levels(levels), _battleView(battleView) {}
    std::shared_ptr<BackgroundView> view() const;
    void onGameStateChanged(const std::optional<std::string>& state);
    void bob();

    const LevelsModel& _levels;
    GamePlayView& _battleView;
    std::vector<std::uint32_t> _skyColors;
    platform::Subscription _stateListener;
};

} // namespace game
