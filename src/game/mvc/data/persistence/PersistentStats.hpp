#pragma once

#include "platform/store/LocalStore.hpp"

#include <array>

namespace game {

// The gameStats section and the achievements record.
class PersistentStats final {
public:
    static constexpr std::array<int, 5> ZOMBIE_THRESHOLDS = {10, 50, 100, 500, 1000};

    void initialize();
    void loadStats();
    // Adds to the zombie count; answers the smallest threshold reached and not yet recorded (one per
    // call), or 0.
    int increaseZombieCount(int count);
    void recalculatePlayerScore();
    static void makeDefaultStats(platform::StoreValue& record);
};

} // namespace game
