#pragma once

#include "game/mvc/data/levels/FactionVO.hpp"

#include <map>
#include <memory>
#include <string>

namespace game {

// The root of the progress tree: "F1".."F3" -> factions.
class LevelsData final {
public:
    static std::shared_ptr<LevelsData> make() { return std::make_shared<LevelsData>(); }
    std::map<std::string, std::shared_ptr<FactionVO>> factions;

    std::shared_ptr<FactionVO> addFaction(int n);
    std::shared_ptr<FactionVO> getFaction(int n) const;
    std::shared_ptr<FactionVO> getCurrentFaction() const;
};

} // namespace game
