/*
 * Holds one faction of the progress tree, its lock flag and its missions; LevelsData.cpp defines
 * the member functions.
 */
#pragma once

#include "game/mvc/data/levels/MissionVO.hpp"

#include <map>
#include <memory>
#include <string>

namespace game {

class FactionVO final {
public:
    static std::shared_ptr<FactionVO> make() { return std::make_shared<FactionVO>(); }
    bool locked = true;
    std::map<std::string, std::shared_ptr<MissionVO>> missions;  // "M1".."M6"

    std::shared_ptr<MissionVO> addMission(int n);
    // Adding an existing number replaces that mission.
    std::shared_ptr<MissionVO> getMission(int n) const;
    std::shared_ptr<MissionVO> getCurrentMission() const;
};

} // namespace game
