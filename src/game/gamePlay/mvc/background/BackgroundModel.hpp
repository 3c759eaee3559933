#pragma once

#include "game/gamePlay/mvc/core/AbstractGpuModel.hpp"
#include "platform/core/Subscription.hpp"

#include <memory>
#include <vector>

namespace game {

class GamePlayModel;

// A scenery model: no state of its own; every "gameStart" of the mission model becomes one update
// (without a payload: the controller reads the level from the levels model). Used by the backdrop
// and the clouds.
class SceneryStartModel : public AbstractGpuModel, public std::enable_shared_from_this<SceneryStartModel> {
public:
    // Listens weakly on this model's behalf, so it must be held by a shared_ptr.
    void listenTo(GamePlayModel& mission);

private:
    std::vector<platform::Subscription> _subscriptions;
};

class BackgroundModel final : public SceneryStartModel {};
class CloudsModel final : public SceneryStartModel {};

// The ground's and the bushes' models hold nothing: their controllers listen on the mission model.
class ForegroundModel final : public AbstractGpuModel {};
class BushModel final : public AbstractGpuModel {};

} // namespace game
