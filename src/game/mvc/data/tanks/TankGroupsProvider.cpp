/*
 * Owns the list of tank groups and changes them by model id: saved variants are copied in and
 * locks are removed. TanksProvider::createTanks fills the list, and until then the lookups simply
 * find nothing. Groups without a factory tank are skipped, since the model id is read from mod_0.
 */
#include "game/mvc/data/tanks/TankGroupsProvider.hpp"

#include "game/mvc/data/persistence/PersistenceManager.hpp"
#include "game/mvc/data/persistence/PersistentTanks.hpp"

#include <algorithm>

namespace game {

std::vector<std::shared_ptr<TankGroup>>& TankGroupsProvider::tanks() {
    static std::vector<std::shared_ptr<TankGroup>> groups;
    return groups;
}

const std::vector<std::string>& TankGroupsProvider::GARAGE_ORDER() {
    static const std::vector<std::string> order = {
        "Cromwell", "T26", "PanzerI", "Sherman", "T37", "PanzerII", "Comet", "T50",
        "PanzerIII", "Firefly", "T34", "PanzerIV", "Pershing", "T28", "Panther"};
    return order;
}

void TankGroupsProvider::setUnlockedCustomizedTank(const TankVO& tank) {
    for (const auto& group : tanks()) {
        if (!group->mod_0 || group->mod_0->name != tank.name) continue;
        auto target = group->getByAccessor(tank.accessor);
        if (!target) continue;
        // Values are copied into the existing variant, so pointers to it held elsewhere stay valid
        // and see the new sets.
        target->copyValuesFrom(tank);
        target->temporal = false;
    }
}

void TankGroupsProvider::unlockTanks(const std::vector<std::string>& modelIds) {
    for (const auto& group : tanks()) {
        if (!group->mod_0 || !group->security) continue;
        if (std::find(modelIds.begin(), modelIds.end(), group->mod_0->name) != modelIds.end()) {
            // An empty security pointer is what locked() reads as open.
            group->security.reset();
        }
    }
}

void TankGroupsProvider::unlockTankByName(const std::string& modelId) {
    // unlockTanks changes only the groups in memory, so the record is told separately.
    PersistenceManager::persistentTanks()->unlockDefaultTanks({modelId});
    unlockTanks({modelId});
}

std::shared_ptr<TankGroup> TankGroupsProvider::groupOf(const std::string& modelId) {
    for (const auto& group : tanks()) {
        if (group->mod_0 && group->mod_0->name == modelId) return group;
    }
    return nullptr;
}

void TankGroupsProvider::reset() { tanks().clear(); }

} // namespace game
