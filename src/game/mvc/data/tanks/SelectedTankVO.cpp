/*
 * Holds the current tank as one process-wide shared pointer and keeps the markedAsSelected flags
 * in step with it. The player's choice goes through setSelectedTank, which also updates the edited
 * tank and storage, while setSelectedTankByData only looks the tank up in the groups, so these
 * must be built first.
 */
#include "game/mvc/data/tanks/SelectedTankVO.hpp"

#include "game/mvc/data/persistence/PersistenceManager.hpp"
#include "game/mvc/data/persistence/PersistentTanks.hpp"
#include "game/mvc/data/tanks/EditedTankVO.hpp"
#include "game/mvc/data/tanks/TankGroupsProvider.hpp"
#include "game/mvc/data/tanks/TankTypes.hpp"
#include "game/mvc/services/StorageServiceProvider.hpp"
#include "platform/core/Log.hpp"

namespace game {
namespace {
std::shared_ptr<TankVO>& selected() {
    static std::shared_ptr<TankVO> tank;
    return tank;
}
} // namespace

std::shared_ptr<TankVO> SelectedTankVO::getTank() { return selected(); }

void SelectedTankVO::setSelectedTank(const std::shared_ptr<TankVO>& tank, bool mark) {
    // The old tank loses its mark before the pointer moves, even when the new tank is null.
    if (selected()) selected()->markedAsSelected = false;
    selected() = tank;
    if (!tank) return;
    if (mark) tank->markedAsSelected = true;
    EditedTankVO::setEditedPlayerTank(tank);
    // A variant that was never saved has no model id of its own; its group's model names the choice,
    // so that the stored selection always names a model.
    std::string modelId = tank->name;
    if (modelId.empty()) {
        if (auto group = tank->group.lock(); group && group->mod_0) modelId = group->mod_0->name;
    }
    // Only a known model id reaches the record; the storage service below is called either way.
    if (TankTypes::isModelId(modelId)) {
        PersistenceManager::persistentTanks()->saveSelectedTankChoice(modelId, tank->accessor);
    } else {
        platform::Log::error("[SelectedTankVO] the selected tank belongs to no tank model; the choice is not stored");
    }
    StorageServiceProvider::saveSelectedTank(*tank);
    platform::Log::info("SelectedTankVO setSelectedTank saveSelectedTankChoice");
}

void SelectedTankVO::setSelectedTankByData(const std::string& modelId, const std::string& accessor) {
    for (const auto& group : TankGroupsProvider::tanks()) {
        if (!group->mod_0 || group->mod_0->name != modelId) continue;
        if (selected()) selected()->markedAsSelected = false;
        // An accessor that the matching group doesn't know gives null here and so empties the
        // selection.
        selected() = group->getByAccessor(accessor);
        if (selected()) selected()->markedAsSelected = true;
    }
}

void SelectedTankVO::reset() { selected().reset(); }

} // namespace game
