/*
 * Static access to a single edited tank, set directly or by turning a group's variant into a fresh
 * copy of its factory tank.
 */
#pragma once

#include "game/mvc/data/tanks/TankGroup.hpp"

#include <memory>
#include <string>

namespace game {

// The tank the tuning workshop edits.
class EditedTankVO final {
public:
    static std::shared_ptr<TankVO> editedPlayerTank();
    static void setEditedPlayerTank(const std::shared_ptr<TankVO>& tank);
    static void setEditedTank(const std::shared_ptr<TankGroup>& group, const std::string& accessor);
    static void reset();
};

} // namespace game
