#pragma once

#include "platform/store/LocalStore.hpp"

#include <memory>
#include <optional>
#include <string>

namespace game {

class TankVO;

// A section of the player record: a shared, live key-value record; nullptr means none.
using RecordSection = std::shared_ptr<platform::StoreValue>;

// The save backend contract. Get operations hand out the live section held by the backend: a
// caller may change it in place and call saveFile, or replace it with the matching feed.
class StorageServiceInterface {
public:
    virtual ~StorageServiceInterface() = default;

    virtual RecordSection getConfig() = 0;
    virtual RecordSection getGameStats() = 0;
    virtual RecordSection getAchievements() = 0;
    virtual RecordSection getTankParts() = 0;
    virtual RecordSection getTanks() = 0;
    virtual RecordSection getLevels() = 0;
    virtual RecordSection getCollections() = 0;
    virtual RecordSection getUserData() = 0;
    virtual void feedLevels(RecordSection record) = 0;
    virtual void feedParts(RecordSection record) = 0;
    virtual void feedGameStats(RecordSection record) = 0;
    virtual void feedUserData(RecordSection record) = 0;
    virtual void feedTanks(RecordSection record) = 0;
    virtual void feedConfig(RecordSection record) = 0;
    virtual void feedCollections(RecordSection record) = 0;
    virtual void saveFile() = 0;
    virtual std::optional<platform::StoreValue> getSelectedTank() = 0;
    virtual void saveSelectedTank(const TankVO& tank) = 0;
    virtual bool seenNoAmmoTutorial() = 0;
    virtual bool seenNoAmmoCounterTutorial() = 0;
    virtual bool seenPretutorial() = 0;
    virtual void unlockPart(const std::string& slot, const std::string& set) = 0;
    virtual void addHilightOnPartUnlock(const std::string& slot, const std::string& set) = 0;
    virtual void addQueuedAnimationOnPartUnlock(const std::string& slot, const std::string& set) = 0;
    virtual void addQueuedAnimationOnTankUnlock(const std::string& modelId) = 0;
    virtual void addHilightOnTankUnlock(const std::string& modelId) = 0;
    virtual void feedAchievements(RecordSection record) = 0;
};

} // namespace game
