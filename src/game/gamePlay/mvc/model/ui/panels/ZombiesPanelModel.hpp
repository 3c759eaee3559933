#pragma once

#include "platform/core/EventDispatcher.hpp"
#include "platform/core/Subscription.hpp"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace game {

class GamePlayElementsModel;
class GamePlayModel;

// The enemies left of each rank (0 private to 3 general). `refresh` counts the soldiers in the
// element registry (at every level build, and 200 ms after a restart); a "zombieKilled" takes one
// of its rank away, never below 0. Every change is announced ("updateEvt" with the counts).
class ZombiesPanelModel : public platform::EventDispatcher, public std::enable_shared_from_this<ZombiesPanelModel> {
public:
    using Counts = std::array<std::int32_t, 4>;

    static std::shared_ptr<ZombiesPanelModel> make(GamePlayModel& mission, GamePlayElementsModel& registry);

    void refresh();
    const Counts& counts() const { return _counts; }
    int totalZombies = 0;

private:
    ZombiesPanelModel(GamePlayModel& mission, GamePlayElementsModel& registry) : _mission(mission), _registry(registry) {}
    void announce();

    GamePlayModel& _mission;
    GamePlayElementsModel& _registry;
    Counts _counts{};
    std::vector<platform::Subscription> _subscriptions;
};

} // namespace game
