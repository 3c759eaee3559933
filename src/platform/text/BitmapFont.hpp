#pragma once

#include "platform/text/TextFormat.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace platform {

class Texture;

// One glyph of a bitmap font: its region on the font's page and its metrics, in page pixels.
struct BitmapChar {
    uint32_t id = 0;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    float xOffset = 0;
    float yOffset = 0;
    float xAdvance = 0;
};

// A glyph placed by BitmapFont::layout: the top-left corner and size of its image in the box's
// coordinates (stage units), and the glyph it shows.
struct GlyphPlacement {
    const BitmapChar* glyph = nullptr;
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    int line = 0;
};

struct TextLayout {
    std::vector<GlyphPlacement> glyphs;
    float size = 0;         // the size used (smaller than asked when autoScale shrank it)
    float scale = 1;        // stage units per page pixel
    float textX = 0;        // bounds of the lines (advance widths, line heights) in the box
    float textY = 0;
    float textWidth = 0;
    float textHeight = 0;
    int lineCount = 0;
};

// A bitmap font in the AngelCode BMFont text format with one page. Metrics are kept in page
// pixels; `scale` (page pixels per stage unit, as the folder the font came from says) turns them
// into stage units, so a half-size page at scale 0.5 lays out exactly like the full-size one at 1.
class BitmapFont final {
public:
    // Parses .fnt text. Returns nullptr and sets `error` (with the line number) when malformed.
    static std::shared_ptr<BitmapFont> parse(std::string_view fnt, std::string& error, float scale = 1.0f);

    const std::string& face() const { return _face; }
    const std::string& pageFile() const { return _pageFile; }
    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }

    float scale() const { return _scale; }
    // Size the font was baked at, line height and baseline, in stage units.
    float size() const { return _size / _scale; }
    float lineHeight() const { return _lineHeight / _scale; }
    float baseline() const { return _base / _scale; }
    int pageWidth() const { return _pageWidth; }
    int pageHeight() const { return _pageHeight; }

    const BitmapChar* getChar(uint32_t id) const;
    // Kerning between two glyphs in page pixels (0 when none).
    float kerning(uint32_t first, uint32_t second) const;
    std::size_t charCount() const { return _chars.size(); }

    // The page picture; set by whoever loads the font (the asset manager).
    void setTexture(std::shared_ptr<Texture> texture) { _texture = std::move(texture); }
    const std::shared_ptr<Texture>& texture() const { return _texture; }

    // Places the glyphs of a UTF-8 text in a box of width x height stage units. Lines break at
    // '\n' and, with wordWrap, at spaces (a word wider than the box breaks between letters).
    // Characters the font lacks are left out (logged once per character).
    TextLayout layout(std::string_view text, float width, float height, const TextFormat& format) const;

    // Width of the widest line and the height of all lines at the given size, without a box.
    void measure(std::string_view text, const TextFormat& format, float& width, float& height) const;

    static std::vector<uint32_t> decodeUtf8(std::string_view text);

private:
    TextLayout layoutAt(const std::vector<uint32_t>& codes, float width, float height, const TextFormat& format,
                        float size, bool wrap) const;

    std::string _name;
    std::string _face;
    std::string _pageFile;
    float _scale = 1;
    float _size = 0;
    float _lineHeight = 0;
    float _base = 0;
    int _pageWidth = 0;
    int _pageHeight = 0;
    std::unordered_map<uint32_t, BitmapChar> _chars;
    std::unordered_map<uint64_t, float> _kernings;
    std::shared_ptr<Texture> _texture;
    mutable std::unordered_set<uint32_t> _reportedMissing;
};

} // namespace platform
