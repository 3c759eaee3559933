#pragma once

#include "game/mvc/data/tanks/TankVO.hpp"

#include <memory>
#include <string>

namespace game {

// The three tanks of one model: the factory tank and the player's two variants, plus the lock.
class TankGroup final : public std::enable_shared_from_this<TankGroup> {
public:
    static std::shared_ptr<TankGroup> make() { return std::make_shared<TankGroup>(); }

    std::shared_ptr<TankVO> mod_0;
    std::shared_ptr<TankVO> mod_1;
    std::shared_ptr<TankVO> mod_2;
    // Set while the model is locked; a new group is locked.
    std::shared_ptr<TankVO> security = TankVO::make();

    void setDefaultTank(const std::shared_ptr<TankVO>& tank);
    // The tank of a variant id ("mod_0", "mod_1", "mod_2"); nullptr for any other text.
    std::shared_ptr<TankVO> getByAccessor(const std::string& accessor) const;
    bool locked() const { return security != nullptr; }
};

} // namespace game
