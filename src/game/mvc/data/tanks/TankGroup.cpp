/*
 * Fills a group from its factory tank and resolves variant ids to its three members.
 */
#include "game/mvc/data/tanks/TankGroup.hpp"

#include "platform/core/Log.hpp"

namespace game {

void TankGroup::setDefaultTank(const std::shared_ptr<TankVO>& tank) {
    if (mod_0) platform::Log::info("Cant set twice tank");
    mod_0 = tank;
    mod_0->accessor = "mod_0";
    // The back link is weak because the group owns the tank; it needs a group held by a
    // shared_ptr, as make() gives.
    mod_0->group = weak_from_this();
    int n = 1;
    for (auto* variant : {&mod_1, &mod_2}) {
        *variant = TankVO::make();
        (*variant)->temporal = true;
        (*variant)->displayedName = tank->displayedName;
        (*variant)->accessor = "mod_" + std::to_string(n++);
        (*variant)->group = weak_from_this();
    }
}

std::shared_ptr<TankVO> TankGroup::getByAccessor(const std::string& accessor) const {
    if (accessor == "mod_0") return mod_0;
    if (accessor == "mod_1") return mod_1;
    if (accessor == "mod_2") return mod_2;
    return nullptr;
}

} // namespace game
