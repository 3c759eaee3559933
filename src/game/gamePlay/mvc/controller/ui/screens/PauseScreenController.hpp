#pragma once

#include "game/gamePlay/mvc/controller/ui/screens/BaseScreenController.hpp"
#include "game/mvc/utils/ScreenLifetime.hpp"
#include "platform/core/Subscription.hpp"

#include <memory>
#include <vector>

namespace platform {
class EditorClip;
}

namespace game {

class GamePlayModel;
class PauseScreenView;

// The pause screen of a mission. "gamePlayPause" (while a mission runs) opens it, "gamePlayResume"
// closes it, "gameReset" and "gameStart" close it too. Its fades (0.1 s) run on the animation clock,
// never on the tween engine, which a pause stops. Continue resumes through the pause switch;
// restart clears the switch and plays the level again; exit drops the screen's fade, clears the switch
// and leaves for the level map; the sound toggle mutes and unmutes the game, and every
// "muteSoundsChange" shows the toggle's face for the new setting.
//
// The switch's mark is also cleared at "gameStart", "gameReset", "gameEnd" and "gamePlayResume", so
// a mission left or restarted in any other way (the victory over a pause, the out-of-ammunition
// buttons) never leaves a mark that refuses the next pause.
class PauseScreenController final : public BaseScreenController {
public:
    PauseScreenController(std::shared_ptr<platform::EventDispatcher> model, GamePlayModel& mission)
        : BaseScreenController(std::move(model)), _mission(mission) {}
    void init() override;

    void displayView() override;
    void hideView() override;
    void setUpView() override;
    bool viewVisible() const;

    bool isMuted() const { return muted; }
    std::shared_ptr<platform::EditorClip> restartButtonContainer;
    std::shared_ptr<platform::EditorClip> restartButton;

protected:
    std::shared_ptr<PauseScreenView> view;
    bool muted = false;

private:
    void fadeTo(float alpha, bool hideAtEnd);
    void showMuteFace();

    GamePlayModel& _mission;
    ScreenLifetime _fading;
    std::vector<platform::Subscription> _subscriptions;
};

} // namespace game
