/*
 * Moves the numbers of two XML documents into static holders. parse() hands one root to three
 * field tables in turn; readFields() looks up each element by name, logs what is missing or
 * unusable, and still writes through the field's pointer. No warning stops the reading, so later
 * fields are filled whatever came before them.
 */
#include "data/xml/GameConfigParser.hpp"

#include "data/xml/XmlNumber.hpp"
#include "game/gamePlay/utils/WorldData.hpp"
#include "game/mvc/data/GameplayVals.hpp"
#include "game/mvc/data/ScoreData.hpp"
#include "platform/core/Log.hpp"

#include <cmath>
#include <iomanip>
#include <sstream>
#include <string>

namespace data {

namespace {

// Twelve significant digits print 1e9 as 1000000000; the stream's default of six would print
// 1e+09.
std::string shown(double v) {
    std::ostringstream out;
    out << std::setprecision(12) << v;
    return out.str();
}

void readFields(pugi::xml_node root, const std::vector<ConfigField>& fields) {
    using platform::Log;
    for (const ConfigField& field : fields) {
        pugi::xml_node element = root.child(field.element);
        if (!element)
            Log::warn(std::string("[GameConfigParser] game_configs has no ") + field.element + "; it is set to 0");
        const double number = XmlNumber::number(element);
        // The value is read by the one rule either way; what the game cannot use is named.
        if (element && std::isnan(number))
            Log::warn(std::string("[GameConfigParser] game_configs: ") + field.element + " \"" +
                      Log::escape(element.text().get()) + "\" is not a number");
        else if (element && !(std::fabs(number) <= GameConfigParser::MAX_VALUE))
            Log::warn(std::string("[GameConfigParser] game_configs: ") + field.element + " " + shown(number) +
                      " lies outside the range the game can use (-" + shown(GameConfigParser::MAX_VALUE) + ".." +
                      shown(GameConfigParser::MAX_VALUE) + ")");
        // The cut and wrapped value goes to integer targets and to real targets without
        // readAsNumber: "2.7" is stored as 2, or as 2.7 with the flag. Text that is not a number
        // gives 0 here but stays not-a-number in a flagged real.
        const std::int32_t integer = XmlNumber::int32(element);
        if (auto* real = std::get_if<double*>(&field.target))
            **real = field.readAsNumber ? number : static_cast<double>(integer);
        else
            *std::get<std::int32_t*>(field.target) = integer;
    }
}

} // namespace

void GameConfigParser::parse(pugi::xml_node document) {
    pugi::xml_node root = XmlNumber::root(document);
    readFields(root, game::ScoreData::configFields());
    readFields(root, game::GameplayVals::configFields());
    readFields(root, game::WorldData::configFields());
}

void GameConfigParser::parseXP(pugi::xml_node document) {
    pugi::xml_node root = XmlNumber::root(document);
    for (pugi::xml_node level : root.children("level")) {
        if (std::isnan(XmlNumber::number(level.attribute("xp"))))
            platform::Log::warn("[GameConfigParser] xp_config: level " +
                                std::to_string(game::ScoreData::XP_LEVEL_RANGES.size() + 1) + " xp \"" +
                                platform::Log::escape(level.attribute("xp").value()) + "\" is not a number");
        // An unreadable threshold is still appended, as 0, so the later levels keep their
        // positions.
        game::ScoreData::XP_LEVEL_RANGES.push_back(XmlNumber::int32(level.attribute("xp")));
    }
}

} // namespace data
