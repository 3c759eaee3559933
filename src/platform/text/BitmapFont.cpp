/*
 * Reads a text font description into glyph and kerning tables and turns UTF-8 text into positioned
 * glyphs. parse() splits each line into a tag and its values and fills one font, or stops at the
 * first bad line. layout() decodes the text once and calls layoutAt(), repeatedly when the text
 * must shrink; layoutAt() breaks lines with a moving pen, then measures and aligns them. Glyph
 * tables stay in page pixels, and layoutAt() scales them to stage units. The placements it returns
 * point into the font's own table, so the font must outlive them.
 */
#include "platform/text/BitmapFont.hpp"

#include "platform/core/Log.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace platform {

namespace {

// One "tag key=value key="quoted value" ..." line of a .fnt file.
struct FntLine {
    std::string tag;
    std::vector<std::pair<std::string, std::string>> values;

    // With a repeated key the first value wins. The pointer is good until the FntLine is filled
    // again.
    const std::string* find(std::string_view key) const {
        for (const auto& [k, v] : values) {
            if (k == key) return &v;
        }
        return nullptr;
    }
};

// Cuts "char id=65 x=10" into the tag char and the pairs id/65 and x/10. Quoted values may hold
// spaces, and a quote inside one cannot be escaped. False means a key without '=' or a quote left
// open.
bool splitLine(std::string_view line, FntLine& out) {
    std::size_t i = 0;
    auto skipSpace = [&] {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    };
    skipSpace();
    const std::size_t tagStart = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
    out.tag = std::string(line.substr(tagStart, i - tagStart));
    out.values.clear();
    while (true) {
        skipSpace();
        if (i >= line.size()) return true;
        const std::size_t keyStart = i;
        while (i < line.size() && line[i] != '=' && line[i] != ' ' && line[i] != '\t') ++i;
        if (i >= line.size() || line[i] != '=') return false;
        std::string key(line.substr(keyStart, i - keyStart));
        ++i;  // '='
        std::string value;
        if (i < line.size() && line[i] == '"') {
            const std::size_t close = line.find('"', i + 1);
            if (close == std::string_view::npos) return false;
            value = std::string(line.substr(i + 1, close - i - 1));
            i = close + 1;
        } else {
            const std::size_t start = i;
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
            value = std::string(line.substr(start, i - start));
        }
        out.values.emplace_back(std::move(key), std::move(value));
    }
}

// Accepts a number only if it fills the whole text: "12" passes, while "12px", "" and "nan" fail.
// out is left alone on failure.
bool toNumber(const std::string& text, float& out) {
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    double v = 0;
    auto [ptr, ec] = std::from_chars(begin, end, v);
    if (ec != std::errc() || ptr != end || !std::isfinite(v)) return false;
    out = static_cast<float>(v);
    return true;
}

bool isSpace(uint32_t c) { return c == ' ' || c == '\t' || c == 0xA0; }

} // namespace

std::vector<uint32_t> BitmapFont::decodeUtf8(std::string_view text) {
    std::vector<uint32_t> codes;
    codes.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto b = static_cast<unsigned char>(text[i]);
        // Stays U+FFFD for a byte that starts no sequence, for a truncated sequence and for a
        // wrong continuation byte. In those cases one byte is skipped and decoding resumes at the
        // next.
        uint32_t code = 0xFFFD;
        std::size_t length = 1;
        if (b < 0x80) {
            code = b;
        } else if ((b >> 5) == 0x6) {
            length = 2;
        } else if ((b >> 4) == 0xE) {
            length = 3;
        } else if ((b >> 3) == 0x1E) {
            length = 4;
        }
        if (length > 1) {
            if (i + length > text.size()) {
                length = 1;
            } else {
                // The mask keeps the lead byte's payload bits. For E2 82 AC, length is 3 and the
                // mask 0x0F: v goes 0x2, 0x82, 0x20AC.
                uint32_t v = b & (0xFF >> (length + 1));
                bool ok = true;
                for (std::size_t k = 1; k < length; ++k) {
                    const auto c = static_cast<unsigned char>(text[i + k]);
                    if ((c >> 6) != 0x2) { ok = false; break; }
                    v = (v << 6) | (c & 0x3F);
                }
                if (ok) code = v;
                else length = 1;
            }
        }
        codes.push_back(code);
        i += length;
    }
    return codes;
}

std::shared_ptr<BitmapFont> BitmapFont::parse(std::string_view fnt, std::string& error, float scale) {
    auto font = std::make_shared<BitmapFont>();
    font->_scale = scale > 0 ? scale : 1.0f;
    bool haveCommon = false, havePage = false;
    int lineNumber = 0;
    std::size_t pos = 0;
    FntLine line;
    auto fail = [&](const std::string& why) {
        error = "line " + std::to_string(lineNumber) + ": " + why;
        return std::shared_ptr<BitmapFont>();
    };
    while (pos < fnt.size()) {
        std::size_t end = fnt.find('\n', pos);
        if (end == std::string_view::npos) end = fnt.size();
        std::string_view text = fnt.substr(pos, end - pos);
        pos = end + 1;
        ++lineNumber;
        if (text.find_first_not_of(" \t\r") == std::string_view::npos) continue;
        if (!splitLine(text, line)) return fail("cannot read \"" + std::string(text) + "\"");

        // An absent optional key counts as success and keeps the default in out; a present but
        // unreadable one fails even when optional.
        auto number = [&](std::string_view key, float& out, bool required) -> bool {
            const std::string* v = line.find(key);
            if (!v) return !required;
            return toNumber(*v, out);
        };
        if (line.tag == "info") {
            if (const std::string* face = line.find("face")) font->_face = *face;
            float size = 0;
            if (!number("size", size, true)) return fail("info needs a numeric size");
            // The sign is dropped, so size=-32 is stored as 32.
            font->_size = std::fabs(size);
        } else if (line.tag == "common") {
            float pages = 1, w = 0, h = 0;
            if (!number("lineHeight", font->_lineHeight, true) || !number("base", font->_base, true)) {
                return fail("common needs lineHeight and base");
            }
            if (!number("pages", pages, false) || pages != 1) return fail("only fonts with one page are supported");
            if (!number("scaleW", w, false) || !number("scaleH", h, false) || w < 0 || h < 0 || w > 65536 || h > 65536) {
                return fail("bad page size");
            }
            font->_pageWidth = static_cast<int>(w);
            font->_pageHeight = static_cast<int>(h);
            haveCommon = true;
        } else if (line.tag == "page") {
            float id = 0;
            const std::string* file = line.find("file");
            if (!number("id", id, true) || id != 0 || !file || file->empty()) return fail("page needs id=0 and a file");
            font->_pageFile = *file;
            havePage = true;
        } else if (line.tag == "char") {
            float id = 0, x = 0, y = 0, w = 0, h = 0, page = 0;
            BitmapChar c;
            if (!number("id", id, true) || !number("x", x, true) || !number("y", y, true) ||
                !number("width", w, true) || !number("height", h, true) ||
                !number("xoffset", c.xOffset, true) || !number("yoffset", c.yOffset, true) ||
                !number("xadvance", c.xAdvance, true) || !number("page", page, false)) {
                return fail("char needs numeric id, x, y, width, height, xoffset, yoffset and xadvance");
            }
            const float LIMIT = 65536;
            // toNumber() has ruled out NaN, and these limits keep the casts to int and the sums
            // below far from overflow. Ids up to 0x10FFFF are exact in a float.
            if (id < 0 || id > 0x10FFFF || w < 0 || h < 0 || x < 0 || y < 0 || x > LIMIT || y > LIMIT || w > LIMIT ||
                h > LIMIT || page != 0) {
                return fail("char with a bad id, region or page");
            }
            c.id = static_cast<uint32_t>(id);
            c.x = static_cast<int>(x);
            c.y = static_cast<int>(y);
            c.width = static_cast<int>(w);
            c.height = static_cast<int>(h);
            // Without scaleW and scaleH the page size stays 0, meaning unknown, and the region is
            // not compared with it.
            if (font->_pageWidth > 0 && font->_pageHeight > 0 &&
                (c.x + c.width > font->_pageWidth || c.y + c.height > font->_pageHeight)) {
                return fail("char " + std::to_string(c.id) + " lies outside the page");
            }
            // A repeated id replaces the earlier glyph.
            font->_chars[c.id] = c;
        } else if (line.tag == "kerning") {
            float first = 0, second = 0, amount = 0;
            if (!number("first", first, true) || !number("second", second, true) || !number("amount", amount, true)) {
                return fail("kerning needs first, second and amount");
            }
            if (first < 0 || first > 0x10FFFF || second < 0 || second > 0x10FFFF) return fail("kerning of a bad character");
            // The pair is packed into one key, first in the upper 32 bits: 65 and 86 give
            // 0x4100000056. kerning() builds the same key.
            font->_kernings[(static_cast<uint64_t>(first) << 32) | static_cast<uint32_t>(second)] = amount;
        } else if (line.tag == "chars" || line.tag == "kernings") {
            // counts only
        } else {
            return fail("unknown line \"" + line.tag + "\"");
        }
    }
    if (!haveCommon) return fail("no common line");
    if (!havePage) return fail("no page line");
    if (font->_chars.empty()) return fail("no characters");
    // A missing info line or a size of 0 falls back to the line height. layoutAt() divides by
    // _size, so it must end up positive.
    if (font->_size <= 0) font->_size = font->_lineHeight;
    if (font->_size <= 0 || font->_lineHeight <= 0) return fail("size and line height must be positive");
    return font;
}

const BitmapChar* BitmapFont::getChar(uint32_t id) const {
    auto it = _chars.find(id);
    return it == _chars.end() ? nullptr : &it->second;
}

float BitmapFont::kerning(uint32_t first, uint32_t second) const {
    auto it = _kernings.find((static_cast<uint64_t>(first) << 32) | second);
    return it == _kernings.end() ? 0.0f : it->second;
}

// Works in two passes. The first breaks lines and places glyphs with x relative to the line start
// and y relative to the line top; the second, once widths and total height are known, shifts them
// for alignment and line position. A width or height that is not positive and finite means no box
// in that direction.
TextLayout BitmapFont::layoutAt(const std::vector<uint32_t>& codes, float width, float height,
                                const TextFormat& format, float size, bool wrap) const {
    struct Placed {
        GlyphPlacement p;
        float penStart;  // pen position before the glyph (after kerning)
        float penEnd;    // pen position after its advance
        bool space;
    };
    // A font with _size 32 laid out at size 16 gets k = 0.5, so an advance of 20 page pixels moves
    // the pen by 10.
    const float k = size / _size;  // stage units per page pixel at this size
    const float lineStep = _lineHeight * k + format.leading;
    const float eps = 0.001f;

    // There is at least one line, even for empty text, so lines.back() and lines.size() - 1 below
    // are valid.
    std::vector<std::vector<Placed>> lines(1);
    float x = 0;
    uint32_t previous = 0;
    for (uint32_t code : codes) {
        if (code == '\r') continue;
        if (code == '\n') {
            lines.emplace_back();
            x = 0;
            previous = 0;
            continue;
        }
        const BitmapChar* c = getChar(code);
        if (!c && code == 0xA0) c = getChar(' ');
        if (!c) {
            if (_reportedMissing.insert(code).second) {
                Log::warn("BitmapFont \"" + _name + "\": no glyph for character " + std::to_string(code));
            }
            // previous is left as it was, so the glyphs on either side of a missing one are kerned
            // as neighbours.
            continue;
        }
        const bool space = isSpace(code);
        std::vector<Placed>* line = &lines.back();
        float kern = (format.kerning && previous) ? kerning(previous, code) * k : 0.0f;
        // A space never causes a break and may run past the width. A line must hold a glyph before
        // it can break, so a glyph wider than the box still gets placed.
        if (wrap && !space && !line->empty() && x + kern + c->xAdvance * k > width + eps) {
            // Break after the last space of the line, or before this glyph when the word fills it.
            std::size_t lastSpace = line->size();
            // Say advances are 10 and width is 45, without kerning or letter spacing. In "ab cd"
            // the d would end at 50, so the break goes after the space at index 2: c moves from 30
            // to 0 and d follows at 10.
            for (std::size_t i = line->size(); i-- > 0;) {
                if ((*line)[i].space) { lastSpace = i; break; }
            }
            std::vector<Placed> moved;
            if (lastSpace < line->size()) {
                moved.assign(line->begin() + static_cast<std::ptrdiff_t>(lastSpace) + 1, line->end());
                line->erase(line->begin() + static_cast<std::ptrdiff_t>(lastSpace) + 1, line->end());
            }
            const int nextLine = static_cast<int>(lines.size());
            lines.emplace_back();
            // emplace_back() may have reallocated lines, so the pointer is taken again.
            line = &lines.back();
            x = 0;
            if (!moved.empty()) {
                // penStart includes the kerning against the space left behind, so subtracting it
                // puts the first moved glyph's pen at 0.
                const float shift = moved.front().penStart;
                for (Placed& m : moved) {
                    m.p.x -= shift;
                    m.penStart -= shift;
                    m.penEnd -= shift;
                    m.p.line = nextLine;
                }
                x = moved.back().penEnd;
                *line = std::move(moved);
            }
            // If no glyph moved along, this one opens the line and loses its kerning; otherwise
            // its left neighbour came too and the kerning stands.
            kern = (format.kerning && !line->empty()) ? kerning(previous, code) * k : 0.0f;
        }
        Placed placed;
        placed.penStart = x + kern;
        placed.p.glyph = c;
        placed.p.x = placed.penStart + c->xOffset * k;
        placed.p.width = c->width * k;
        placed.p.height = c->height * k;
        placed.p.y = c->yOffset * k;  // line top added below
        placed.p.line = static_cast<int>(lines.size()) - 1;
        // Letter spacing is in stage units and is not scaled by k.
        placed.penEnd = placed.penStart + c->xAdvance * k + format.letterSpacing;
        placed.space = space;
        x = placed.penEnd;
        line->push_back(placed);
        previous = code;
    }

    TextLayout out;
    out.size = size;
    out.scale = k;
    out.lineCount = static_cast<int>(lines.size());
    std::vector<float> widths;
    float widest = 0;
    for (const auto& line : lines) {
        float w = 0;
        // Measures to the last glyph that is not a space and drops the letter spacing after it.
        // With advances of 10 and spacing 2, "ab " gives 24 - 2 = 22.
        for (std::size_t i = line.size(); i-- > 0;) {
            if (!line[i].space) { w = line[i].penEnd - format.letterSpacing; break; }
        }
        widths.push_back(w);
        widest = std::max(widest, w);
    }
    const float totalHeight = lines.size() * _lineHeight * k + (lines.size() - 1) * format.leading;
    const float boxWidth = width > 0 && std::isfinite(width) ? width : widest;
    const float boxHeight = height > 0 && std::isfinite(height) ? height : totalHeight;
    float top = 0;
    if (format.vAlign == VAlign::Center) top = (boxHeight - totalHeight) / 2;
    else if (format.vAlign == VAlign::Bottom) top = boxHeight - totalHeight;
    float left = boxWidth;
    for (std::size_t l = 0; l < lines.size(); ++l) {
        float dx = 0;
        if (format.hAlign == HAlign::Center) dx = (boxWidth - widths[l]) / 2;
        else if (format.hAlign == HAlign::Right) dx = boxWidth - widths[l];
        // Empty lines have no edge of their own and must not pull the text bounds.
        if (widths[l] > 0 || lines.size() == 1) left = std::min(left, dx);
        const float lineTop = top + l * lineStep;
        for (const Placed& p : lines[l]) {
            if (p.p.width <= 0 || p.p.height <= 0) continue;  // spaces draw nothing
            GlyphPlacement g = p.p;
            g.x += dx;
            g.y += lineTop;
            out.glyphs.push_back(g);
        }
    }
    out.textX = widest > 0 ? left : 0;
    out.textY = top;
    out.textWidth = widest;
    out.textHeight = totalHeight;
    return out;
}

TextLayout BitmapFont::layout(std::string_view text, float width, float height, const TextFormat& format) const {
    const std::vector<uint32_t> codes = decodeUtf8(text);
    const bool wrap = format.wordWrap && width > 0 && std::isfinite(width);
    float size = format.size > 0 ? format.size : this->size();
    TextLayout result = layoutAt(codes, width, height, format, size, wrap);
    if (format.autoScale && width > 0 && height > 0) {
        const float eps = 0.001f;
        // Wraps afresh at each size, since smaller text may need fewer lines. With a line height
        // of 1.2 times the size and a box 25 high, one line at 24 shrinks past 21 (25.2) and
        // settles at 20 (24). At size 1 or below the loop ends whether or not the text fits.
        while (size > 1 && (result.textWidth > width + eps || result.textHeight > height + eps)) {
            size -= 1;
            result = layoutAt(codes, width, height, format, size, wrap);
        }
    }
    return result;
}

void BitmapFont::measure(std::string_view text, const TextFormat& format, float& width, float& height) const {
    const TextLayout l = layoutAt(decodeUtf8(text), 0, 0, format, format.size > 0 ? format.size : this->size(), false);
    width = l.textWidth;
    height = l.textHeight;
}

} // namespace platform
