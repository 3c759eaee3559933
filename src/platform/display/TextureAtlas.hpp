#pragma once

#include "platform/display/Texture.hpp"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// Named regions of one texture, described by an XML document:
//   <TextureAtlas imagePath="X.png">
//     <SubTexture name="Item1_00" x="0" y="0" width="20" height="20"
//                 [frameX="-2" frameY="-1" frameWidth="24" frameHeight="22"] [pivotX="12" pivotY="11"]/>
//   </TextureAtlas>
// Numbers are pixels of the atlas image; the texture's scale factor turns them into points.
class TextureAtlas final {
public:
    explicit TextureAtlas(std::shared_ptr<Texture> texture);

    // Parses the XML; nullptr and a message in `error` when it is malformed.
    static std::shared_ptr<TextureAtlas> fromXml(std::shared_ptr<Texture> texture, const std::string& xml,
                                                 std::string& error);
    // Reads the XML file and the image its imagePath names (relative to the XML file).
    static std::shared_ptr<TextureAtlas> load(const std::string& xmlPath, float scale, std::string& error);
    // The imagePath attribute of an atlas document ("" when missing or malformed).
    static std::string imagePathOf(const std::string& xml);

    const std::shared_ptr<Texture>& texture() const { return _texture; }

    // Region in atlas pixels; frame (pixels, optional) and pivot (pixels, optional) as in the XML.
    void addRegion(const std::string& name, const Rectangle& regionPixels,
                   std::optional<Rectangle> framePixels = std::nullopt, std::optional<Point> pivotPixels = std::nullopt);
    bool hasTexture(const std::string& name) const { return _textures.count(name) != 0; }
    // nullptr when the atlas has no such frame.
    std::shared_ptr<Texture> getTexture(const std::string& name) const;
    // The frames named prefix + digits, or prefix + one separator ('_', '-', '.', ' ') + digits, in
    // the order of their numbers: "Item1" gives Item1_00, Item1_01, ... but never Item10_00.
    std::vector<std::shared_ptr<Texture>> getTextures(const std::string& prefix) const;
    std::vector<std::string> getNames(const std::string& prefix) const;
    std::vector<std::string> allNames() const;

    // Whether name is prefix followed by an optional separator and at least one digit.
    static bool isSequenceName(const std::string& name, const std::string& prefix);

private:
    std::shared_ptr<Texture> _texture;
    std::map<std::string, std::shared_ptr<Texture>> _textures;
};

} // namespace platform
