#pragma once

#include "vo/LevelVO.hpp"

#include "cfg/loaders/ConfigLoader.hpp"

#include <pugixml.hpp>

#include <functional>

#include <string>
#include <vector>

namespace cfg {

// Turns the level data document into the level list.
class CoreAssetsLoader {
public:
    // One record per child element of the root, in document order. A level whose first record is
    // not the tank placement 1111, or whose location is outside 0..9, is kept but reported: a warning
    // names the level, and the text is appended to `problems` when given.
    static std::vector<vo::LevelVO> loadXMLGameData(pugi::xml_node document,
                                                    std::vector<std::string>* problems = nullptr);

    // The configuration step of start-up: game_configs into the holders, then the XP thresholds,
    // then the documents ConfigLoader keeps. `fetch` answers a document by asset name (nullptr when
    // it is missing or malformed). Answers the names of the documents that could not be had; the
    // start-up stops with a message naming them when the list is not empty.
    static std::vector<std::string> loadConfiguration(const std::function<XmlDocument(const std::string&)>& fetch);
};

} // namespace cfg
