#pragma once

#include "LevelRules.hpp"
#include "vo/LevelVO.hpp"

#include <string>
#include <vector>

namespace levelcheck {

// The campaign's design over the whole document: no two levels of a faction share a layout (the
// hand-made first mission of faction 1 aside), and each mission grows harder from its first levels
// to its last, which a table per mission shows.
class LevelDesign {
public:
    static constexpr double SAME_OFFSET = 30;  // px two elements may lie apart and still count as one place
    static constexpr int THIRD = 7;            // levels in the first and in the last third of a mission

    // What a level asks of the player, from its records alone.
    struct Figures {
        int blocks = 0;    // loose blocks (bases and the tank aside)
        int strength = 0;  // blocks weighed by material: wood 1, concrete 2, steel 3, titan 4
        int soldiers = 0;
        int granted = 0;   // shots of every kind
    };
    static Figures figuresOf(const vo::LevelVO& level);

    // The same elements (kind, material or rank, rotation) at the same places within SAME_OFFSET,
    // once both layouts are set by their lowest left corner; a layout seen in a mirror is the same too.
    static bool sameLayout(const vo::LevelVO& a, const vo::LevelVO& b);

    struct MissionRow {
        std::string mission;  // "F1M3"
        int levels = 0;
        int repeated = 0;     // levels whose layout another level of the faction repeats
        Figures first, last;  // summed over the first and the last THIRD levels
    };
    // The problems ("layout": the level repeats another's; "difficulty": the mission's last third is
    // not harder than its first) and one row per mission, in campaign order.
    static std::vector<LevelRules::Problem> check(const std::vector<vo::LevelVO>& levels, std::vector<MissionRow>* table);
    // The table as text, a line per mission.
    static std::string describe(const std::vector<MissionRow>& table);
};

} // namespace levelcheck
