#pragma once

#include "game/gamePlay/mvc/controller/ui/screens/BaseScreenController.hpp"
#include "game/mvc/utils/ScreenLifetime.hpp"
#include "platform/core/CallScope.hpp"
#include "platform/core/Subscription.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class RuntimeTimer;
}

namespace game {

class AdmobService;
class GamePlayModel;
class LevelsModel;
class VictoryScreenView;

// The victory screen's run, from "victoryScreen" to its buttons.
//
// - The run: one per victory (`initiated`); an advert is asked for, the jingle plays, the leftover
//   shells are counted into the score (0.2 s each), then the screen opens and the best score is
//   stored.
// - The opening, in order: buttons asleep and medals at rest, score and XP panels frozen, the next
//   level unlocked, the count-up (a 100 ms runtime timer) and its looping sound started, the medal
//   stored (never lowered), the medal show 2 s later (tween engine), the texts, the statistics and
//   XP written, and the new XP level panel opened over the screen when the mission raised the level.
// - The buttons wake `delay_time` s (1, 2, 3 for bronze, silver, gold) after the medal show starts,
//   on the animation clock, after the world stops; a third of that later, on the last level of the
//   first faction, the screen leaves for the level map and the end screen by itself.
// - A run belongs to its attempt: "gameReset", "gameStart" and "gameEnd" cancel its leftover count's
//   callback, medal show, wake-up and last-level check, stop the count-up, hide the view at once and
//   clear `initiated`. The last-level check acts only while its own run's screen is open and no
//   button has acted.
class VictoryScreenController final : public BaseScreenController {
public:
    VictoryScreenController(std::shared_ptr<platform::EventDispatcher> model, GamePlayModel& mission, LevelsModel& levels);
    ~VictoryScreenController() override;
    void init() override;

    void displayView() override;
    void hideView() override;
    void setUpView() override;
    // Brings the HUD and this screen back after the new XP level panel or the workshop.
    void reEnable();

    // The next shown number of the count-up toward `score`.
    static std::int32_t countStep(std::int32_t count, std::int32_t score);
    // The medal a score wins against a level's maximum: 1 bronze, 2 silver, 3 gold.
    static int medalFor(std::int32_t score, std::int32_t maxScore);
    // What is stored after winning `won` over a stored `stored`: never lowered.
    static int storedMedal(int won, int stored) { return won > stored ? won : stored; }
    static const char* medalName(int medal);

    std::shared_ptr<VictoryScreenView> view;
    std::int32_t count = 0;
    std::int32_t mMaxScore = 0;
    std::int32_t currentScore = 0;
    bool newXP = false;
    int xpDistance = 0;
    std::shared_ptr<AdmobService> admobService;
    int delay_time = 1;
    bool initiated = false;
    std::shared_ptr<platform::RuntimeTimer> myTimer;

    bool buttonsActive() const { return _buttonsActive; }
    int ticks() const { return _ticks; }

private:
    void victoryRun();
    void onTick();
    void stopCountUp();
    void storeBestScore();
    void showMedals(std::uint64_t run);
    void award(int medal);
    void activateButtons(std::uint64_t run);
    void setButtonsActive(bool active);
    void lastLevelCheck(std::uint64_t run);
    // Ends whatever the run has under way (a new attempt, or the mission's end).
    void abandon();
    bool takeButton();
    void onAgain();
    void onExit();
    void onNext();

    GamePlayModel& _mission;
    LevelsModel& _levels;
    std::uint64_t _run = 0;
    bool _buttonsActive = false;
    bool _buttonActed = false;
    int _ticks = 0;
    platform::CallScope _runCalls;
    std::vector<platform::Subscription> _subscriptions;
    // The screen's show and hide fades, ended with the controller.
    ScreenLifetime _fades;
};

} // namespace game
