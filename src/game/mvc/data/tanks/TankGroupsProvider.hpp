#pragma once

#include "game/mvc/data/tanks/TankGroup.hpp"

#include <memory>
#include <string>
#include <vector>

namespace game {

class TankGroupsProvider final {
public:
    // The 15 groups in garage order.
    static std::vector<std::shared_ptr<TankGroup>>& tanks();
    static const std::vector<std::string>& GARAGE_ORDER();

    // Puts a saved tuned tank into the variant of its group that its variant id names.
    static void setUnlockedCustomizedTank(const TankVO& tank);
    static void unlockTanks(const std::vector<std::string>& modelIds);
    // Unlocks a model for good: listed in the record, group opened.
    static void unlockTankByName(const std::string& modelId);
    static std::shared_ptr<TankGroup> groupOf(const std::string& modelId);
    static void reset();
};

} // namespace game
