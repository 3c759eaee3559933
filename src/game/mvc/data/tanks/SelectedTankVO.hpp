#pragma once

#include "game/mvc/data/tanks/TankVO.hpp"

#include <memory>
#include <string>

namespace game {

// The tank the player plays with: always one of the groups' tanks.
class SelectedTankVO final {
public:
    static std::shared_ptr<TankVO> getTank();
    // The player's choice: marked, made the edited tank, and saved (tanks section and the model's store).
    static void setSelectedTank(const std::shared_ptr<TankVO>& tank, bool mark = true);
    // The choice restored at the boot; nothing is saved. No matching group leaves the selection as it was.
    static void setSelectedTankByData(const std::string& modelId, const std::string& accessor);
    static void reset();
};

} // namespace game
