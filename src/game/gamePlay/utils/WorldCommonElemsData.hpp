#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace game {

// The per-location and per-time-of-day tables of the battlefield. A level's `location` (0-9)
// indexes the location tables, its `timeOfDay` (0-4) the sky colours. Every getter returns a new
// list, which the caller may keep or change.
class WorldCommonElemsData final {
public:
    static constexpr int LOCATIONS = 10;
    static constexpr int STRATA = 10;

    // The ten battle names; also read by the HUD's mission-name panel.
    static std::vector<std::string> getBackgroundNames() {
        return {"Battle of Normandy", "North Africa: Tunisia", "North Africa: Egypt", "Battle of the Bulge",
                "Battle of Berlin",   "Battle of Kursk",       "Battle of Leningrad", "Battle of Moscow",
                "Battle of Stalingrad", "Battle of Wolfenstein"};
    }

    // The flat sky colour (0xRRGGBB) behind each time of day's sky picture.
    static std::vector<std::uint32_t> getSkyColors() { return {0x1E6DA4, 0xFFBA3B, 0x00CFE7, 0xA40300, 0x020202}; }

    // The light of each time of day, as a colour multiplier (0xRRGGBB) of everything lit by it: the
    // nearest strip, the houses on it, the clouds, the ground and the bushes. Noon leaves the
    // pictures as drawn; night takes them more than half-way toward a dark blue.
    static std::vector<std::uint32_t> getDaylightColors() { return {0x9DB0D6, 0xF6D6A8, 0xFFFFFF, 0xE29678, 0x4C5C8E}; }
    // The light at a time of day; white for a time that is not in the table.
    static std::uint32_t daylightOf(int timeOfDay) {
        const auto lights = getDaylightColors();
        return timeOfDay >= 0 && timeOfDay < int(lights.size()) ? lights[std::size_t(timeOfDay)] : 0xFFFFFF;
    }

    // One set of ten stratum colours per location; colour 0 is the surface rim.
    static std::vector<std::vector<std::uint32_t>> getGroundColors() {
        return {
            {0xAB7048, 0xF3D8BA, 0xAA7048, 0xC1865C, 0x96623D, 0xAB7149, 0x805231, 0x97633E, 0x654025, 0x835231},
            {0xAB7245, 0xEBBE7D, 0xBF7B0E, 0xCF9848, 0xB1710F, 0xBF7B10, 0x904C01, 0xB1710F, 0x7D3D17, 0x904C01},
            {0xBB942D, 0xFDF785, 0xFFAA43, 0xFFCA46, 0xD8871E, 0xFFAA43, 0xB5691B, 0xD6871E, 0x925610, 0xB36E20},
            {0x4C7A14, 0x60B21F, 0xAB7149, 0xB87331, 0x96623C, 0xAD5D21, 0x815331, 0xA54B11, 0x873409, 0x99410F},
            {0x4D4D4F, 0xAFAEA9, 0xAB7149, 0xB87331, 0xA54B10, 0xAD5D21, 0x99410F, 0xA54B11, 0x933A13, 0x99410F},
            {0x723A13, 0x9E8E1C, 0x532406, 0x701F06, 0x481A03, 0x601F06, 0x381100, 0x4F1A03, 0x340900, 0x451500},
            {0x4D4D4D, 0xB0AFAB, 0xAD5D20, 0xB66825, 0xA54B10, 0xAD5D21, 0x99410F, 0xA54B11, 0x933A13, 0x99410F},
            {0x4D4D4D, 0xB0AFAB, 0xAD5D20, 0xB66825, 0xA54B10, 0xAD5D21, 0x99410F, 0xA54B11, 0x933A13, 0x99410F},
            {0x4D4D4D, 0xB0AFAB, 0xAD5D20, 0xB66825, 0xA54B10, 0xAD5D21, 0x99410F, 0xA54B11, 0x933A13, 0x99410F},
            {0x4C7A14, 0x60B21F, 0xAB7149, 0xB87331, 0x96623C, 0xAD5D21, 0x815331, 0xA54B11, 0x88350C, 0x99410F},
        };
    }

    // Entry k: how far stratum k lies below stratum k - 1 (entry 0 plays no part).
    static std::vector<double> foregroundLayersDistanceArr() { return {0, 2, 18, 3, 18, 3, 18, 3, 18, 3}; }

    // The decoration clip scattered on each location's ground surface.
    static std::vector<std::string> getExtraOnElements() {
        return {"ExtraOnElem1", "ExtraOnElem2", "ExtraOnElem3", "ExtraOnElem1", "ExtraOnElem1",
                "ExtraOnElem1", "ExtraOnElem1", "ExtraOnElem1", "ExtraOnElem1", "ExtraOnElem1"};
    }
};

} // namespace game
