#include "data/xml/GameConfigParser.hpp"

#include "data/xml/XmlNumber.hpp"
#include "game/gamePlay/utils/WorldData.hpp"
#include "game/mvc/data/GameplayVals.hpp"
#include "game/mvc/data/ScoreData.hpp"
#include "platform/core/Log.hpp"

#include <string>

namespace data {

namespace {

void readFields(pugi::xml_node root, const std::vector<ConfigField>& fields) {
    for (const ConfigField& field : fields) {
        pugi::xml_node element = root.child(field.element);
        if (!element)
            platform::Log::warn(std::string("[GameConfigParser] game_configs has no ") + field.element +
                                "; it is set to 0");
        const double number = XmlNumber::number(element);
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
    for (pugi::xml_node level : root.children("level"))
        game::ScoreData::XP_LEVEL_RANGES.push_back(XmlNumber::int32(level.attribute("xp")));
}

} // namespace data
