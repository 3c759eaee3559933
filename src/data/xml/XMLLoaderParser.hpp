#pragma once

#include "vo/LevelVO.hpp"

#include <pugixml.hpp>

#include <vector>

namespace data {

// Element parsers of the level data document. Each takes the container element (`items`, `ground`
// or `ammo`) and reads its child elements in document order.
class XMLLoaderParser final {
public:
    static void generateGameElements(pugi::xml_node items, std::vector<vo::ElementVO>& out);
    static void generateGroundCoords(pugi::xml_node ground, std::vector<vo::GroundPoint>& out);
    // The id of each record is its position in `out`, counted over every `ammo` container so far.
    static void generateAmmo(pugi::xml_node ammo, std::vector<vo::AmmoVO>& out);
};

} // namespace data
