#pragma once

#include <string>

namespace game {

// What the garage offers the overlay system beyond the base: the sideways hand-over with the
// tuning workshop and opening on a tank's page.
class GarageHandover {
public:
    virtual ~GarageHandover() = default;
    virtual void showFromTuning() = 0;
    virtual void hideFromTuning() = 0;
    virtual void openOnTankPage(const std::string& tankName) = 0;
};

} // namespace game
