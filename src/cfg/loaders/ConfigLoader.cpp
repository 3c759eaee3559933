/*
 * Fills a set of static document fields through a caller's fetch function and reads the part-set
 * names back out of them on request. The getters parse anew on each call and keep no result, so
 * they follow whatever receive() or reset() last left in the fields. Before receive() has run they
 * answer empty lists.
 */
#include "cfg/loaders/ConfigLoader.hpp"

#include "data/xml/XmlNumber.hpp"
#include "platform/core/ResetRegistry.hpp"

namespace cfg {

namespace {

// The null test lets the getters below run without a loaded document.
std::vector<std::string> setsOf(const XmlDocument& document) {
    return document ? ConfigLoader::getArrayOfStringsOutOfXml(*document) : std::vector<std::string>();
}

} // namespace

std::vector<std::string> ConfigLoader::receive(const std::function<XmlDocument(const std::string&)>& fetch) {
    // Pairs each asset name with the address of the field it fills, for example "xp_config" with
    // xpXML. The row order is also the order of the names in the returned list.
    const std::pair<const char*, XmlDocument*> wanted[] = {
        {"hulls", &hullXML},         {"towers", &towerXML},       {"cannons", &cannonXML},
        {"stickers", &stickerXML},   {"heads", &headXML},         {"silencers", &silencerXML},
        {"hoods", &hoodXML},         {"bumpers", &bumperXML},     {"wheels", &wheelXML},
        {"spoilers", &spoilerXML},   {"exhausts", &exhaustXML},   {"tracks", &tracksXML},
        {"layers", &layersXML},      {"xp_config", &xpXML},       {"unlocks", &unlocks},
        {"sounds", &sounds},         {"facebook_texts", &facebookTexts},
    };
    std::vector<std::string> missing;
    for (const auto& [name, field] : wanted) {
        *field = fetch(name);
        // The field has already been overwritten at this point, so a failed fetch on a second run
        // clears the old document instead of leaving it in use.
        if (!*field) missing.emplace_back(name);
    }
    return missing;
}

XmlDocument ConfigLoader::readDocument(const std::string& directory, const std::string& name,
                                       std::string* error) {
    auto document = std::make_shared<pugi::xml_document>();
    const std::string path = directory + "/" + name + ".xml";
    // The result is false both for a file that cannot be opened and for malformed XML; a partly
    // parsed document is dropped with the local pointer.
    pugi::xml_parse_result result = document->load_file(path.c_str());
    if (!result) {
        if (error) *error = path + ": " + result.description();
        return nullptr;
    }
    return document;
}

std::vector<std::string> ConfigLoader::getTowers() { return setsOf(towerXML); }
std::vector<std::string> ConfigLoader::getHulls() { return setsOf(hullXML); }
std::vector<std::string> ConfigLoader::getCannons() { return setsOf(cannonXML); }
std::vector<std::string> ConfigLoader::getWheels() { return setsOf(wheelXML); }
std::vector<std::string> ConfigLoader::getTracks() { return setsOf(tracksXML); }
std::vector<std::string> ConfigLoader::getBumpers() { return setsOf(bumperXML); }
std::vector<std::string> ConfigLoader::getExhausts() { return setsOf(exhaustXML); }
std::vector<std::string> ConfigLoader::getHeads() { return setsOf(headXML); }
std::vector<std::string> ConfigLoader::getHoods() { return setsOf(hoodXML); }
std::vector<std::string> ConfigLoader::getSilencers() { return setsOf(silencerXML); }
std::vector<std::string> ConfigLoader::getSpoilers() { return setsOf(spoilerXML); }
std::vector<std::string> ConfigLoader::getStickers() { return setsOf(stickerXML); }

std::vector<std::string> ConfigLoader::getArrayOfStringsOutOfXml(const pugi::xml_node& document) {
    std::vector<std::string> names;
    // Looks at direct children only. A part without text adds an empty string, and duplicates are
    // kept.
    for (pugi::xml_node part : data::XmlNumber::root(document).children("part")) names.emplace_back(part.text().get());
    return names;
}

void ConfigLoader::reset() {
    // This list is separate from the table in receive(), so a new field belongs in both. Only the
    // reference held here is dropped; a caller with its own pointer keeps its document.
    for (XmlDocument* field : {&hullXML, &towerXML, &cannonXML, &stickerXML, &headXML, &silencerXML, &hoodXML,
                               &bumperXML, &wheelXML, &spoilerXML, &exhaustXML, &tracksXML, &layersXML, &xpXML,
                               &unlocks, &sounds, &facebookTexts})
        field->reset();
}

namespace {
// Registers during static initialisation, so no start-up code has to add this reset by hand.
const platform::ResetRegistry::Entry registered("ConfigLoader", platform::ResetRegistry::GAME, [] {
    ConfigLoader::reset();
});
} // namespace

} // namespace cfg
