#pragma once

#include <string>
#include <vector>

namespace game {

// The set names that exist in each slot, in the order of their part-set lists; filled at start-up.
class PartsData final {
public:
    static std::vector<std::string> tower_sets, hull_sets, cannon_sets, wheels_sets, tracks_sets, bumpers_sets,
        exhaust_sets, heads_sets, hoods_sets, silencers_sets, spoilers_sets, stickers_sets;

    // The list of a slot ("bumper", "cannon", ... "wheels"); nullptr for any other name.
    static const std::vector<std::string>* getSetBySlot(const std::string& slot);
    static void reset();
};

} // namespace game
