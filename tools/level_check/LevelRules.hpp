#pragma once

#include "vo/LevelVO.hpp"

#include <pugixml.hpp>
#include <string>
#include <vector>

namespace levelcheck {

// The static rules every level of the level document keeps. The records are read with the game's
// own parser; the attribute texts are looked at as well where the parser would hide a fault (a
// mirror text of "True", a material of "abc", a number that is no number).
class LevelRules {
public:
    static constexpr int FACTIONS = 3;
    static constexpr int MISSIONS = 6;
    static constexpr int LEVELS = 21;
    static constexpr double FIELD_WIDTH = 3210;
    static constexpr double FIELD_HEIGHT = 1415;
    static constexpr double FLOOR_Y = 1400;     // the bottom wall
    static constexpr int LOCATIONS_WITH_SCENERY = 6;
    static constexpr int TIMES_OF_DAY = 5;
    static constexpr int MAX_WIND = 5;
    static constexpr int MAX_SHOTS = 1000;                // of one kind
    static constexpr double MAX_ROTATION = 1e6;           // degrees either way
    static constexpr double TANK_WALL_CLEARANCE = 150;  // the tank's spot from either side wall
    static constexpr double TANK_REST_DROP = 90;        // the tank rests at yPos + 90
    static constexpr double TANK_REST_TOLERANCE = 30;   // resting point to the ground surface
    static constexpr double BARREL_REACH = 200;          // ground ahead of the tank kept below the barrel
    static constexpr double MAX_DRIVE_SLOPE = 25;        // degrees; level 1 of a mission, where the villain drives

    struct Problem {
        std::string level;   // "F1M2L3", or "#index" for a level without a name
        std::string rule;    // short name of the rule
        std::string detail;
    };

    // Every problem of the document, in document order; the whole-document rules (missing names)
    // come last.
    static std::vector<Problem> check(pugi::xml_node document);
    // The rules of one level; `node` is the level element, `level` its record.
    static std::vector<Problem> checkLevel(pugi::xml_node node, const vo::LevelVO& level, const std::string& name);
    // Height of the ground outline under x (straight lines between the points, the higher side of a
    // vertical step); not-a-number when
    // the outline does not reach x.
    static double surfaceAt(const std::vector<vo::GroundPoint>& ground, double x);
    // A one-line text "F1M2L3: rule: detail".
    static std::string describe(const Problem& problem);
};

} // namespace levelcheck
