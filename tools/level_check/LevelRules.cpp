/*
 * Checks a level document against the rules a playable campaign has to keep and gathers every
 * breach as a problem, going on after a failure. The document is loaded into level records, and
 * each record is paired by position with the XML node it came from. The node shows the text as it
 * was written and the record shows the values the loader made of it, so many rules look at both.
 * Rules that build on others, such as those that need a ground surface, run only when what they
 * rest on has passed. At the end the names seen are held against the full list of names.
 */
#include "LevelRules.hpp"

#include "cfg/loaders/CoreAssetsLoader.hpp"
#include "data/xml/XmlNumber.hpp"

#include <cmath>
#include <cstdlib>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace levelcheck {

namespace {

// The whole text has to match, so empty text and "3.5" fail while " -2 " passes. Size is not
// looked at here; the ranges are tested on the loaded values.
bool isIntegerText(const char* text) {
    static const std::regex integer(R"(\s*[-+]?[0-9]+\s*)");
    return std::regex_match(text, integer);
}

bool isNumberText(const char* text) {
    // The second test turns away empty text, which is also what pugixml gives as the value of a
    // missing attribute.
    return std::isfinite(data::XmlNumber::number(text)) && *text;
}

// Ids in the gaps between these ranges, such as 6 or 1016, are unknown.
bool knownId(int id) {
    return (id >= 0 && id <= 5) || (id >= 100 && id <= 108) || (id >= 1000 && id <= 1015) || id == 1111 ||
           (id >= 10000 && id <= 10002);
}

bool isSoldier(int id) { return id >= 1000 && id <= 1015; }

bool insideField(double x, double y) {
    // The edges count as inside. A NaN fails every comparison and so lies outside.
    return x >= 0 && x <= LevelRules::FIELD_WIDTH && y >= 0 && y <= LevelRules::FIELD_HEIGHT;
}

// A stream writes 30 as "30", where std::to_string would write "30.000000".
std::string num(double v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

struct Name {
    int faction = 0, mission = 0, level = 0;
};

// One number of a level name, at most `highest`; a longer or larger one is no number of a name.
bool nameNumber(const std::string& digits, int highest, int& out) {
    // Four digits come to 9999 at most, so the sum below cannot overflow an int.
    if (digits.size() > 4) return false;
    out = 0;
    for (char c : digits) out = out * 10 + (c - '0');
    return out <= highest;
}

// The pattern allows no zero and no leading zero, so "F01M1L1" and "F0M1L1" are refused before the
// numbers are held against their limits. On failure the name may be partly filled, so callers
// should read it only after true.
bool parseName(const std::string& text, Name& name) {
    static const std::regex pattern(R"(F([1-9][0-9]*)M([1-9][0-9]*)L([1-9][0-9]*))");
    std::smatch m;
    if (!std::regex_match(text, m, pattern)) return false;
    return nameNumber(m[1], LevelRules::FACTIONS, name.faction) && nameNumber(m[2], LevelRules::MISSIONS, name.mission) &&
           nameNumber(m[3], LevelRules::LEVELS, name.level);
}

} // namespace

// Height of the ground at x, found by walking the outline's segments; NaN when no segment covers
// x, which callers have to test for. A smaller y is higher up.
double LevelRules::surfaceAt(const std::vector<vo::GroundPoint>& ground, double x) {
    // Where the outline steps straight up or down at x, the higher side counts.
    double surface = std::nan("");
    for (size_t i = 0; i + 1 < ground.size(); ++i) {
        const auto& a = ground[i];
        const auto& b = ground[i + 1];
        // Both ends belong to a segment, so an x on a shared point is met by two segments.
        if (!(a.x <= x && x <= b.x)) continue;
        // A vertical segment would divide by zero, so its higher end is taken. Otherwise the
        // height is interpolated: from (0, 400) to (100, 300), x 25 gives 400 - 100 * 25 / 100 =
        // 375.
        double y = b.x == a.x ? std::min(a.y, b.y) : a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
        // Written as a negation because any comparison with the starting NaN is false, which lets
        // the first segment found set the surface.
        if (!(y >= surface)) surface = std::isnan(surface) ? y : std::min(surface, y);
    }
    return surface;
}

std::string LevelRules::describe(const Problem& problem) {
    return problem.level + ": " + problem.rule + ": " + problem.detail;
}

// The node and the level have to describe the same record. The name is just the label put on the
// problems; the one tested is the level's own.
std::vector<LevelRules::Problem> LevelRules::checkLevel(pugi::xml_node node, const vo::LevelVO& level,
                                                        const std::string& name) {
    std::vector<Problem> problems;
    auto fail = [&](const std::string& rule, const std::string& detail) { problems.push_back({name, rule, detail}); };

    Name parsed;
    // Rules that depend on the mission or level number are skipped when this is false, as the
    // parsed numbers then mean nothing.
    bool named = parseName(level.levelName, parsed);
    if (!named) fail("name", "\"" + level.levelName + "\" is not F<faction>M<mission>L<level> of 3 x 6 x 21");

    // Level attributes: integers as text, then their ranges.
    for (const char* attribute : {"location", "time_of_day", "wind", "windDirection", "direction"}) {
        pugi::xml_attribute a = node.attribute(attribute);
        if (!a) fail(attribute, "missing");
        else if (!isIntegerText(a.value())) fail(attribute, std::string("\"") + a.value() + "\" is no integer");
    }
    // The mission rule is tried only for a location in range, so one wrong value gives one
    // problem. In faction 1 the location follows the mission: mission 3 belongs at location 2.
    if (level.location < 0 || level.location >= LOCATIONS_WITH_SCENERY)
        fail("location", std::to_string(level.location) + " is not a location with scenery (0.." +
                             std::to_string(LOCATIONS_WITH_SCENERY - 1) + ")");
    else if (named && parsed.faction == 1 && level.location != parsed.mission - 1)
        fail("location", "mission " + std::to_string(parsed.mission) + " is fought at location " +
                             std::to_string(parsed.mission - 1) + ", not " + std::to_string(level.location));
    if (level.timeOfDay < 0 || level.timeOfDay >= TIMES_OF_DAY)
        fail("time_of_day", std::to_string(level.timeOfDay) + " is outside 0..4");
    if (level.wind < 0 || level.wind > MAX_WIND)
        fail("wind", std::to_string(level.wind) + " is outside 0.." + std::to_string(MAX_WIND));
    if (level.windDirection != 0 && level.windDirection != 1)
        fail("windDirection", std::to_string(level.windDirection) + " is neither 0 nor 1");
    if (level.direction != 0 && level.direction != 1)
        fail("direction", std::to_string(level.direction) + " is neither 0 nor 1");

    // Ground outline.
    std::vector<pugi::xml_node> points;
    for (pugi::xml_node ground : node.children("ground"))
        for (pugi::xml_node p : ground.children())
            if (p.type() == pugi::node_element) points.push_back(p);
    // Stays true only while the outline has two points or more, all written as finite numbers and
    // running strictly left to right. The surface lookups for elements and the tank depend on it.
    bool groundUsable = level.groundCoordinates.size() >= 2;
    if (!groundUsable) fail("ground", "fewer than two outline points");
    for (size_t i = 0; i < points.size(); ++i) {
        for (const char* axis : {"x", "y"}) {
            // Tested on the text, since the loaded point no longer shows what was written.
            if (!isNumberText(points[i].attribute(axis).value())) {
                fail("ground", "point " + std::to_string(i) + " has no finite " + axis);
                groundUsable = false;
            }
        }
    }
    if (groundUsable) {
        const auto& g = level.groundCoordinates;
        // Two points at the same x fail too, and the negated test also catches a NaN.
        for (size_t i = 0; i + 1 < g.size(); ++i)
            if (!(g[i].x < g[i + 1].x)) {
                fail("ground", "point " + std::to_string(i + 1) + " does not lie right of the one before");
                groundUsable = false;
                break;
            }
        if (g.front().x > 0 || g.back().x < FIELD_WIDTH)
            fail("ground span", "the outline runs from x " + num(g.front().x) + " to " + num(g.back().x) +
                                    ", not across 0.." + num(FIELD_WIDTH));
        // Asked again because the loop above may have cleared the flag; the slope divides by the
        // distance in x, which is above zero only for an outline in order. The rule covers the
        // first level of a mission.
        if (groundUsable && named && parsed.level == 1)
            for (size_t i = 0; i + 1 < g.size(); ++i) {
                // Uphill and downhill count alike: a change of 100 in height over 100 in width is
                // 45 degrees either way.
                double slope = std::atan(std::fabs(g[i + 1].y - g[i].y) / (g[i + 1].x - g[i].x)) * 180 / M_PI;
                if (slope > MAX_DRIVE_SLOPE) {
                    fail("drive", "the ground between x " + num(g[i].x) + " and " + num(g[i + 1].x) + " slopes " + num(slope) +
                                      " degrees, steeper than the villain's drive takes (" + num(MAX_DRIVE_SLOPE) + ")");
                    break;
                }
            }
        // Stops at the first point outside, so a badly placed outline gives one problem rather
        // than one a point.
        for (size_t i = 0; i < g.size(); ++i)
            if (g[i].y < 0 || g[i].y >= FLOOR_Y) {
                fail("surface", "point " + std::to_string(i) + " at y " + num(g[i].y) + " is outside the field (0.." +
                                    num(FLOOR_Y) + ")");
                break;
            }
    }

    // Element records.
    std::vector<pugi::xml_node> items;
    for (pugi::xml_node list : node.children("items"))
        for (pugi::xml_node item : list.children())
            if (item.type() == pugi::node_element) items.push_back(item);
    const auto& elements = level.gameElements;
    // The empty test has to come first, as front() may not be called on an empty list.
    if (elements.empty() || elements.front().itemID != vo::ElementVO::TANK_ID) {
        fail("tank first", "the first record is not the tank placement 1111");
    } else {
        for (size_t i = 1; i < elements.size(); ++i)
            if (elements[i].itemID == vo::ElementVO::TANK_ID) {
                fail("tank first", "record " + std::to_string(i) + " is a second tank placement");
                break;
            }
    }
    int soldiers = 0;
    // Records and nodes are counted separately, so the loop ends with the shorter list.
    for (size_t i = 0; i < elements.size() && i < items.size(); ++i) {
        const vo::ElementVO& e = elements[i];
        pugi::xml_node raw = items[i];
        std::string which = "record " + std::to_string(i) + " (id " + std::to_string(e.itemID) + ")";
        if (!isIntegerText(raw.attribute("id").value()) || !knownId(e.itemID)) {
            fail("item id", which + " is no known item id");
            // The other rules make no sense for an unknown item, and it cannot count as a soldier
            // either.
            continue;
        }
        const char* material = raw.attribute("material").value();
        // The attribute may be left out, but text that is there has to be an integer, and the
        // loaded value has to be in range in either case.
        if ((raw.attribute("material") && !isIntegerText(material)) || e.material < 0 || e.material > 3)
            fail("material", which + " has material \"" + std::string(material) + "\", not 0..3");
        bool finite = isNumberText(raw.attribute("xPos").value()) && isNumberText(raw.attribute("yPos").value());
        if (!finite || !insideField(e.xPos, e.yPos))
            fail("position", which + " at (" + raw.attribute("xPos").value() + ", " + raw.attribute("yPos").value() +
                                 ") is not a finite point of the battlefield");
        pugi::xml_attribute rotation = raw.attribute("rotation");
        // Written as "not within" so that a NaN fails as well.
        if ((rotation && !isNumberText(rotation.value())) || !(std::fabs(e.rot) <= MAX_ROTATION))
            fail("rotation", which + " has rotation \"" + std::string(rotation.value()) + "\", not a number of degrees within +-" +
                                 num(MAX_ROTATION));
        const char* gravity = raw.attribute("gravity").value();
        if ((raw.attribute("gravity") && !isIntegerText(gravity)) || (e.gravity != 0 && e.gravity != 1))
            fail("gravity", which + " has gravity \"" + std::string(gravity) + "\", not 0 or 1");
        pugi::xml_attribute mirror = raw.attribute("mirror");
        if (mirror && std::string(mirror.value()) != "true" && std::string(mirror.value()) != "false")
            fail("mirror", which + " has mirror \"" + std::string(mirror.value()) + "\", not \"true\" or \"false\"");
        // A record already reported for its position is not reported again for the ground, and no
        // surface is looked up on an outline that failed.
        if (finite && groundUsable && insideField(e.xPos, e.yPos)) {
            double surface = surfaceAt(level.groundCoordinates, e.xPos);
            // With y growing downwards, a point at or past the surface is in the ground; touching
            // it exactly fails too. Where the outline does not reach, there is no surface to
            // compare with.
            if (std::isfinite(surface) && e.yPos >= surface)
                fail("above ground", which + " at (" + num(e.xPos) + ", " + num(e.yPos) + ") lies in the ground (surface y " +
                                         num(surface) + ")");
        }
        // Counts only soldiers with a valid material and position, so a level whose single soldier
        // lies outside the field fails both "position" and "soldier".
        if (isSoldier(e.itemID) && e.material >= 0 && e.material <= 3 && finite && insideField(e.xPos, e.yPos))
            ++soldiers;
    }
    if (soldiers == 0) fail("soldier", "no soldier is built");

    // Tank placement: clear of the side walls, resting on the ground, the ground ahead below the barrel.
    if (!elements.empty() && elements.front().itemID == vo::ElementVO::TANK_ID && groundUsable) {
        const vo::ElementVO& tank = elements.front();
        if (!(tank.xPos >= TANK_WALL_CLEARANCE && tank.xPos <= FIELD_WIDTH - TANK_WALL_CLEARANCE))
            fail("tank clear", "the tank at x " + num(tank.xPos) + " is closer than " + num(TANK_WALL_CLEARANCE) +
                                   " px to a wall");
        else {
            // The record's y lies above the point where the tank meets the ground, so the drop is
            // added to reach it.
            double rest = tank.yPos + TANK_REST_DROP;
            double surface = surfaceAt(level.groundCoordinates, tank.xPos);
            // The negation makes a NaN surface fail, so a tank placed where there is no ground is
            // reported.
            if (!(std::fabs(surface - rest) <= TANK_REST_TOLERANCE))
                fail("tank clear", "the tank rests at y " + num(rest) + " but the ground is at y " + num(surface));
            // Direction 0 looks towards larger x, any other value towards smaller x.
            double ahead = level.direction == 0 ? 1 : -1;
            // Samples the ground every 10 px in front of the tank and reports the nearest point
            // that rises to the tank's own y. Samples beyond the end of the outline are passed
            // over.
            for (double d = 10; d <= BARREL_REACH; d += 10) {
                double s = surfaceAt(level.groundCoordinates, tank.xPos + ahead * d);
                if (std::isfinite(s) && s <= tank.yPos) {
                    fail("tank clear", "the ground " + num(d) + " px ahead of the tank rises to the barrel (y " + num(s) + ")");
                    break;
                }
            }
        }
    }

    // Ammunition: four kinds, something to shoot, one kind the supply drop refills.
    std::vector<pugi::xml_node> ammo;
    for (pugi::xml_node list : node.children("ammo"))
        for (pugi::xml_node a : list.children())
            if (a.type() == pugi::node_element) ammo.push_back(a);
    if (level.ammo.size() != 4) {
        fail("ammo", std::to_string(level.ammo.size()) + " ammo entries, not 4");
    } else {
        long long shots = 0;  // four 32-bit counts add up past 32 bits
        int marked = 0;
        // Once an entry is bad the totals may be wrong, so the two rules about totals are left out
        // and just the bad entry is reported.
        bool clean = true;
        for (size_t k = 0; k < 4; ++k) {
            if (!isIntegerText(ammo[k].attribute("shots").value()) || level.ammo[k].shots < 0 ||
                level.ammo[k].shots > MAX_SHOTS ||
                !isIntegerText(ammo[k].attribute("supply").value()) ||
                (level.ammo[k].supply != 0 && level.ammo[k].supply != 1)) {
                fail("ammo", "kind " + std::to_string(k) + " has shots \"" + ammo[k].attribute("shots").value() +
                                 "\" and supply \"" + ammo[k].attribute("supply").value() + "\"");
                clean = false;
            }
            // A negative count adds nothing, so it cannot cancel the shots of another kind.
            shots += std::max(0, level.ammo[k].shots);
            marked += level.ammo[k].supply == 1 ? 1 : 0;
        }
        if (clean && shots == 0) fail("shots", "no shot is granted");
        if (clean && marked != 1) fail("supply", std::to_string(marked) + " kinds are marked for the supply drop, not 1");
    }
    return problems;
}

std::vector<LevelRules::Problem> LevelRules::check(pugi::xml_node document) {
    std::vector<Problem> problems;
    std::vector<std::string> parserProblems;
    std::vector<vo::LevelVO> levels;
    levels = cfg::CoreAssetsLoader::loadXMLGameData(document, &parserProblems);
    // Text and comments between the levels are not elements and would shift the pairing by
    // position.
    std::vector<pugi::xml_node> nodes;
    for (pugi::xml_node node : data::XmlNumber::root(document).children())
        if (node.type() == pugi::node_element) nodes.push_back(node);

    std::map<std::string, int> seen;
    for (size_t i = 0; i < levels.size() && i < nodes.size(); ++i) {
        // A level without a name is labelled by its position, counted from 0, so its problems can
        // still be traced.
        std::string name = levels[i].levelName.empty() ? "#" + std::to_string(i) : levels[i].levelName;
        // The count is compared before it goes up: 0 for the first level with a name, 1 for the
        // second, 2 for the third. The problem is therefore given once, however many levels share
        // the name.
        if (seen[levels[i].levelName]++ == 1) problems.push_back({name, "unique", "the name is given to more than one level"});
        auto own = checkLevel(nodes[i], levels[i], name);
        problems.insert(problems.end(), own.begin(), own.end());
    }
    // Goes through every name the campaign should have. A level that failed other rules still
    // counts as present, as its name was noted above.
    for (int f = 1; f <= FACTIONS; ++f)
        for (int m = 1; m <= MISSIONS; ++m)
            for (int l = 1; l <= LEVELS; ++l) {
                std::string name = "F" + std::to_string(f) + "M" + std::to_string(m) + "L" + std::to_string(l);
                // Looks with count rather than the index operator, which would add the missing
                // name to the map.
                if (!seen.count(name)) problems.push_back({name, "missing", "no level has this name"});
            }
    return problems;
}

} // namespace levelcheck
