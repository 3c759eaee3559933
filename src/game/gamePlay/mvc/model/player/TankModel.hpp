#pragma once

#include "game/gamePlay/mvc/core/AbstractGpuModel.hpp"
#include "platform/core/Subscription.hpp"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace game {

class AmmoPanelModel;

// The tank's shell kind: it follows the HUD's kind changes ("ammoTypeChange"), and it hears them
// before the tank controller, which aims again with what it finds here.
class TankModel final : public AbstractGpuModel, public std::enable_shared_from_this<TankModel> {
public:
    static inline const std::array<std::string, 4> FIRE_SOUNDS = {"Sfx_Weapon1_Fire_01", "Sfx_Weapon2_Fire_01",
                                                                   "Sfx_Weapon3_Fire_01", "Sfx_Weapon4_Fire_01"};

    std::string fireSound = FIRE_SOUNDS[0];
    // "piercing", "explosive", "nuke" or "bouncer"; empty until the first kind change.
    std::string currentAmmoTypeName;
    std::int32_t currentAmmoTypeId = 0;
    // The bouncer always leaves at full power.
    bool onlyFullStrength = false;

    void listenTo(AmmoPanelModel& panel);
    void ammoTypeChanged(std::int32_t kind);

private:
    platform::Subscription _ammoChange;
};

} // namespace game
