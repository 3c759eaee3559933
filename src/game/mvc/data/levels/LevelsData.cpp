/*
 * Adds and finds the nodes of the progress tree by keys made of a letter and a number, such as
 * "F2", "M3" and "L13". The getCurrent functions take their number from LevelsDataProvider, so
 * their answer follows its setters.
 */
#include "game/mvc/data/levels/LevelsData.hpp"

#include "game/mvc/data/levels/LevelsDataProvider.hpp"

namespace game {
namespace {
// Gives null for a missing key and never adds an entry, which operator[] would do.
template <class Map>
typename Map::mapped_type lookup(const Map& map, const std::string& key) {
    auto it = map.find(key);
    return it == map.end() ? nullptr : it->second;
}
} // namespace

// Adding a number again puts a fresh, locked and empty faction in place of the old one.
std::shared_ptr<FactionVO> LevelsData::addFaction(int n) { return factions["F" + std::to_string(n)] = FactionVO::make(); }
std::shared_ptr<FactionVO> LevelsData::getFaction(int n) const { return lookup(factions, "F" + std::to_string(n)); }
std::shared_ptr<FactionVO> LevelsData::getCurrentFaction() const { return getFaction(LevelsDataProvider::curFactionNum()); }

std::shared_ptr<MissionVO> FactionVO::addMission(int n) { return missions["M" + std::to_string(n)] = MissionVO::make(); }
std::shared_ptr<MissionVO> FactionVO::getMission(int n) const { return lookup(missions, "M" + std::to_string(n)); }
std::shared_ptr<MissionVO> FactionVO::getCurrentMission() const { return getMission(LevelsDataProvider::curMissionNum()); }

std::shared_ptr<LevelVO> MissionVO::addLevel(int n) { return levels["L" + std::to_string(n)] = LevelVO::make(); }
std::shared_ptr<LevelVO> MissionVO::getLevel(int n) const { return lookup(levels, "L" + std::to_string(n)); }
std::shared_ptr<LevelVO> MissionVO::getCurrentLevel() const { return getLevel(LevelsDataProvider::curLevelNum()); }

std::vector<int> MissionVO::getMedals() const {
    std::vector<int> medals;
    // A missing level counts as 0, so the result always has five entries.
    for (int l = 1; l <= 5; ++l) {
        auto level = getLevel(l);
        medals.push_back(level ? level->medal : 0);
    }
    return medals;
}

} // namespace game
