#pragma once

#include "platform/store/LocalStore.hpp"

#include <string>
#include <vector>

namespace game {

class TankVO;

// The tanks section: unlocked models, tuned variants and the selection; loads them into the groups.
class PersistentTanks final {
public:
    void initialize();
    void loadTanks();
    void saveSelectedTankChoice(const std::string& modelId, const std::string& accessor);
    // Appends the models not yet listed in "defaultTanks"; writes only when something was added.
    void unlockDefaultTanks(const std::vector<std::string>& names);
    void saveTunedTank(const TankVO& tank);
    static void makeDefaultTanks(platform::StoreValue& record);

    // The copy rule between a tank and a tuned-tank record: only non-empty texts and a non-zero
    // "unlockedAt" are copied; other values of the target stay.
    static void copyRecordToTank(const platform::StoreValue& record, TankVO& tank);
    static platform::StoreValue tunedRecordOf(const TankVO& tank);
};

} // namespace game
