/*
 * Turns loaded XML into level records and configuration values, and loads the sound library for
 * the parts that play it. The functions that read from the asset manager need its XML documents to
 * be in place first; they look a document up by name and pass it to the overload or helper that
 * does the parsing. Level data is checked as it is read, and a bad value produces a report without
 * dropping the level. The loaded sound library is kept in a static pointer that soundLibrary()
 * reads.
 */
#include "cfg/loaders/CoreAssetsLoader.hpp"

#include "data/xml/GameConfigParser.hpp"
#include "data/xml/XMLLoaderParser.hpp"
#include "data/xml/XmlNumber.hpp"
#include "game/gamePlay/utils/LevelUtils.hpp"
#include "game/mvc/data/GameVals.hpp"
#include "game/mvc/data/GameplayVals.hpp"
#include "platform/assets/AssetManager.hpp"
#include "platform/core/Log.hpp"
#include "platform/sound/Mixer.hpp"
#include "platform/sound/SoundLibrary.hpp"
#include "platform/sound/SoundLibraryError.hpp"
#include "sound/SoundManager.hpp"

#include <cmath>
#include <iomanip>
#include <sstream>

namespace cfg {

using data::XmlNumber;

namespace {

constexpr double MAX_SHOTS_OF_A_KIND = 1000;

// The index matters only for a level without a name, which is shown by its zero-based position,
// such as "#3". With a null problems list the line goes to the log alone.
void report(const vo::LevelVO& level, size_t index, const std::string& what, std::vector<std::string>* problems) {
    std::string name = level.levelName.empty() ? "#" + std::to_string(index) : platform::Log::escape(level.levelName);
    std::string line = "[CoreAssetsLoader] data: level " + name + ": " + what;
    platform::Log::warn(line);
    if (problems) problems->push_back(line);
}

// Twelve significant digits print a bound such as 2147483647 in full; the stream's default of six
// would show 2.14748e+09.
std::string shown(double v) {
    std::ostringstream out;
    out << std::setprecision(12) << v;
    return out.str();
}

// The numeric attributes of one element of a level, each with the range the game can use. A
// present value that is not a number, or lies outside its range, is named with its element; the
// value itself is still read by the one rule of XmlNumber.
struct Range {
    const char* attribute;
    // Both bounds are inclusive.
    double lowest, highest;
};

// Absent attributes are passed over without a report. NaN is tested first so that it gets its own
// message. With the range 0..100, a wind of 150 is reported as "level wind 150 lies outside the
// range the game can use (0..100)".
void checkNumbers(pugi::xml_node node, const std::string& element, std::initializer_list<Range> ranges,
                  const std::function<void(const std::string&)>& problem) {
    for (const Range& r : ranges) {
        pugi::xml_attribute a = node.attribute(r.attribute);
        if (!a) continue;
        const double v = XmlNumber::number(a);
        if (std::isnan(v))
            problem(element + " " + r.attribute + " \"" + platform::Log::escape(a.value()) + "\" is not a number");
        else if (!(v >= r.lowest && v <= r.highest))
            problem(element + " " + r.attribute + " " + shown(v) + " lies outside the range the game can use (" +
                    shown(r.lowest) + ".." + shown(r.highest) + ")");
    }
}

void checkLevelNumbers(pugi::xml_node node, const std::function<void(const std::string&)>& problem) {
    const double i32 = 2147483647;
    // Positions may lie on either side of zero, up to the allowed number of field sizes times the
    // background's width or height.
    const double x = game::LevelUtils::FIELD_SIZES_ALLOWED * game::GameplayVals::BACKGROUND_WIDTH;
    const double y = game::LevelUtils::FIELD_SIZES_ALLOWED * game::GameplayVals::BACKGROUND_HEIGHT;
    const double turn = game::LevelUtils::MAX_ROTATION;
    checkNumbers(node, "level", {{"location", -i32, i32}, {"animation", -i32, i32}, {"faction", -i32, i32},
                                 {"time_of_day", 0, 4}, {"wind", 0, 100}, {"windDirection", 0, 1},
                                 {"gameplayType", -i32, i32}, {"direction", 0, 1}},
                 problem);
    // Counts elements across all items blocks of the level and ignores comments and text. With
    // blocks of three and two elements, the second block holds items 3 and 4.
    size_t n = 0;
    for (pugi::xml_node items : node.children("items"))
        for (pugi::xml_node item : items.children())
            if (item.type() == pugi::node_element)
                checkNumbers(item, "item " + std::to_string(n++),
                             {{"id", -i32, i32}, {"material", -i32, i32}, {"rotation", -turn, turn},
                              {"destruction", -i32, i32}, {"xPos", -x, x}, {"yPos", -y, y}, {"gravity", -i32, i32}},
                             problem);
    n = 0;
    for (pugi::xml_node ground : node.children("ground"))
        for (pugi::xml_node p : ground.children())
            if (p.type() == pugi::node_element)
                checkNumbers(p, "ground point " + std::to_string(n++), {{"x", -x, x}, {"y", -y, y}}, problem);
    n = 0;
    for (pugi::xml_node ammo : node.children("ammo"))
        for (pugi::xml_node a : ammo.children())
            if (a.type() == pugi::node_element)
                checkNumbers(a, "ammo " + std::to_string(n++), {{"shots", 0, MAX_SHOTS_OF_A_KIND}, {"supply", 0, 1}}, problem);
}

} // namespace

std::vector<vo::LevelVO> CoreAssetsLoader::loadXMLGameData(pugi::xml_node document, std::vector<std::string>* problems) {
    std::vector<vo::LevelVO> levels;
    for (pugi::xml_node node : XmlNumber::root(document).children()) {
        // Skips comments and other non-element nodes, so they neither create a level nor shift the
        // numbering.
        if (node.type() != pugi::node_element) continue;
        vo::LevelVO level;
        level.location = XmlNumber::int32(node.attribute("location"));
        level.levelName = XmlNumber::text(node.attribute("name"));
        level.animation = XmlNumber::int32(node.attribute("animation"));
        level.faction = XmlNumber::int32(node.attribute("faction"));
        level.timeOfDay = XmlNumber::int32(node.attribute("time_of_day"));
        level.thumbPath = XmlNumber::text(node.attribute("thumbnail"));
        level.wind = XmlNumber::int32(node.attribute("wind"));
        level.windDirection = XmlNumber::int32(node.attribute("windDirection"));
        level.gamePlayType = XmlNumber::int32(node.attribute("gameplayType"));
        level.direction = XmlNumber::int32(node.attribute("direction"));
        for (pugi::xml_node items : node.children("items"))
            data::XMLLoaderParser::generateGameElements(items, level.gameElements);
        for (pugi::xml_node ground : node.children("ground"))
            data::XMLLoaderParser::generateGroundCoords(ground, level.groundCoordinates);
        for (pugi::xml_node ammo : node.children("ammo"))
            data::XMLLoaderParser::generateAmmo(ammo, level.ammo);
        level.tutorial.txt = XmlNumber::text(node.child("tutorial").attribute("txt"));

        // Runs after the name has been read, because report() prints it, and before the push,
        // while levels.size() is still the index this level will get.
        checkLevelNumbers(node, [&](const std::string& what) { report(level, levels.size(), what, problems); });
        // The empty() test has to come first, since front() is undefined on an empty vector; a
        // level without elements gets the same report.
        if (level.gameElements.empty() || level.gameElements.front().itemID != vo::ElementVO::TANK_ID)
            report(level, levels.size(), "the first record does not place the tank (id 1111)", problems);
        if (level.location < 0 || level.location > 9)
            report(level, levels.size(), "location " + std::to_string(level.location) + " is outside 0..9", problems);
        levels.push_back(std::move(level));
    }
    return levels;
}

// Goes on after a missing document, so one run logs and returns every absent name, with
// game_configs ahead of those from ConfigLoader.
std::vector<std::string> CoreAssetsLoader::loadConfiguration(
    const std::function<XmlDocument(const std::string&)>& fetch) {
    std::vector<std::string> missing;
    if (XmlDocument configs = fetch("game_configs")) data::GameConfigParser::parse(*configs);
    else missing.emplace_back("game_configs");
    for (const std::string& name : ConfigLoader::receive(fetch)) missing.push_back(name);
    // Has to follow receive(), which fills xpXML; the test covers the case where that document was
    // not found.
    if (ConfigLoader::xpXML) data::GameConfigParser::parseXP(*ConfigLoader::xpXML);
    for (const std::string& name : missing) platform::Log::error("[CoreAssetsLoader] missing XML document " + name);
    return missing;
}

namespace {
// A function-local static, created on first use and shared by loadRsls() and soundLibrary().
std::shared_ptr<platform::SoundLibrary>& loadedLibrary() {
    static std::shared_ptr<platform::SoundLibrary> library;
    return library;
}
} // namespace

// Loads into a local pointer and publishes it only after success, so a failed load leaves the
// previous library in place everywhere. Completion comes last and can already use the library and
// the mixer.
void CoreAssetsLoader::loadRsls(const std::function<void()>& completion, const Progress& progress) {
    const std::string key = game::GameVals::getAssetKey("rsls/");
    const std::string dir = game::GameVals::resolveAssetKey(key);
    std::shared_ptr<platform::SoundLibrary> library;
    try {
        library = platform::SoundLibrary::load(dir, progress);
    } catch (const platform::SoundLibraryError& e) {
        // A library error passes its own text on as the detail; other exceptions get the directory
        // added below, so callers have a single type to catch.
        throw RslLoadError(e.what());
    } catch (const std::exception& e) {
        throw RslLoadError(std::string("sound library ") + dir + ": " + e.what());
    }
    loadedLibrary() = library;
    platform::AssetManager::instance().setSoundLibrary(library);
    sound::sound().setLibrary(library);
    sound::sound().setMixer(platform::Mixer::shared());
    if (completion) completion();
}

std::shared_ptr<platform::SoundLibrary> CoreAssetsLoader::soundLibrary() { return loadedLibrary(); }

std::vector<std::string> CoreAssetsLoader::loadXMLAssets() {
    platform::AssetManager& manager = platform::AssetManager::instance();
    return loadConfiguration([&manager](const std::string& name) -> XmlDocument {
        // The name is looked for among the held documents before getXml() is called, so an absent
        // one becomes nullptr, which loadConfiguration() counts as missing.
        if (manager.getXmlNames().empty()) return nullptr;
        for (const std::string& held : manager.getXmlNames())
            if (held == name) return manager.getXml(name);
        return nullptr;
    });
}

std::vector<vo::LevelVO> CoreAssetsLoader::loadXMLGameData(bool* missing) {
    platform::AssetManager& manager = platform::AssetManager::instance();
    bool held = false;
    for (const std::string& name : manager.getXmlNames())
        if (name == "data") held = true;
    // Written on success too, so the caller's flag need not be initialised.
    if (missing) *missing = !held;
    if (!held) {
        platform::Log::error("[CoreAssetsLoader] missing XML document data");
        return {};
    }
    // The parser receives only a node handle into this document, so doc must stay alive until the
    // call returns. No problems list is passed, which leaves level reports in the log only.
    auto doc = manager.getXml("data");
    return loadXMLGameData(*doc);
}

} // namespace cfg
