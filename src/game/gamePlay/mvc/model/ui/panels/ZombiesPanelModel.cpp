#include "game/gamePlay/mvc/model/ui/panels/ZombiesPanelModel.hpp"

#include "game/gamePlay/core/GameWorld.hpp"
#include "game/gamePlay/events/GamePlayEvent.hpp"
#include "game/gamePlay/mvc/model/GamePlayElementsModel.hpp"
#include "game/gamePlay/mvc/model/GamePlayModel.hpp"
#include "platform/core/Listen.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/RuntimeClock.hpp"

namespace game {

bool ZombiesPanelModel::isSoldier(const vo::ElementVO& element) {
    return element.isZombie() && element.itemID != vo::ElementVO::TANK_ID;
}

std::shared_ptr<ZombiesPanelModel> ZombiesPanelModel::make(GamePlayModel& mission, GamePlayElementsModel& registry) {
    auto model = std::make_shared<ZombiesPanelModel>(mission, registry);
    std::weak_ptr<ZombiesPanelModel> weak = model;
    auto& subs = model->_subscriptions;
    subs.push_back(platform::listen<GamePlayEvent>(mission, GamePlayEvent::GAME_PLAY_RESET, weak,
                                                   [](ZombiesPanelModel& self, GamePlayEvent&) {
        // The recount waits for the rebuilt bunker; it belongs to the new attempt.
        self._pendingRecount.cancel();
        std::weak_ptr<ZombiesPanelModel> again = self.weak_from_this();
        const platform::CallGroup group = self._mission.gameWorld() ? self._mission.gameWorld()->levelCallGroup() : 0;
        self._pendingRecount = platform::RuntimeClock::instance().setTimeout(
            [again] {
                if (auto model = again.lock()) model->refresh();
            },
            200, platform::CallOptions(again, group));
    }));
    subs.push_back(platform::listen<GamePlayEvent>(mission, GamePlayEvent::ZOMBIE_KILLED, weak,
                                                   [](ZombiesPanelModel& self, GamePlayEvent& e) {
        const auto* rank = e.valueAs<std::int32_t>();
        if (!rank || *rank < 0 || *rank > 3) {
            platform::Log::warn("[ZombiesPanel] zombieKilled with no rank 0 to 3 (" +
                                (rank ? std::to_string(*rank) : std::string("no value")) + "): ignored");
            return;
        }
        auto& left = (*self.zombieValuesArr)[std::size_t(*rank)];
        if (left > 0) --left;
        self.announce();
    }));
    subs.push_back(platform::listen<GamePlayEvent>(mission, GamePlayEvent::GAME_PLAY_START, weak,
                                                   [](ZombiesPanelModel& self, GamePlayEvent& e) {
        self.totalZombies = 0;
        if (const auto* level = e.valueAs<GamePlayModel::Level>(); level && *level)
            for (const auto& element : (*level)->gameElements) self.totalZombies += isSoldier(element);
    }));
    return model;
}

void ZombiesPanelModel::refresh() {
    _pendingRecount.cancel();
    zombieValuesArr->fill(0);
    for (const auto& record : _registry.gamePlayElements()) {
        if (!record || !isSoldier(record->elementVO)) continue;
        const std::int32_t rank = record->elementVO.material;
        if (rank < 0 || rank > 3) {
            platform::Log::warn("[ZombiesPanel] soldier " + std::to_string(record->elementVO.itemID) + " with rank " +
                                std::to_string(rank) + " (not 0 to 3): not counted");
            continue;
        }
        ++(*zombieValuesArr)[std::size_t(rank)];
    }
    announce();
}

} // namespace game
