#pragma once

#include "game/mvc/services/StorageServiceBase.hpp"

#include <memory>
#include <string>
#include <vector>

namespace game {

// The writes of one player action (a workshop save, a victory) reach the device together: while
// one lives, the local record and the selected-tank stores change in memory only, and when it goes
// each store changed is written once, the player record first (LocalStore::holdFlushes).
class ActionSave final {
public:
    ActionSave();

private:
    platform::LocalStore::FlushHold _hold;
};

// The one way to the player record: forwards every operation to the backend chosen by init.
// Before init (no backend) the operations behave as the base's stubs and the log says so once.
class StorageServiceProvider final : public StorageServiceBase {
public:
    // Keeps the backend (a new on-line backend when none is given), then loads or creates the
    // local record in every case.
    static void init(std::shared_ptr<StorageServiceInterface> backend = nullptr);

    static const std::vector<std::string>& bullets();
    static bool playerLoaded();
    static std::shared_ptr<StorageServiceInterface> backend();

    static RecordSection getConfig();
    static RecordSection getGameStats();
    static RecordSection getAchievements();
    static RecordSection getTankParts();
    static RecordSection getTanks();
    static RecordSection getLevels();
    static RecordSection getCollections();
    static RecordSection getUserData();
    static void feedLevels(RecordSection record);
    static void feedParts(RecordSection record);
    static void feedGameStats(RecordSection record);
    static void feedUserData(RecordSection record);
    static void feedTanks(RecordSection record);
    static void feedConfig(RecordSection record);
    static void feedCollections(RecordSection record);
    static void saveFile();
    static std::optional<platform::StoreValue> getSelectedTank();
    static void saveSelectedTank(const TankVO& tank);
    static bool seenNoAmmoTutorial();
    static bool seenNoAmmoCounterTutorial();
    static bool seenPretutorial();
    static void unlockPart(const std::string& slot, const std::string& set);
    static void addHilightOnPartUnlock(const std::string& slot, const std::string& set);
    static void addQueuedAnimationOnPartUnlock(const std::string& slot, const std::string& set);
    static void addQueuedAnimationOnTankUnlock(const std::string& modelId);
    static void addHilightOnTankUnlock(const std::string& modelId);
    static void feedAchievements(RecordSection record);

    static void reset();
};

} // namespace game
