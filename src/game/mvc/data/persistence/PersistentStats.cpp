/*
 * Creates, repairs and updates the stored stats section, and records zombie milestones in the
 * achievements section. loadStats() either stores a default record or checks the one it finds. The
 * later writers fetch the section, change one field and feed it back. The total score is taken
 * from LevelsDataProvider and not added up here.
 */
#include "game/mvc/data/persistence/PersistentStats.hpp"

#include "game/mvc/data/levels/LevelsDataProvider.hpp"
#include "game/mvc/data/persistence/SectionRepair.hpp"
#include "game/mvc/data/stats/StatsProvider.hpp"
#include "game/mvc/services/StorageServiceProvider.hpp"

#include <algorithm>
#include <climits>

namespace game {

using platform::StoreValue;

namespace {
// Default stats made here are not stored until the caller feeds them.
RecordSection statsSection() {
    auto stats = StorageServiceProvider::getGameStats();
    if (!stats || !stats->is_object()) {
        stats = std::make_shared<StoreValue>(StoreValue::object());
        PersistentStats::makeDefaultStats(*stats);
    }
    return stats;
}
} // namespace

void PersistentStats::initialize() { StatsProvider::initialize(); }

void PersistentStats::makeDefaultStats(StoreValue& record) {
    record["zombieCount"] = 0;
    record["playerLevel"] = 1;
    record["playerXP"] = 0;
    record["totalScore"] = 0;
    record["saveVersion"] = 1;
}

void PersistentStats::loadStats() {
    auto stats = StorageServiceProvider::getGameStats();
    if (!stats) {
        stats = std::make_shared<StoreValue>(StoreValue::object());
        makeDefaultStats(*stats);
        StorageServiceProvider::feedGameStats(stats);
        // The achievements section is made again with the stats when it is missing as well.
        StorageServiceProvider::getAchievements();
        StorageServiceProvider::saveFile();
        return;
    }
    SectionRepair repair("PersistentStats");
    repair.integer(*stats, "zombieCount", 0, "zombieCount");
    repair.integer(*stats, "playerLevel", 1, "playerLevel");
    repair.integer(*stats, "playerXP", 0, "playerXP");
    repair.integer(*stats, "totalScore", 0, "totalScore");
    repair.integer(*stats, "saveVersion", 1, "saveVersion");
    auto achi = StorageServiceProvider::getAchievements();
    repair.textList(*achi, "zombies", StoreValue::array(), "achi.zombies");
    repair.report();
}

int PersistentStats::increaseZombieCount(int count) {
    auto stats = statsSection();
    SectionRepair repair("PersistentStats");
    // The sum is made in 64 bits because the stored count may already be near the limit:
    // 2147483647 plus 5 would overflow an int, but here it is clamped to 2147483647.
    const long long sum = static_cast<long long>(repair.integer(*stats, "zombieCount", 0, "zombieCount")) + count;
    const int total = static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
    (*stats)["zombieCount"] = total;
    // The new count is fed before the milestones are looked at, so it is passed on whether or not
    // one is reached.
    StorageServiceProvider::feedGameStats(stats);
    auto achi = StorageServiceProvider::getAchievements();
    // No achievements section (none stored, or no storage at all): the milestones start from none.
    if (!achi || !achi->is_object()) achi = std::make_shared<StoreValue>(StoreValue::object());
    StoreValue& zombies = repair.textList(*achi, "zombies", StoreValue::array(), "achi.zombies");
    repair.report();
    // The thresholds rise, so the first match is the smallest. A count going from 5 to 60 with
    // nothing recorded answers 10; the next call, even with a count of 0, answers 50.
    for (int threshold : ZOMBIE_THRESHOLDS) {
        const std::string text = std::to_string(threshold);
        // Milestones are stored as texts, so 50 is looked for as "50".
        const bool earned = std::any_of(zombies.begin(), zombies.end(), [&](const StoreValue& entry) {
            return entry.is_string() && entry.get_ref<const std::string&>() == text;
        });
        if (total >= threshold && !earned) {
            zombies.push_back(text);
            // `zombies` refers into `achi`, so the entry just added is part of the record fed
            // here.
            StorageServiceProvider::feedAchievements(achi);
            return threshold;
        }
    }
    return 0;
}

void PersistentStats::recalculatePlayerScore() {
    // The total is replaced and not added to, so a repeated call stores the same value while the
    // level data is unchanged.
    auto stats = statsSection();
    (*stats)["totalScore"] = LevelsDataProvider::getScore();
    StorageServiceProvider::feedGameStats(stats);
}

} // namespace game
