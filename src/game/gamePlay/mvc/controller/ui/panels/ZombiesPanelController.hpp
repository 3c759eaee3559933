#pragma once

#include "game/gamePlay/mvc/controller/core/AbstractController.hpp"
#include "platform/core/CallHandle.hpp"

#include <array>
#include <memory>
#include <vector>

namespace platform {
class DisplayObject;
class TextField;
} // namespace platform

namespace game {

class GamePlayController;
class GamePlayModel;

// The enemies-left panel. On each update, for every rank: the count as "3x"; a rank at 0 has its
// head hidden on the first update of a level (absent from the level) and its cross shown later
// (wiped out); a rank with soldiers shows its head without a cross. The first update of a level
// then packs the visible heads to the right. When every rank is empty the mission is won: the
// joystick goes off and the camera stops at once, and "victoryScreen" follows 1 s later on the
// animation clock. That call belongs to the attempt: a start, restart or exit cancels it.
class ZombiesPanelController final : public AbstractController {
public:
    ZombiesPanelController(std::shared_ptr<platform::EventDispatcher> model, GamePlayModel& mission,
                           std::weak_ptr<GamePlayController> battle)
        : AbstractController(std::move(model)), _mission(mission), _battle(std::move(battle)) {}
    void init() override;

    // Filled by the view, by rank.
    std::array<std::shared_ptr<platform::TextField>, 4> txtArr;
    std::array<std::shared_ptr<platform::DisplayObject>, 4> crossArr;
    std::array<std::shared_ptr<platform::DisplayObject>, 4> headsArr;
    std::array<double, 4> posArr{};

    // Where the visible heads stand (x by rank; a hidden head keeps its place).
    static std::array<double, 4> arrangeHeads(const std::array<bool, 4>& visible, const std::array<double, 4>& places);

    int killedTypes = 0;

protected:
    void onUpdate(MVCEvent& e) override;

private:
    void startVictory();

    GamePlayModel& _mission;
    std::weak_ptr<GamePlayController> _battle;
    bool _gamePlayStartup = true;
    platform::CallHandle _victory;
    std::vector<platform::Subscription> _subscriptions;
};

} // namespace game
