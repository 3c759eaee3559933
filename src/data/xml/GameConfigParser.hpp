#pragma once

#include <pugixml.hpp>

namespace data {

// Copies game_configs.xml into ScoreData, GameplayVals and WorldData, and the thresholds of
// xp_config.xml into ScoreData::XP_LEVEL_RANGES.
class GameConfigParser final {
public:
    // Every value the holders take from the document is replaced, so an element that is missing
    // sets its value to 0; each missing element is logged by name as a warning, and so is each
    // value that is not a number or lies beyond +-MAX_VALUE (the value is still read by the one
    // rule of XmlNumber).
    static void parse(pugi::xml_node document);
    static constexpr double MAX_VALUE = 1e9;

    // Appends the `xp` attribute of every `level` element (one that is not a number is named in a
    // warning). Runs once per boot.
    static void parseXP(pugi::xml_node document);
};

} // namespace data
