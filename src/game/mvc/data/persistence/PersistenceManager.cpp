#include "game/mvc/data/persistence/PersistenceManager.hpp"

#include "game/mvc/data/collections/CollectionsData.hpp"
#include "game/mvc/data/levels/LevelsDataProvider.hpp"
#include "game/mvc/data/persistence/MuteSwitch.hpp"
#include "game/mvc/data/persistence/PersistentCollections.hpp"
#include "game/mvc/data/persistence/PersistentConfig.hpp"
#include "game/mvc/data/persistence/PersistentLevels.hpp"
#include "game/mvc/data/persistence/PersistentParts.hpp"
#include "game/mvc/data/persistence/PersistentStats.hpp"
#include "game/mvc/data/persistence/PersistentTanks.hpp"
#include "game/mvc/data/persistence/SectionRepair.hpp"
#include "game/mvc/data/tanks/EditedTankVO.hpp"
#include "game/mvc/data/tanks/SelectedTankVO.hpp"
#include "game/mvc/data/tanks/TankGroupsProvider.hpp"
#include "game/mvc/data/tanks/TankTypes.hpp"
#include "game/mvc/data/tanks/TanksProvider.hpp"
#include "game/mvc/data/tuning/PartsData.hpp"
#include "game/mvc/data/tuning/TuningAttachmentsPartsProvider.hpp"
#include "game/mvc/data/tuning/TuningTanksPartsProvider.hpp"
#include "game/mvc/services/OfflineStorage.hpp"
#include "game/mvc/services/StorageServiceProvider.hpp"
#include "platform/core/ResetRegistry.hpp"

namespace game {
namespace {

struct Stores {
    std::shared_ptr<PersistentConfig> config = std::make_shared<PersistentConfig>();
    std::shared_ptr<PersistentLevels> levels = std::make_shared<PersistentLevels>();
    std::shared_ptr<PersistentTanks> tanks = std::make_shared<PersistentTanks>();
    std::shared_ptr<PersistentStats> stats = std::make_shared<PersistentStats>();
    std::shared_ptr<PersistentParts> parts = std::make_shared<PersistentParts>();
    std::shared_ptr<PersistentCollections> collections = std::make_shared<PersistentCollections>();
    MuteSaveSignal muteSignal;
    std::weak_ptr<MuteSwitch> hub;
};

std::unique_ptr<Stores>& stores() {
    static std::unique_ptr<Stores> s;
    return s;
}

Stores& get() {
    if (!stores()) stores() = std::make_unique<Stores>();
    return *stores();
}

} // namespace

std::shared_ptr<PersistentConfig> PersistenceManager::persistentConfig() { return get().config; }
std::shared_ptr<PersistentLevels> PersistenceManager::persistentLevels() { return get().levels; }
std::shared_ptr<PersistentTanks> PersistenceManager::persistentTanks() { return get().tanks; }
std::shared_ptr<PersistentStats> PersistenceManager::persistentStats() { return get().stats; }
std::shared_ptr<PersistentParts> PersistenceManager::persistentParts() { return get().parts; }
void PersistenceManager::setPersistentParts(std::shared_ptr<PersistentParts> parts) { get().parts = std::move(parts); }
std::shared_ptr<PersistentCollections> PersistenceManager::persistentCollections() { return get().collections; }
MuteSaveSignal& PersistenceManager::muteBtnSaveCfgSignal() { return get().muteSignal; }
void PersistenceManager::setMuteSwitch(std::weak_ptr<MuteSwitch> hub) { get().hub = std::move(hub); }
std::shared_ptr<MuteSwitch> PersistenceManager::muteSwitch() { return get().hub.lock(); }

void PersistenceManager::boot() {
    persistentConfig()->initialize();
    persistentTanks()->initialize();
    persistentLevels()->initialize();
    persistentStats()->initialize();
    persistentParts()->initialize();
    persistentCollections()->initialize();
    persistentConfig()->loadConfig();
    persistentTanks()->loadTanks();
    persistentLevels()->loadLevels();
    persistentStats()->loadStats();
    persistentParts()->loadParts();
    persistentCollections()->loadCollections();
    // The player's own data has no loader of its own: a record without it (or with one that was no
    // record, already reported and kept) gets the section back here, as the loaders above rebuild
    // theirs.
    StorageServiceProvider::getUserData();
    StorageServiceProvider::saveFile();
}

void PersistenceManager::reset() {
    stores().reset();
    StorageServiceProvider::reset();
    OfflineStorage::reset();
    SectionRepair::resetKeptCopy();
    TankTypes::reset();
    TanksProvider::reset();
    TankGroupsProvider::reset();
    SelectedTankVO::reset();
    EditedTankVO::reset();
    LevelsDataProvider::reset();
    CollectionsData::reset();
    PartsData::reset();
    TuningTanksPartsProvider::reset();
    TuningAttachmentsPartsProvider::reset();
}

namespace {
const platform::ResetRegistry::Entry registered("PersistenceManager", platform::ResetRegistry::GAME, [] {
    PersistenceManager::reset();
});
} // namespace

} // namespace game
