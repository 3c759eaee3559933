/*
 * Offers static access to the player's stats. Level, XP and zombie count are read from the stored
 * section at the time of the call, with no copy held here. Level and XP are written straight back,
 * while kills and score updates go through PersistentStats.
 */
#include "game/mvc/data/stats/StatsProvider.hpp"

#include "game/mvc/data/ScoreData.hpp"

#include "game/mvc/data/levels/LevelsDataProvider.hpp"
#include "game/mvc/data/persistence/PersistenceManager.hpp"
#include "game/mvc/data/persistence/PersistentStats.hpp"
#include "game/mvc/services/StorageServiceProvider.hpp"

namespace game {
namespace {

// A missing section, a missing key and a value that is not a whole number give 0, so callers
// cannot tell them from a stored 0.
int readStat(const char* key) {
    auto stats = StorageServiceProvider::getGameStats();
    if (!stats || !stats->is_object()) return 0;
    auto it = stats->find(key);
    return it != stats->end() && it->is_number_integer() ? it->get<int>() : 0;
}

void writeStat(const char* key, int value) {
    auto stats = StorageServiceProvider::getGameStats();
    // Starts from the full defaults, so writing one stat does not leave the others absent.
    if (!stats || !stats->is_object()) {
        stats = std::make_shared<platform::StoreValue>(platform::StoreValue::object());
        PersistentStats::makeDefaultStats(*stats);
    }
    (*stats)[key] = value;
    StorageServiceProvider::feedGameStats(stats);
}

} // namespace

int StatsProvider::getTotalKilledZombies() { return readStat("zombieCount"); }
int StatsProvider::increaseKilledZombies(int count) { return PersistenceManager::persistentStats()->increaseZombieCount(count); }
int StatsProvider::getPlayerLevel() { return readStat("playerLevel"); }
void StatsProvider::setPlayerLevel(int level) { writeStat("playerLevel", level); }
int StatsProvider::getPlayerXP() { return readStat("playerXP"); }
void StatsProvider::setPlayerXP(int xp) { writeStat("playerXP", xp); }
// Taken from the level data and not from the stored totalScore, which updateScore() refreshes.
int StatsProvider::getPlayerScore() { return LevelsDataProvider::getScore(); }
std::vector<std::int32_t>& StatsProvider::_xpRanges() { return ScoreData::XP_LEVEL_RANGES; }
void StatsProvider::updateScore() { PersistenceManager::persistentStats()->recalculatePlayerScore(); }

} // namespace game
