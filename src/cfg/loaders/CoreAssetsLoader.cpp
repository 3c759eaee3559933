#include "cfg/loaders/CoreAssetsLoader.hpp"

#include "data/xml/GameConfigParser.hpp"
#include "data/xml/XMLLoaderParser.hpp"
#include "data/xml/XmlNumber.hpp"
#include "game/mvc/data/GameVals.hpp"
#include "platform/assets/AssetManager.hpp"
#include "platform/core/Log.hpp"
#include "platform/sound/Mixer.hpp"
#include "platform/sound/SoundLibrary.hpp"
#include "platform/sound/SoundLibraryError.hpp"
#include "sound/SoundManager.hpp"

namespace cfg {

using data::XmlNumber;

namespace {

void report(const vo::LevelVO& level, size_t index, const std::string& what, std::vector<std::string>* problems) {
    std::string name = level.levelName.empty() ? "#" + std::to_string(index) : level.levelName;
    std::string line = "[CoreAssetsLoader] level " + name + ": " + what;
    platform::Log::warn(line);
    if (problems) problems->push_back(line);
}

} // namespace

std::vector<vo::LevelVO> CoreAssetsLoader::loadXMLGameData(pugi::xml_node document, std::vector<std::string>* problems) {
    std::vector<vo::LevelVO> levels;
    for (pugi::xml_node node : XmlNumber::root(document).children()) {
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

        if (level.gameElements.empty() || level.gameElements.front().itemID != vo::ElementVO::TANK_ID)
            report(level, levels.size(), "the first record does not place the tank (id 1111)", problems);
        if (level.location < 0 || level.location > 9)
            report(level, levels.size(), "location " + std::to_string(level.location) + " is outside 0..9", problems);
        levels.push_back(std::move(level));
    }
    return levels;
}

std::vector<std::string> CoreAssetsLoader::loadConfiguration(
    const std::function<XmlDocument(const std::string&)>& fetch) {
    std::vector<std::string> missing;
    if (XmlDocument configs = fetch("game_configs")) data::GameConfigParser::parse(*configs);
    else missing.emplace_back("game_configs");
    for (const std::string& name : ConfigLoader::receive(fetch)) missing.push_back(name);
    if (ConfigLoader::xpXML) data::GameConfigParser::parseXP(*ConfigLoader::xpXML);
    for (const std::string& name : missing) platform::Log::error("[CoreAssetsLoader] missing XML document " + name);
    return missing;
}

namespace {
std::shared_ptr<platform::SoundLibrary>& loadedLibrary() {
    static std::shared_ptr<platform::SoundLibrary> library;
    return library;
}
} // namespace

void CoreAssetsLoader::loadRsls(const std::function<void()>& completion, const Progress& progress) {
    const std::string key = game::GameVals::getAssetKey("rsls/");
    const std::string dir = game::GameVals::resolveAssetKey(key);
    std::shared_ptr<platform::SoundLibrary> library;
    try {
        library = platform::SoundLibrary::load(dir, progress);
    } catch (const platform::SoundLibraryError& e) {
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
    if (missing) *missing = !held;
    if (!held) {
        platform::Log::error("[CoreAssetsLoader] missing XML document data");
        return {};
    }
    auto doc = manager.getXml("data");
    return loadXMLGameData(*doc);
}

} // namespace cfg
