#pragma once

#include <pugixml.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace cfg {

using XmlDocument = std::shared_ptr<const pugi::xml_document>;

// The XML documents that are read after start-up, held for the whole run: the part-set lists, the
// backdrop layers, the XP thresholds, the unlock table, the sound rows and the share texts.
class ConfigLoader final {
public:
    static inline XmlDocument hullXML, towerXML, cannonXML, stickerXML, headXML, silencerXML, hoodXML,
        bumperXML, wheelXML, spoilerXML, exhaustXML, tracksXML;
    static inline XmlDocument layersXML;
    static inline XmlDocument xpXML;
    static inline XmlDocument unlocks;
    static inline XmlDocument sounds;
    static inline XmlDocument facebookTexts;

    // Takes every document above from `fetch` (asset name without extension, nullptr when absent).
    // Answers the names that could not be had, in the order asked; those fields stay empty.
    static std::vector<std::string> receive(const std::function<XmlDocument(const std::string&)>& fetch);

    // Reads <directory>/<name>.xml; nullptr, with the reason in `error`, when it is missing or
    // malformed.
    static XmlDocument readDocument(const std::string& directory, const std::string& name,
                                    std::string* error = nullptr);

    // The set names of one part-set list, in document order; empty without a document.
    static std::vector<std::string> getTowers();
    static std::vector<std::string> getHulls();
    static std::vector<std::string> getCannons();
    static std::vector<std::string> getWheels();
    static std::vector<std::string> getTracks();
    static std::vector<std::string> getBumpers();
    static std::vector<std::string> getExhausts();
    static std::vector<std::string> getHeads();
    static std::vector<std::string> getHoods();
    static std::vector<std::string> getSilencers();
    static std::vector<std::string> getSpoilers();
    static std::vector<std::string> getStickers();

    // The texts of the root's `part` elements, in document order.
    static std::vector<std::string> getArrayOfStringsOutOfXml(const pugi::xml_node& document);

    static void reset();
};

} // namespace cfg
