// fontbake: bakes bitmap fonts (AngelCode BMFont text format + one PNG page) from TrueType faces.
//
//   fontbake --recipes FILE --faces DIR --out DIR:SCALE [--out DIR:SCALE ...] [--stamp FILE]
//
// Each recipe line names a font and how to draw it:
//   NAME face=FILE.ttf size=PX fill=#RRGGBB [fill2=#RRGGBB] [outline=#RRGGBB outlineWidth=PX]
//        [shadow=PX]
// size, outlineWidth and shadow are full-size pixels; each output folder gets the font baked at
// its scale (rendered from the outlines at that size, not resampled). fill2 makes the fill a
// vertical gradient from fill (cap height) to fill2 (baseline). '#' starts a comment line.

#include "atlaspack/RectPacker.hpp"

#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <tuple>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Channels run from 0 to 1. The default is white, so a recipe without fill= draws white letters.
struct Colour {
    double r = 1, g = 1, b = 1;
};

// One line of the recipe file, in full-size pixels; bake applies the scale. gradient is set only
// by fill2=, and hasOutline only by outline=, so outlineWidth has no effect without a colour.
struct Recipe {
    std::string name;
    std::string face;
    double size = 0;
    Colour fill;
    Colour fill2;
    bool gradient = false;
    bool hasOutline = false;
    Colour outline;
    double outlineWidth = 0;
    double shadow = 0;
    // Kept so that main can name the recipe line when its face file is missing.
    int line = 0;
};

struct Output {
    fs::path dir;
    double scale = 1.0;
};

// Ends the process at once, so callers need no error path and nothing after a failed check runs.
[[noreturn]] void fail(const std::string& message) {
    std::cerr << "fontbake: " << message << "\n";
    std::exit(1);
}

// Letters for every text the game shows: ASCII, Latin-1 and Latin Extended-A, a few typographic marks.
std::vector<uint32_t> glyphSet() {
    std::vector<uint32_t> set;
    for (uint32_t c = 32; c <= 126; ++c) set.push_back(c);
    for (uint32_t c = 0xA0; c <= 0x17F; ++c) {
        // U+00AD, the soft hyphen, is left out. The set holds 95 + 223 + 9 = 327 code points; bake
        // drops those that the face lacks.
        if (c != 0xAD) set.push_back(c);
    }
    for (uint32_t c : {0x2013u, 0x2014u, 0x2018u, 0x2019u, 0x201Cu, 0x201Du, 0x2022u, 0x2026u, 0x20ACu}) {
        set.push_back(c);
    }
    return set;
}

Colour parseColour(const std::string& text, const std::string& where) {
    if (text.size() != 7 || text[0] != '#') fail(where + ": colour must be #RRGGBB, got " + text);
    // "#FF8000" becomes 1, 128/255 (about 0.5) and 0.
    const unsigned long v = std::strtoul(text.c_str() + 1, nullptr, 16);
    return {((v >> 16) & 0xFF) / 255.0, ((v >> 8) & 0xFF) / 255.0, (v & 0xFF) / 255.0};
}

std::vector<Recipe> readRecipes(const fs::path& file) {
    std::ifstream in(file);
    if (!in) fail(file.string() + ": cannot read");
    std::vector<Recipe> recipes;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        const auto first = line.find_first_not_of(" \t\r");
        // Only a '#' that is the first visible character makes a comment, so the '#' in
        // fill=#RRGGBB is unaffected. Counting the carriage return as blank above lets empty lines
        // with Windows endings be skipped too.
        if (first == std::string::npos || line[first] == '#') continue;
        std::istringstream words(line);
        Recipe r;
        r.line = number;
        words >> r.name;
        const std::string where = file.string() + ":" + std::to_string(number);
        std::string word;
        while (words >> word) {
            const auto eq = word.find('=');
            if (eq == std::string::npos) fail(where + ": expected key=value, got " + word);
            const std::string key = word.substr(0, eq), value = word.substr(eq + 1);
            if (key == "face") r.face = value;
            else if (key == "size") r.size = std::atof(value.c_str());
            else if (key == "fill") r.fill = parseColour(value, where);
            else if (key == "fill2") { r.fill2 = parseColour(value, where); r.gradient = true; }
            else if (key == "outline") { r.outline = parseColour(value, where); r.hasOutline = true; }
            else if (key == "outlineWidth") r.outlineWidth = std::atof(value.c_str());
            else if (key == "shadow") r.shadow = std::atof(value.c_str());
            else fail(where + ": unknown key " + key);
        }
        // atof gives 0 for text that is not a number, so a missing or unreadable size fails this
        // range test. The negated form also refuses NaN, for which both comparisons are false.
        if (r.face.empty() || !(r.size >= 4 && r.size <= 256)) fail(where + ": needs face= and size= (4..256)");
        if (r.outlineWidth < 0 || r.shadow < 0) fail(where + ": negative outline or shadow");
        // The name becomes the file name of the .fnt and .png, so a second font of that name would
        // overwrite the first.
        for (const Recipe& other : recipes) {
            if (other.name == r.name) fail(where + ": font " + r.name + " is listed twice");
        }
        recipes.push_back(r);
    }
    if (recipes.empty()) fail(file.string() + ": no fonts listed");
    return recipes;
}

// An 8-bit coverage mask placed relative to the pen position (left, top above the baseline).
struct Mask {
    int left = 0, top = 0, width = 0, height = 0;
    std::vector<uint8_t> pixels;
    // Outside the mask the coverage is 0, so bake can sample fill, border and shadow over one
    // common canvas although their sizes differ.
    uint8_t at(int x, int y) const {  // x, y in canvas space relative to left/top
        if (x < 0 || y < 0 || x >= width || y >= height) return 0;
        return pixels[y * width + x];
    }
};

// Consumes the glyph: the conversion frees the outline and puts a bitmap glyph in its place, which
// is freed after copying. Callers must not use the glyph afterwards. A failed conversion gives an
// empty mask, which bake treats like a space.
Mask toMask(FT_Glyph glyph) {
    Mask m;
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, 1) != 0) return m;
    auto* bg = reinterpret_cast<FT_BitmapGlyph>(glyph);
    m.left = bg->left;
    m.top = bg->top;
    m.width = static_cast<int>(bg->bitmap.width);
    m.height = static_cast<int>(bg->bitmap.rows);
    m.pixels.resize(static_cast<std::size_t>(m.width) * m.height);
    for (int y = 0; y < m.height; ++y) {
        // FreeType rows are pitch bytes apart, which can differ from the width; the copy is packed
        // without padding.
        for (int x = 0; x < m.width; ++x) m.pixels[y * m.width + x] = bg->bitmap.buffer[y * bg->bitmap.pitch + x];
    }
    FT_Done_Glyph(glyph);
    return m;
}

// A space has zero size and no pixels but keeps its advance.
struct BakedGlyph {
    uint32_t code = 0;
    int width = 0, height = 0;     // image size
    int xoffset = 0, yoffset = 0;  // from pen position / line top
    int xadvance = 0;
    std::vector<uint32_t> argb;    // premultiplied, as cairo wants it
};

// Takes straight colour and returns 0xAARRGGBB with colour already multiplied by alpha. Colour (1,
// 0.5, 0) at alpha 0.5 gives 0x80804000.
uint32_t premultiply(double r, double g, double b, double a) {
    a = std::clamp(a, 0.0, 1.0);
    auto c = [&](double v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * a * 255.0)); };
    return (static_cast<uint32_t>(std::lround(a * 255.0)) << 24) | (c(r) << 16) | (c(g) << 8) | c(b);
}

// One font at one scale, with metrics in pixels of that scale. Each kerning holds first code,
// second code and amount. Nothing here points into the FreeType face, which bake closes before
// returning.
struct Baked {
    std::vector<BakedGlyph> glyphs;
    std::vector<std::tuple<uint32_t, uint32_t, int>> kernings;
    int lineHeight = 0;
    int base = 0;
    int size = 0;
    std::string faceName;
    bool bold = false;
};

// Opens the face afresh for each scale, renders each letter as a fill mask and an optional wider
// border mask, then composites them with the shadow into one picture per glyph.
Baked bake(FT_Library library, const Recipe& r, const fs::path& faceFile, double scale) {
    FT_Face face = nullptr;
    if (FT_New_Face(library, faceFile.c_str(), 0, &face) != 0) fail(faceFile.string() + ": cannot open face");
    // Size 20 at scale 0.5 gives 10 px; size 6 gives 3, which is raised to 4.
    const int pixelSize = std::max(4, static_cast<int>(std::lround(r.size * scale)));
    FT_Set_Pixel_Sizes(face, 0, pixelSize);
    // Rounding can drop a thin outline: 1 px at scale 0.25 becomes 0, and no stroker is made. The
    // shadow still takes the outline colour then.
    const int outline = r.hasOutline ? static_cast<int>(std::lround(r.outlineWidth * scale)) : 0;
    const int shadow = static_cast<int>(std::lround(r.shadow * scale));

    Baked baked;
    baked.size = pixelSize;
    baked.faceName = std::string(face->family_name ? face->family_name : "") +
                     (face->style_name ? std::string(" ") + face->style_name : "");
    baked.bold = (face->style_flags & FT_STYLE_FLAG_BOLD) != 0;
    // FreeType metrics are in 1/64 px, so shifting by 6 leaves whole pixels.
    const int ascender = static_cast<int>(face->size->metrics.ascender >> 6);
    const int height = static_cast<int>(face->size->metrics.height >> 6);
    // The outline rises above the ascender, so the baseline moves down by its width. A line needs
    // room for the outline above and below and for the shadow: height 24, outline 2 and shadow 3
    // give 24 + 4 + 3 = 31.
    baked.base = ascender + outline;
    baked.lineHeight = height + 2 * outline + shadow;

    // Gradient runs from the cap height down to the baseline.
    double capHeight = ascender * 0.73;
    // The height of 'H' is the cap height; 0.73 of the ascender stands in when it cannot be
    // loaded.
    if (FT_Load_Char(face, 'H', FT_LOAD_DEFAULT) == 0) capHeight = face->glyph->metrics.horiBearingY / 64.0;

    FT_Stroker stroker = nullptr;
    if (outline > 0) {
        FT_Stroker_New(library, &stroker);
        // The radius is in 1/64 px too, so the border reaches outline pixels beyond the letter on
        // each side.
        FT_Stroker_Set(stroker, outline * 64, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    }

    for (uint32_t code : glyphSet()) {
        const FT_UInt index = FT_Get_Char_Index(face, code);
        // Index 0 means that the face has no such character; skipping it keeps the "missing glyph"
        // box out of the font.
        if (index == 0) continue;
        if (FT_Load_Glyph(face, index, FT_LOAD_DEFAULT) != 0) continue;
        BakedGlyph g;
        g.code = code;
        // The outline widens the step by its width once, not once per side: advance 10 with
        // outline 2 gives 12, so the outlines of neighbours may overlap.
        g.xadvance = static_cast<int>(face->glyph->advance.x >> 6) + (outline > 0 ? outline : 0);
        FT_Glyph glyph = nullptr;
        if (FT_Get_Glyph(face->glyph, &glyph) != 0) continue;
        FT_Glyph strokedGlyph = nullptr;
        if (stroker) {
            // Stroking replaces the glyph it is given, so it works on a copy and the plain letter
            // remains for the fill. The result is the letter grown outwards; the fill is painted
            // over it later.
            FT_Glyph_Copy(glyph, &strokedGlyph);
            FT_Glyph_StrokeBorder(&strokedGlyph, stroker, 0, 1);
        }
        Mask fill = toMask(glyph);
        Mask border = strokedGlyph ? toMask(strokedGlyph) : Mask{};
        if (fill.width == 0 || fill.height == 0) {  // a space
            // The glyph is still listed, as text needs its advance.
            baked.glyphs.push_back(g);
            continue;
        }
        // Canvas: union of fill, border and the shadow (border or fill moved down by `shadow`).
        const Mask& back = border.width > 0 ? border : fill;
        // left and right count from the pen, top upwards from the baseline and bottom downwards.
        // Take a fill with top 10 and height 12, a border with top 12 and height 16, and shadow 3:
        // top is 12, bottom is max(2, 4 + 3) = 7, and the canvas is 19 px high.
        int left = std::min(fill.left, back.left);
        int top = std::max(fill.top, back.top);
        int right = std::max(fill.left + fill.width, back.left + back.width);
        int bottom = std::max(fill.height - fill.top, back.height - back.top + shadow);
        g.width = right - left;
        g.height = top + bottom;
        g.xoffset = left;
        // Distance from the top of the line to the canvas: base 20 and top 12 give 8. It is
        // negative when a glyph rises above the line.
        g.yoffset = baked.base - top;
        g.argb.assign(static_cast<std::size_t>(g.width) * g.height, 0);
        for (int y = 0; y < g.height; ++y) {
            const int above = top - y;  // pixels above the baseline
            // t is 0 at cap height and 1 at the baseline: with cap height 14, a row 7 px up gets
            // 0.5. Clamping gives taller parts the pure fill colour and descenders pure fill2.
            double t = capHeight > 0 ? 1.0 - above / capHeight : 0.0;
            t = std::clamp(t, 0.0, 1.0);
            const Colour f = r.gradient ? Colour{r.fill.r + (r.fill2.r - r.fill.r) * t,
                                                 r.fill.g + (r.fill2.g - r.fill.g) * t,
                                                 r.fill.b + (r.fill2.b - r.fill.b) * t}
                                        : r.fill;
            for (int x = 0; x < g.width; ++x) {
                const int px = left + x;
                // Mask rows count down from the mask's own top, so the height above the baseline
                // is turned back into a row for each mask.
                const double fa = fill.at(px - fill.left, fill.top - above) / 255.0;
                const double ba = border.width > 0 ? border.at(px - border.left, border.top - above) / 255.0 : 0.0;
                // The shadow at this pixel is the shape found shadow pixels higher up, which moves
                // the shape down by that much.
                const double sa = shadow > 0 ? back.at(px - back.left, back.top - (above + shadow)) / 255.0 : 0.0;
                // Paint back to front: shadow (outline colour), outline, fill; "over" compositing.
                double cr = 0, cg = 0, cb = 0, ca = 0;  // premultiplied
                auto over = [&](const Colour& c, double a) {
                    cr = c.r * a + cr * (1 - a);
                    cg = c.g * a + cg * (1 - a);
                    cb = c.b * a + cb * (1 - a);
                    ca = a + ca * (1 - a);
                };
                // Without an outline colour the shadow is black.
                const Colour dark = r.hasOutline ? r.outline : Colour{0, 0, 0};
                if (sa > 0) over(dark, sa * 0.85);
                if (ba > 0) over(r.outline, ba);
                if (fa > 0) over(f, fa);
                // Pixels that nothing covers keep the 0 from assign, and the division below never
                // meets a zero alpha.
                if (ca <= 0) continue;
                // The sums are already multiplied by alpha, and premultiply multiplies again, so
                // the alpha is divided out first.
                g.argb[y * g.width + x] = premultiply(cr / ca, cg / ca, cb / ca, ca);
            }
        }
        baked.glyphs.push_back(std::move(g));
    }

    if (FT_HAS_KERNING(face)) {
        for (const BakedGlyph& a : baked.glyphs) {
            // Pairs are limited to ASCII, at most 95 x 95 = 9025 lookups instead of 327 x 327 =
            // 106929.
            if (a.code > 126) continue;
            for (const BakedGlyph& b : baked.glyphs) {
                if (b.code > 126) continue;
                FT_Vector k{};
                // Kerning comes in 1/64 px as well: -64 is stored as -1, and pairs that come to 0
                // whole pixels are left out.
                if (FT_Get_Kerning(face, FT_Get_Char_Index(face, a.code), FT_Get_Char_Index(face, b.code),
                                   FT_KERNING_DEFAULT, &k) == 0 && (k.x >> 6) != 0) {
                    baked.kernings.emplace_back(a.code, b.code, static_cast<int>(k.x >> 6));
                }
            }
        }
    }
    if (stroker) FT_Stroker_Done(stroker);
    FT_Done_Face(face);
    return baked;
}

// One page of at most 2048 px at full size, twice that at double size.
void writeFont(const Recipe& r, const Baked& baked, double scale, const fs::path& dir, std::vector<fs::path>& written) {
    std::vector<tools::PackRect> rects;
    // rects[i] belongs to glyphs[i] throughout, so neither list may be reordered or filtered
    // alone. Spaces have no size and get a 1 x 1 rectangle to keep the indices aligned.
    for (const BakedGlyph& g : baked.glyphs) rects.push_back({std::max(g.width, 1), std::max(g.height, 1)});
    std::vector<tools::PackPage> pages;
    // Scales below 1 keep the 2048 limit: 0.5 gives 2048, 1.5 gives 3072.
    const int pageSize = static_cast<int>(std::lround(2048 * std::max(1.0, scale)));
    tools::RectPacker packer(pageSize, 1);
    if (!packer.pack(rects, pages, false))
        fail(r.name + ": glyphs do not fit one " + std::to_string(pageSize) + " px page; lower the size");
    const tools::PackPage page = pages.front();

    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, page.width, page.height);
    unsigned char* data = cairo_image_surface_get_data(sheet);
    // Cairo may pad its rows, so rows are found by stride in bytes, and only then treated as
    // 32-bit pixels.
    const int stride = cairo_image_surface_get_stride(sheet);
    cairo_surface_flush(sheet);
    std::memset(data, 0, static_cast<std::size_t>(stride) * page.height);
    for (std::size_t i = 0; i < baked.glyphs.size(); ++i) {
        const BakedGlyph& g = baked.glyphs[i];
        for (int y = 0; y < g.height; ++y) {
            auto* row = reinterpret_cast<uint32_t*>(data + (rects[i].y + y) * stride) + rects[i].x;
            for (int x = 0; x < g.width; ++x) row[x] = g.argb[y * g.width + x];
        }
    }
    // Cairo must be told that its pixels were changed directly, just as the flush had to come
    // before the first write.
    cairo_surface_mark_dirty(sheet);

    fs::create_directories(dir);
    const fs::path png = dir / (r.name + ".png");
    const fs::path fnt = dir / (r.name + ".fnt");
    if (cairo_surface_write_to_png(sheet, png.c_str()) != CAIRO_STATUS_SUCCESS) fail(png.string() + ": cannot write");
    cairo_surface_destroy(sheet);

    std::ofstream f(fnt, std::ios::binary);
    const int outline = r.hasOutline ? 1 : 0;
    f << "info face=\"" << baked.faceName << "\" size=" << baked.size << " bold=" << (baked.bold ? 1 : 0)
      << " italic=0 charset=\"\" unicode=1 stretchH=100 smooth=1 aa=1 padding=0,0,0,0 spacing=1,1 outline="
      << outline << "\n";
    f << "common lineHeight=" << baked.lineHeight << " base=" << baked.base << " scaleW=" << page.width
      << " scaleH=" << page.height << " pages=1 packed=0\n";
    f << "page id=0 file=\"" << r.name << ".png\"\n";
    f << "chars count=" << baked.glyphs.size() << "\n";
    for (std::size_t i = 0; i < baked.glyphs.size(); ++i) {
        const BakedGlyph& g = baked.glyphs[i];
        const bool empty = g.width == 0;
        // A space is written at 0,0 with zero size, hiding its 1 x 1 placeholder; only its advance
        // counts.
        f << "char id=" << g.code << " x=" << (empty ? 0 : rects[i].x) << " y=" << (empty ? 0 : rects[i].y)
          << " width=" << g.width << " height=" << g.height << " xoffset=" << g.xoffset
          << " yoffset=" << (empty ? 0 : g.yoffset) << " xadvance=" << g.xadvance << " page=0 chnl=15\n";
    }
    if (!baked.kernings.empty()) {
        f << "kernings count=" << baked.kernings.size() << "\n";
        for (const auto& [a, b, amount] : baked.kernings) {
            f << "kerning first=" << a << " second=" << b << " amount=" << amount << "\n";
        }
    }
    // A stream that could not be opened also ends up here, since its failed state persists through
    // the writes.
    if (!f) fail(fnt.string() + ": cannot write");
    written.push_back(fnt);
    written.push_back(png);
}

} // namespace

int main(int argc, char** argv) {
    fs::path recipesFile, facesDir, stamp;
    std::vector<Output> outputs;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) fail("missing value after " + a);
            return argv[++i];
        };
        if (a == "--recipes") recipesFile = value();
        else if (a == "--faces") facesDir = value();
        else if (a == "--stamp") stamp = value();
        else if (a == "--out") {
            const std::string v = value();
            // The last colon separates the scale, so the folder may contain colons: "a:b:0.5" is
            // folder "a:b" at 0.5.
            const auto colon = v.rfind(':');
            if (colon == std::string::npos) fail("--out wants DIR:SCALE, got " + v);
            Output o{v.substr(0, colon), std::atof(v.substr(colon + 1).c_str())};
            // A scale that is not a number reads as 0 and is refused.
            if (!(o.scale > 0 && o.scale <= 4)) fail("bad scale in --out " + v);
            outputs.push_back(o);
        } else {
            fail("unknown option " + a);
        }
    }
    if (recipesFile.empty() || facesDir.empty() || outputs.empty()) {
        fail("usage: fontbake --recipes FILE --faces DIR --out DIR:SCALE [--out DIR:SCALE] [--stamp FILE]");
    }
    // The whole recipe file is checked before any font is drawn, so a bad line leaves the output
    // folders untouched.
    const std::vector<Recipe> recipes = readRecipes(recipesFile);
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) fail("cannot start FreeType");
    std::vector<fs::path> written;
    for (const Recipe& r : recipes) {
        const fs::path faceFile = facesDir / r.face;
        if (!fs::exists(faceFile)) {
            fail(recipesFile.string() + ":" + std::to_string(r.line) + ": face " + faceFile.string() +
                 " is missing (install fonts-dejavu-core)");
        }
        // Each font is baked again for each output, as sizes, outline and shadow round differently
        // at each scale.
        for (const Output& o : outputs) writeFont(r, bake(library, r, faceFile, o.scale), o.scale, o.dir, written);
    }
    FT_Done_FreeType(library);
    // Reached only when each font was written, since fail exits; an aborted run leaves the stamp
    // as it was.
    if (!stamp.empty()) {
        fs::create_directories(stamp.parent_path());
        std::ofstream s(stamp);
        for (const auto& w : written) s << w.string() << "\n";
    }
    return 0;
}
