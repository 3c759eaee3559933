/*
 * Keeps one shared pointer to the tank being edited, which may be null, and replaces, hands out or
 * drops it.
 */
#include "game/mvc/data/tanks/EditedTankVO.hpp"

namespace game {
namespace {
std::shared_ptr<TankVO>& edited() {
    static std::shared_ptr<TankVO> tank;
    return tank;
}
} // namespace

std::shared_ptr<TankVO> EditedTankVO::editedPlayerTank() { return edited(); }

void EditedTankVO::setEditedPlayerTank(const std::shared_ptr<TankVO>& tank) { edited() = tank; }

void EditedTankVO::setEditedTank(const std::shared_ptr<TankGroup>& group, const std::string& accessor) {
    if (!group || !group->mod_0) return;
    auto tank = group->getByAccessor(accessor);
    if (!tank) return;
    // The variant starts from the factory tank's model id and sets, and temporal marks it as not
    // saved yet.
    tank->copyValuesFrom(*group->mod_0);
    tank->temporal = true;
    edited() = tank;
}

void EditedTankVO::reset() { edited().reset(); }

} // namespace game
