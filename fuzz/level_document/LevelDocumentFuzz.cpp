// The level document reader and the level checks on any document: one record per level element,
// one problem line per broken rule, and a level that keeps every rule is one the battle can build.
#include "cfg/loaders/CoreAssetsLoader.hpp"
#include "data/xml/XmlNumber.hpp"
#include "fuzz/FuzzTarget.hpp"
#include "level_check/LevelRules.hpp"
#include "vo/ElementVO.hpp"

#include <pugixml.hpp>

#include <cmath>
#include <set>
#include <string>
#include <vector>

using levelcheck::LevelRules;

BRUM_FUZZ_TARGET("level_document") {
    pugi::xml_document document;
    if (!document.load_buffer(data, size)) return;

    std::vector<std::string> parserProblems;
    const std::vector<vo::LevelVO> levels = cfg::CoreAssetsLoader::loadXMLGameData(document, &parserProblems);
    std::size_t elements = 0;
    for (pugi::xml_node node : data::XmlNumber::root(document).children()) elements += node.type() == pugi::node_element;
    BRUM_FUZZ_CHECK(levels.size() == elements);

    const std::vector<LevelRules::Problem> problems = LevelRules::check(document);
    std::set<std::string> failing;
    for (const auto& p : problems) {
        BRUM_FUZZ_CHECK(!p.level.empty() && !p.rule.empty() && !p.detail.empty());
        BRUM_FUZZ_CHECK(LevelRules::describe(p) == p.level + ": " + p.rule + ": " + p.detail);
        failing.insert(p.level);
    }
    // A level that keeps every rule is one the battle can build: a tank first, ground across the
    // field, four kinds of shell in countable numbers, a wind of the game's range, and every element
    // on the field at an angle the physics can turn (no value near the limits of a number).
    for (const vo::LevelVO& level : levels) {
        if (level.levelName.empty() || failing.count(level.levelName)) continue;
        BRUM_FUZZ_CHECK(!level.gameElements.empty() && level.gameElements.front().itemID == vo::ElementVO::TANK_ID);
        BRUM_FUZZ_CHECK(level.groundCoordinates.size() >= 2 && level.ammo.size() == 4);
        BRUM_FUZZ_CHECK(level.wind >= 0 && level.wind <= LevelRules::MAX_WIND);
        for (const auto& a : level.ammo) BRUM_FUZZ_CHECK(a.shots >= 0 && a.shots <= LevelRules::MAX_SHOTS);
        for (const auto& e : level.gameElements) {
            BRUM_FUZZ_CHECK(e.xPos >= 0 && e.xPos <= LevelRules::FIELD_WIDTH);
            BRUM_FUZZ_CHECK(e.yPos >= 0 && e.yPos <= LevelRules::FIELD_HEIGHT);
            BRUM_FUZZ_CHECK(std::fabs(e.rot) <= LevelRules::MAX_ROTATION);
        }
        for (const auto& g : level.groundCoordinates) BRUM_FUZZ_CHECK(std::isfinite(g.x) && std::isfinite(g.y));
    }
}
