/*
 * Turns one atlas XML document into a list of named pixel rectangles. Reading stops at the first
 * problem, so a caller gets either a whole index or nullopt with a message, never a partly filled
 * list. The image itself isn't opened; its name is passed on as text.
 */
#pragma once

// Reads the frame index of a packed texture atlas (<TextureAtlas imagePath=...><SubTexture .../>).
// Shared by the contact-sheet and asset-check tools.

#include <pugixml.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tools {

struct AtlasFrame {
    std::string name;
    int x = 0, y = 0, width = 0, height = 0;
    bool hasFrame = false;
    // Place of the trimmed picture in its untrimmed frame. atlaspack writes the offset negated: a
    // picture whose opaque part starts at column 10 has frameX -10.
    int frameX = 0, frameY = 0, frameWidth = 0, frameHeight = 0;
    bool hasPivot = false;
    double pivotX = 0, pivotY = 0;
};

struct AtlasIndex {
    std::filesystem::path xmlPath;
    std::string imagePath;  // as written in the document
    std::vector<AtlasFrame> frames;
};

// Returns std::nullopt and sets `error` when the file is not a well-formed atlas index.
inline std::optional<AtlasIndex> readAtlasIndex(const std::filesystem::path& xml, std::string& error) {
    pugi::xml_document doc;
    const pugi::xml_parse_result r = doc.load_file(xml.c_str());
    if (!r) {
        error = std::string(r.description()) + " at offset " + std::to_string(r.offset);
        return std::nullopt;
    }
    const pugi::xml_node root = doc.document_element();
    if (std::string(root.name()) != "TextureAtlas") {
        error = "the root element is not TextureAtlas";
        return std::nullopt;
    }
    AtlasIndex index;
    index.xmlPath = xml;
    index.imagePath = root.attribute("imagePath").as_string();
    if (index.imagePath.empty()) {
        error = "no imagePath";
        return std::nullopt;
    }
    for (pugi::xml_node n : root.children("SubTexture")) {
        AtlasFrame f;
        f.name = n.attribute("name").as_string();
        if (f.name.empty()) {
            error = "a SubTexture without a name";
            return std::nullopt;
        }
        // Presence is tested first because as_int gives 0 for a missing attribute, which would
        // look like a real 0.
        for (const char* required : {"x", "y", "width", "height"}) {
            if (!n.attribute(required)) {
                error = "SubTexture \"" + f.name + "\" lacks " + required;
                return std::nullopt;
            }
        }
        f.x = n.attribute("x").as_int();
        f.y = n.attribute("y").as_int();
        f.width = n.attribute("width").as_int();
        f.height = n.attribute("height").as_int();
        // frameWidth alone decides whether there is a frame; if it is present, any of the other
        // three that is missing reads as 0.
        if (n.attribute("frameWidth")) {
            f.hasFrame = true;
            f.frameX = n.attribute("frameX").as_int();
            f.frameY = n.attribute("frameY").as_int();
            f.frameWidth = n.attribute("frameWidth").as_int();
            f.frameHeight = n.attribute("frameHeight").as_int();
        }
        // The flag tells a pivot at 0,0 from no pivot at all.
        if (n.attribute("pivotX")) {
            f.hasPivot = true;
            f.pivotX = n.attribute("pivotX").as_double();
            f.pivotY = n.attribute("pivotY").as_double();
        }
        index.frames.push_back(f);
    }
    return index;
}

} // namespace tools
