#pragma once

#include "vo/LevelVO.hpp"

#include <pugixml.hpp>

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
};

} // namespace cfg
