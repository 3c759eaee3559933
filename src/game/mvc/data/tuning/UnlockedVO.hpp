#pragma once

#include "game/mvc/data/tanks/TankVO.hpp"
#include "game/mvc/data/tuning/TankSpritesheetVO.hpp"
#include "platform/display/Sprite.hpp"

#include <memory>
#include <string>

namespace game {

// What one XP level unlocked, as the new-level panel shows it.
class UnlockedVO final {
public:
    std::shared_ptr<platform::Sprite> mc;  // the preview
    bool goesToGarage = false;             // a tank: the panel opens the garage on it
    std::string message;                   // the panel's caption
    std::string tankName;
    std::string partSlot;  // "hull" for a paint job
    std::string partName;
    bool isPart = false, isPaintjob = false, isTank = false;

    // Fits the preview into the box: scaled down along its longer side when it is too big; a tank
    // preview made by setTank ends 0.05 smaller still.
    void scaleMC(double maxWidth, double maxHeight);
    // Fills the preview with the sheet's barrel, at its place, and body, at a quarter of their size.
    void setTank(const TankSpritesheetVO& sheet, const std::shared_ptr<TankVO>& tank);

    // The name parts of the unlock: slot, "paintjob" or "tank"; set, or "tank" + model id.
    std::string prefix() const;
    std::string suffix() const;
};

} // namespace game
