#pragma once

#include "game/mvc/services/StorageServiceInterface.hpp"

#include <array>
#include <memory>
#include <string_view>

namespace game {

// The local save backend: the player record lives in memory for the run and is stored whole under
// "playerObject" in the local store "playerObject" on every write, which returns once the store is
// on the device. The last selected tank of each model lives in a store named by the model id.
//
// Damaged data is never dropped silently: an unreadable store file is kept aside by the local store
// and reported before a new record is made; a stored section that is not a record is reported, a copy
// of the stored file is kept, and the section is rebuilt with defaults by its section store.
class OfflineStorage final : public StorageServiceInterface {
public:
    static constexpr const char* STORE_NAME = "playerObject";
    static constexpr std::array<std::string_view, 8> SECTION_KEYS = {
        "config", "gameStats", "achi", "parts", "tanks", "levels", "collections", "userData"};

    explicit OfflineStorage(std::shared_ptr<platform::LocalStore> store, bool reset = false);

    // Loads the record from the device, or creates and writes a new one.
    static void init();
    static std::shared_ptr<platform::LocalStore> localStore();
    // The record as it is written to the device.
    static platform::StoreValue recordObject();
    static void reset();

    RecordSection getConfig() override;
    RecordSection getGameStats() override;
    RecordSection getAchievements() override;
    RecordSection getTankParts() override;
    RecordSection getTanks() override;
    RecordSection getLevels() override;
    RecordSection getCollections() override;
    RecordSection getUserData() override;
    void feedLevels(RecordSection record) override;
    void feedParts(RecordSection record) override;
    void feedGameStats(RecordSection record) override;
    void feedUserData(RecordSection record) override;
    void feedTanks(RecordSection record) override;
    void feedConfig(RecordSection record) override;
    void feedCollections(RecordSection record) override;
    void saveFile() override;
    std::optional<platform::StoreValue> getSelectedTank() override;
    void saveSelectedTank(const TankVO& tank) override;
    bool seenNoAmmoTutorial() override { return true; }
    bool seenNoAmmoCounterTutorial() override { return true; }
    bool seenPretutorial() override { return true; }
    void unlockPart(const std::string& slot, const std::string& set) override;
    void addHilightOnPartUnlock(const std::string& slot, const std::string& set) override;
    void addQueuedAnimationOnPartUnlock(const std::string& slot, const std::string& set) override;
    void addQueuedAnimationOnTankUnlock(const std::string& modelId) override;
    void addHilightOnTankUnlock(const std::string& modelId) override;
    void feedAchievements(RecordSection record) override;

protected:
    OfflineStorage() = default;  // uses the class-level store already set
    static bool write();
};

} // namespace game
