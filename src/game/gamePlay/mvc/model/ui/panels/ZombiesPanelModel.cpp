/*
 * Tracks how many enemy soldiers of each rank are left and announces the counts when they change.
 * `refresh` recounts them from the element registry, and each kill event then takes one off its
 * rank. A mission reset schedules a delayed `refresh`. The level's total is worked out separately,
 * from the level layout at mission start.
 */
#include "game/gamePlay/mvc/model/ui/panels/ZombiesPanelModel.hpp"

#include "game/gamePlay/core/GameWorld.hpp"
#include "game/gamePlay/events/GamePlayEvent.hpp"
#include "game/gamePlay/mvc/model/GamePlayElementsModel.hpp"
#include "game/gamePlay/mvc/model/GamePlayModel.hpp"
#include "game/mvc/events/MVCEvent.hpp"
#include "platform/core/Listen.hpp"
#include "platform/core/RuntimeClock.hpp"

namespace game {


std::shared_ptr<ZombiesPanelModel> ZombiesPanelModel::make(GamePlayModel& mission, GamePlayElementsModel& registry) {
    std::shared_ptr<ZombiesPanelModel> model(new ZombiesPanelModel(mission, registry));
    std::weak_ptr<ZombiesPanelModel> weak = model;
    auto& subs = model->_subscriptions;
    subs.push_back(platform::listen<GamePlayEvent>(mission, GamePlayEvent::GAME_PLAY_START, weak,
                                                   [](ZombiesPanelModel& self, GamePlayEvent& e) {
        self.totalZombies = 0;
        if (const auto* level = e.valueAs<GamePlayModel::Level>(); level && *level) {
            // `isZombie` adds 1 or 0 per element and is true for the tank as well: 7 matching
            // records including the tank make 6 soldiers. Without a level the total stays 0.
            for (const auto& element : (*level)->gameElements) self.totalZombies += element.isZombie();
            self.totalZombies -= 1;  // the tank's own record
        }
    }));
    subs.push_back(platform::listen<GamePlayEvent>(mission, GamePlayEvent::ZOMBIE_KILLED, weak,
                                                   [](ZombiesPanelModel& self, GamePlayEvent& e) {
        const auto* rank = e.valueAs<std::int32_t>();
        // An event with no rank, or one outside 0 to 3, ends here without an announcement; the
        // check also keeps the array index in range.
        if (!rank || *rank < 0 || *rank > 3) return;
        auto& left = self._counts[std::size_t(*rank)];
        // A kill in a rank already at 0 leaves it there, and the counts are still announced.
        if (left > 0) --left;
        self.announce();
    }));
    subs.push_back(platform::listen<GamePlayEvent>(mission, GamePlayEvent::GAME_PLAY_RESET, weak,
                                                   [](ZombiesPanelModel& self, GamePlayEvent&) {
        // The recount waits for the rebuilt bunker; it belongs to the new attempt.
        std::weak_ptr<ZombiesPanelModel> again = self.weak_from_this();
        // The recount is tied to the level's call group; with no game world the group is 0.
        const platform::CallGroup group = self._mission.gameWorld() ? self._mission.gameWorld()->levelCallGroup() : 0;
        platform::RuntimeClock::instance().setTimeout(
            [again] {
                // The weak pointer lets the model go away during the 200 ms wait; the call then
                // does nothing.
                if (auto model = again.lock()) model->refresh();
            },
            200, platform::CallOptions(again, group));
    }));
    return model;
}

void ZombiesPanelModel::refresh() {
    // Starting from zero makes this a full recount, so calling it repeatedly never counts a
    // soldier twice.
    _counts.fill(0);
    for (const auto& record : _registry.gamePlayElements()) {
        // The tank passes the `isZombie` test, so it has to be left out by its item id.
        if (!record || !record->elementVO.isZombie() || record->elementVO.itemID == vo::ElementVO::TANK_ID) continue;
        // For soldiers the `material` field holds the rank; a value outside 0 to 3 is not counted.
        const std::int32_t rank = record->elementVO.material;
        if (rank >= 0 && rank < 4) ++_counts[std::size_t(rank)];
    }
    announce();
}

void ZombiesPanelModel::announce() {
    MVCEvent update(MVCEvent::UPDATE, _counts);
    dispatchEvent(update);
}

} // namespace game
