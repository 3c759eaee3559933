/*
 * Holds one mission of the progress tree, its lock flag and its levels; LevelsData.cpp defines the
 * member functions.
 */
#pragma once

#include "game/mvc/data/levels/LevelVO.hpp"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace game {

class MissionVO final {
public:
    static std::shared_ptr<MissionVO> make() { return std::make_shared<MissionVO>(); }
    bool locked = true;
    std::map<std::string, std::shared_ptr<LevelVO>> levels;  // "L1".."L21"

    // Replaces a level already there, losing its score and medal.
    std::shared_ptr<LevelVO> addLevel(int n);
    // Null when the level was never added.
    std::shared_ptr<LevelVO> getLevel(int n) const;
    std::shared_ptr<LevelVO> getCurrentLevel() const;
    // The medals of levels 1 to 5, in this order.
    std::vector<int> getMedals() const;
};

} // namespace game
