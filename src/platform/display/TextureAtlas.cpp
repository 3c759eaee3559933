/*
 * Turns an atlas document into named sub-textures of one picture and finds numbered runs among
 * them. load() reads the XML, gets the picture's path from imagePathOf(), creates the texture and
 * passes both to fromXml(), which parses the text again and hands each entry to addRegion(). The
 * lookups then read the map that addRegion() fills, and getNames() depends on that map being
 * sorted by name.
 */
#include "platform/display/TextureAtlas.hpp"

#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace platform {

TextureAtlas::TextureAtlas(std::shared_ptr<Texture> texture) : _texture(std::move(texture)) {}

namespace {

// Returns true for a missing optional attribute and leaves `out` as it was, so the caller's
// initial value stands. `error` is written only when the result is false.
bool readNumber(const pugi::xml_node& n, const char* attr, float& out, bool required, std::string& error) {
    const pugi::xml_attribute a = n.attribute(attr);
    if (!a) {
        if (required) error = std::string("SubTexture '") + n.attribute("name").value() + "' lacks " + attr;
        return !required;
    }
    const std::string text = a.value();
    char* end = nullptr;
    out = std::strtof(text.c_str(), &end);
    // The whole text must be a number: "12px" stops at 'p' and is refused. The finite check turns
    // away "inf", "nan" and values too large for a float, such as "1e99".
    if (text.empty() || (end && *end != '\0') || !std::isfinite(out)) {
        error = std::string("SubTexture '") + n.attribute("name").value() + "' has a bad " + attr + " '" + text + "'";
        return false;
    }
    return true;
}

} // namespace

std::shared_ptr<TextureAtlas> TextureAtlas::fromXml(std::shared_ptr<Texture> texture, const std::string& xml,
                                                    std::string& error) {
    pugi::xml_document doc;
    const pugi::xml_parse_result res = doc.load_string(xml.c_str());
    if (!res) {
        error = std::string("malformed atlas XML: ") + res.description() + " at offset " + std::to_string(res.offset);
        return nullptr;
    }
    const pugi::xml_node rootNode = doc.child("TextureAtlas");
    if (!rootNode) {
        error = "atlas XML has no TextureAtlas element";
        return nullptr;
    }
    auto atlas = std::make_shared<TextureAtlas>(std::move(texture));
    // The first bad entry gives up the whole atlas, so a caller never gets one with some of its
    // regions left out.
    for (const pugi::xml_node n : rootNode.children("SubTexture")) {
        const std::string name = n.attribute("name").value();
        if (name.empty()) {
            error = "atlas XML has a SubTexture without a name";
            return nullptr;
        }
        Rectangle r;
        if (!readNumber(n, "x", r.x, true, error) || !readNumber(n, "y", r.y, true, error) ||
            !readNumber(n, "width", r.width, true, error) || !readNumber(n, "height", r.height, true, error))
            return nullptr;
        std::optional<Rectangle> frame;
        // One frame attribute makes all four required, since a partial frame could not place the
        // region.
        if (n.attribute("frameWidth") || n.attribute("frameHeight") || n.attribute("frameX") || n.attribute("frameY")) {
            Rectangle f;
            if (!readNumber(n, "frameX", f.x, true, error) || !readNumber(n, "frameY", f.y, true, error) ||
                !readNumber(n, "frameWidth", f.width, true, error) || !readNumber(n, "frameHeight", f.height, true, error))
                return nullptr;
            frame = f;
        }
        std::optional<Point> pivot;
        // Either pivot attribute is enough; the other coordinate then keeps the value a new Point
        // has.
        if (n.attribute("pivotX") || n.attribute("pivotY")) {
            Point p;
            if (!readNumber(n, "pivotX", p.x, false, error) || !readNumber(n, "pivotY", p.y, false, error)) return nullptr;
            pivot = p;
        }
        atlas->addRegion(name, r, frame, pivot);
    }
    return atlas;
}

std::string TextureAtlas::imagePathOf(const std::string& xml) {
    pugi::xml_document doc;
    if (!doc.load_string(xml.c_str())) return "";
    // pugixml gives empty handles for a missing element or attribute, and their value is "", so no
    // separate checks are needed.
    return doc.child("TextureAtlas").attribute("imagePath").value();
}

std::shared_ptr<TextureAtlas> TextureAtlas::load(const std::string& xmlPath, float scale, std::string& error) {
    std::ifstream in(xmlPath, std::ios::binary);
    if (!in) {
        error = "cannot read atlas '" + xmlPath + "'";
        return nullptr;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string xml = ss.str();
    const std::string image = imagePathOf(xml);
    if (image.empty()) {
        error = "atlas '" + xmlPath + "' is malformed or names no imagePath";
        return nullptr;
    }
    // An absolute imagePath replaces the XML file's directory here, as the path operator /
    // defines.
    const auto imagePath = (std::filesystem::path(xmlPath).parent_path() / image).string();
    auto texture = Texture::fromFile(imagePath, scale);
    if (!texture) {
        error = "cannot read atlas image '" + imagePath + "'";
        return nullptr;
    }
    auto atlas = fromXml(texture, xml, error);
    if (!atlas) error = "atlas '" + xmlPath + "': " + error;
    return atlas;
}

// Pixels become points here because fromTexture() takes points and multiplies by the same scale
// again: at scale 0.5, x 10 becomes 20 points and then pixel 10 once more. Adding a name a second
// time replaces the map entry, while holders of the earlier texture keep that one.
void TextureAtlas::addRegion(const std::string& name, const Rectangle& regionPixels,
                             std::optional<Rectangle> framePixels, std::optional<Point> pivotPixels) {
    const float s = _texture->scale();
    const Rectangle region(regionPixels.x / s, regionPixels.y / s, regionPixels.width / s, regionPixels.height / s);
    std::optional<Rectangle> frame;
    if (framePixels)
        frame = Rectangle(framePixels->x / s, framePixels->y / s, framePixels->width / s, framePixels->height / s);
    auto t = Texture::fromTexture(_texture, region, frame);
    if (pivotPixels) t->setPivot(Point(pivotPixels->x / s, pivotPixels->y / s));
    _textures[name] = std::move(t);
}

std::shared_ptr<Texture> TextureAtlas::getTexture(const std::string& name) const {
    const auto it = _textures.find(name);
    return it == _textures.end() ? nullptr : it->second;
}

// With prefix "Item1", "Item1_00" passes: the separator is skipped and "00" is all digits.
// "Item10_00" fails, because '0' is no separator and the later '_' is no digit. "Item1_" fails for
// having no digit after the separator.
bool TextureAtlas::isSequenceName(const std::string& name, const std::string& prefix) {
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return false;
    size_t i = prefix.size();
    const char sep = name[i];
    if (sep == '_' || sep == '-' || sep == '.' || sep == ' ') ++i;
    if (i >= name.size()) return false;
    for (; i < name.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(name[i]))) return false;
    return true;
}

namespace {
// Reads the digits at the end of the name, so "Run_007" gives 7. Taking at most 18 of them keeps
// std::stoull within range, where it would otherwise throw; in a longer run the first 18 count.
unsigned long long sequenceNumber(const std::string& name) {
    size_t i = name.size();
    while (i > 0 && std::isdigit(static_cast<unsigned char>(name[i - 1]))) --i;
    const std::string digits = name.substr(i, 18);
    return digits.empty() ? 0 : std::stoull(digits);
}
} // namespace

std::vector<std::string> TextureAtlas::getNames(const std::string& prefix) const {
    std::vector<std::string> names;
    // In a sorted map the names that start with the prefix lie side by side from lower_bound() on,
    // so the walk can stop at the first one that does not.
    for (auto it = _textures.lower_bound(prefix); it != _textures.end() && it->first.compare(0, prefix.size(), prefix) == 0; ++it)
        if (isSequenceName(it->first, prefix)) names.push_back(it->first);
    // Comparing numbers puts "Run_2" before "Run_10", which text order would reverse. Equal
    // numbers fall back to the text, so "Run_01" comes before "Run_1".
    std::stable_sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        const auto na = sequenceNumber(a), nb = sequenceNumber(b);
        return na != nb ? na < nb : a < b;
    });
    return names;
}

std::vector<std::shared_ptr<Texture>> TextureAtlas::getTextures(const std::string& prefix) const {
    std::vector<std::shared_ptr<Texture>> out;
    // The names come from this same map, so at() finds each of them.
    for (const auto& n : getNames(prefix)) out.push_back(_textures.at(n));
    return out;
}

// The names come in the map's text order, not by number: "Run_10" before "Run_2".
std::vector<std::string> TextureAtlas::allNames() const {
    std::vector<std::string> names;
    for (const auto& [n, t] : _textures) names.push_back(n);
    return names;
}

} // namespace platform
