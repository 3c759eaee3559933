/*
 * Turns the child elements of a container into records appended to the caller's vector. Comments
 * and text between the elements are skipped by their node type. The vector is not cleared, so
 * calls for several containers add up, and a missing attribute reads as 0 or false through
 * XmlNumber.
 */
#include "data/xml/XMLLoaderParser.hpp"

#include "data/xml/XmlNumber.hpp"

namespace data {

void XMLLoaderParser::generateGameElements(pugi::xml_node items, std::vector<vo::ElementVO>& out) {
    for (pugi::xml_node node : items.children()) {
        if (node.type() != pugi::node_element) continue;
        vo::ElementVO element(XmlNumber::int32(node.attribute("id")), XmlNumber::boolean(node.attribute("mirror")));
        element.material = XmlNumber::int32(node.attribute("material"));
        // Rotation and position keep their fraction, while material, destruction and gravity are
        // cut to integers.
        element.rot = XmlNumber::number(node.attribute("rotation"));
        element.destruction = XmlNumber::int32(node.attribute("destruction"));
        element.xPos = XmlNumber::number(node.attribute("xPos"));
        element.yPos = XmlNumber::number(node.attribute("yPos"));
        element.gravity = XmlNumber::int32(node.attribute("gravity"));
        out.push_back(element);
    }
}

void XMLLoaderParser::generateGroundCoords(pugi::xml_node ground, std::vector<vo::GroundPoint>& out) {
    for (pugi::xml_node node : ground.children()) {
        if (node.type() != pugi::node_element) continue;
        out.push_back({XmlNumber::number(node.attribute("x")), XmlNumber::number(node.attribute("y"))});
    }
}

void XMLLoaderParser::generateAmmo(pugi::xml_node ammo, std::vector<vo::AmmoVO>& out) {
    for (pugi::xml_node node : ammo.children()) {
        if (node.type() != pugi::node_element) continue;
        vo::AmmoVO record;
        // Taken before the push: with three records already in `out`, the next one gets id 3.
        // Clearing `out` between containers would restart the ids.
        record.id = static_cast<std::int32_t>(out.size());
        record.shots = XmlNumber::int32(node.attribute("shots"));
        record.supply = XmlNumber::int32(node.attribute("supply"));
        out.push_back(record);
    }
}

} // namespace data
