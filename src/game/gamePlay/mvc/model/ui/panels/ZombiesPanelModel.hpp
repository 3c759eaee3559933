#pragma once

#include "game/gamePlay/mvc/model/core/AbstractModel.hpp"
#include "platform/core/CallHandle.hpp"
#include "platform/core/Subscription.hpp"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace vo {
class ElementVO;
}

namespace game {

class GamePlayElementsModel;
class GamePlayModel;

// The enemies left of each rank (0 private to 3 general). `refresh` counts the soldiers in the
// element registry (the mission model calls it at every level build); a restart asks for one more
// recount 200 ms later on the runtime clock, which any recount before it cancels (a newer restart
// replaces it). A "zombieKilled" takes one from its rank, never below 0, and announces in any case.
// Every change announces the shared count list. Soldiers are the elements with a four-digit item
// id other than the tank's 1111; a rank outside 0..3 is logged and left out.
class ZombiesPanelModel final : public AbstractModel, public std::enable_shared_from_this<ZombiesPanelModel> {
public:
    using Counts = std::shared_ptr<std::array<std::int32_t, 4>>;

    ZombiesPanelModel(GamePlayModel& mission, GamePlayElementsModel& registry) : _mission(mission), _registry(registry) {}
    static std::shared_ptr<ZombiesPanelModel> make(GamePlayModel& mission, GamePlayElementsModel& registry);

    void refresh();
    const std::array<std::int32_t, 4>& counts() const { return *zombieValuesArr; }
    // The level's soldiers, set at every "gameStart".
    int totalZombies = 0;
    Counts zombieValuesArr = std::make_shared<std::array<std::int32_t, 4>>();

    static bool isSoldier(const vo::ElementVO& element);

private:
    void announce() { onUpdate(zombieValuesArr); }

    GamePlayModel& _mission;
    GamePlayElementsModel& _registry;
    platform::CallHandle _pendingRecount;
    std::vector<platform::Subscription> _subscriptions;
};

} // namespace game
