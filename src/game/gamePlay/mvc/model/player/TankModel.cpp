/*
 * Turns the kind number announced by the ammunition panel into the fire sound, shell name and
 * full-power flag kept here.
 */
#include "game/gamePlay/mvc/model/player/TankModel.hpp"

#include "game/gamePlay/core/bullets/BulletsFactory.hpp"
#include "game/gamePlay/events/GamePlayUIEvent.hpp"
#include "game/gamePlay/mvc/model/ui/panels/AmmoPanelModel.hpp"
#include "platform/core/Listen.hpp"

namespace game {

void TankModel::listenTo(AmmoPanelModel& panel) {
    // `weak_from_this` is empty unless a shared_ptr already owns this model, so call this only
    // after that.
    _ammoChange = platform::listen<GamePlayUIEvent>(panel, GamePlayUIEvent::AMMO_CHANGE, weak_from_this(),
                                                    [](TankModel& self, GamePlayUIEvent& e) {
        const auto* kind = e.valueAs<std::int32_t>();
        // An event that carries no 32-bit integer counts as kind 0.
        self.ammoTypeChanged(kind ? *kind : 0);
    });
}

void TankModel::ammoTypeChanged(std::int32_t kind) {
    currentAmmoTypeId = kind;
    // A kind outside 0 to 3, such as 7, gets an empty sound name, yet the switch below still names
    // it piercing.
    fireSound = kind >= 0 && kind < 4 ? FIRE_SOUNDS[std::size_t(kind)] : std::string();
    // Cleared before the switch, so changing from kind 3 to another kind drops the flag.
    onlyFullStrength = false;
    switch (kind) {
        case 1: currentAmmoTypeName = BulletsFactory::EXPLOSIVE; break;
        case 2: currentAmmoTypeName = BulletsFactory::NUKE; break;
        case 3:
            currentAmmoTypeName = BulletsFactory::BOUNCER;
            onlyFullStrength = true;
            break;
        default: currentAmmoTypeName = BulletsFactory::PIERCING; break;
    }
}

} // namespace game
