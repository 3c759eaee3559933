#pragma once

#include "platform/core/CallHandle.hpp"
#include "platform/core/Subscription.hpp"

#include <memory>

namespace game {

class GamePlayModel;
class ZombiesPanelModel;

// When every rank of enemies is at 0: the mission is won (`allZombiesKilled`), and the victory is
// announced 1 s later on the animation clock, within the attempt, so a restart, next level or exit
// inside the wait announces nothing.
class ZombiesPanelController : public std::enable_shared_from_this<ZombiesPanelController> {
public:
    static std::shared_ptr<ZombiesPanelController> make(const std::shared_ptr<ZombiesPanelModel>& model,
                                                        GamePlayModel& mission);

private:
    ZombiesPanelController(std::shared_ptr<ZombiesPanelModel> model, GamePlayModel& mission)
        : _model(std::move(model)), _mission(mission) {}
    void onUpdate();

    std::shared_ptr<ZombiesPanelModel> _model;
    GamePlayModel& _mission;
    platform::CallHandle _victory;
    platform::Subscription _updates;
};

} // namespace game
