/*
 * Checks how a bitmap font description is parsed, measured, wrapped, aligned and scaled, mostly
 * against a five-character font held in a string, so that expected widths and positions can be
 * worked out by hand. Several tests run a table of cases through one font and print the failing
 * input with the result. The last test instead reads the fonts baked by the build from disk, so it
 * needs those assets in place.
 */
#include "platform/text/BitmapFont.hpp"

#include "platform/core/Log.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace platform;

namespace {

// A tiny font: size 10, lines of 12, 'A' and 'B' advance 10, 'i' 4, space 5; kerning A->B is -2.
const char* TINY_FONT = R"(info face="Tiny" size=10 bold=0 italic=0
common lineHeight=12 base=10 scaleW=64 scaleH=64 pages=1 packed=0
page id=0 file="Tiny.png"
chars count=5
char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=5 page=0 chnl=15
char id=65 x=0 y=0 width=8 height=9 xoffset=1 yoffset=2 xadvance=10 page=0 chnl=15
char id=66 x=10 y=0 width=8 height=9 xoffset=1 yoffset=2 xadvance=10 page=0 chnl=15
char id=105 x=20 y=0 width=2 height=9 xoffset=1 yoffset=2 xadvance=4 page=0 chnl=15
char id=233 x=30 y=0 width=8 height=11 xoffset=1 yoffset=0 xadvance=10 page=0 chnl=15
kernings count=1
kerning first=65 second=66 amount=-2
)";

// The scale divides the numbers in the description, so 0.5 gives a size of 10 / 0.5 = 20 and a
// line height of 24. The name set here is the one the missing-glyph test searches the log for.
std::shared_ptr<BitmapFont> tinyFont(float scale = 1.0f) {
    std::string error;
    auto font = BitmapFont::parse(TINY_FONT, error, scale);
    EXPECT_TRUE(font) << error;
    font->setName("Tiny");
    return font;
}

// Fields not set here keep the defaults of TextFormat; the wrapping test relies on word wrap being
// on among them.
TextFormat format(float size, HAlign h = HAlign::Left, VAlign v = VAlign::Top) {
    TextFormat f;
    f.size = size;
    f.hAlign = h;
    f.vAlign = v;
    return f;
}

// A file that cannot be opened gives an empty string rather than an error, so the caller learns of
// it only through parse.
std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

} // namespace

TEST(BitmapFont, MalformedDescriptionsNameTheLine) {
    struct Case {
        const char* text;
        const char* expected;
    } cases[] = {
        {"info size=10\npage id=0 file=\"a.png\"\nchar id=65 x=0 y=0 width=1 height=1 xoffset=0 yoffset=0 xadvance=1\n",
         "no common line"},
        {"common lineHeight=12 base=x pages=1\n", "line 1"},
        {"common lineHeight=12 base=10 pages=2\n", "one page"},
        {"common lineHeight=12 base=10 scaleW=8 scaleH=8 pages=1\npage id=0 file=\"a.png\"\n"
         "char id=65 x=4 y=0 width=8 height=1 xoffset=0 yoffset=0 xadvance=1\n",
         "line 3: char 65 lies outside the page"},
        {"common lineHeight=12 base=10 pages=1\nbogus a=1\n", "line 2: unknown line"},
        {"common lineHeight=12 base=10 pages=1\npage id=0 file=\"a.png\n", "line 2"},
        {"common lineHeight=12 base=10 pages=1\npage id=0 file=\"a.png\"\n", "no characters"},
        {"common lineHeight=12 base=10 pages=1\nchar id=99999999999 x=0 y=0 width=1 height=1 xoffset=0 yoffset=0 xadvance=1\n",
         "line 2: char with a bad id"},
        {"common lineHeight=12 base=10 pages=1\nchar id=65 x=0 y=-1 width=1 height=1 xoffset=0 yoffset=0 xadvance=1\n",
         "line 2: char with a bad id, region"},
        {"common lineHeight=12 base=10 pages=1\nkerning first=-1 second=65 amount=1\n", "line 2: kerning of a bad"},
        {"common lineHeight=12 base=10 scaleW=1e12 pages=1\n", "line 1: bad page size"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(BitmapFont::parse(c.text, error)) << c.text;
        EXPECT_NE(error.find(c.expected), std::string::npos) << "error was: " << error;
    }
}

// Widths are sums of advances: "AB" is 10 + 10 - 2 = 18 with kerning, and twice that at size 20.
// "AiA" is 10 + 4 + 10 plus two gaps of 1, giving 26. Height is 12 per line at size 10, and empty
// text still counts as one line.
TEST(BitmapFont, MeasuresWithKerningSizeAndSpacing) {
    auto font = tinyFont();
    struct Case {
        const char* text;
        float size;
        bool kerning;
        float letterSpacing;
        float width;
        float height;
    } cases[] = {
        {"AB", 10, true, 0, 18, 12},
        {"AB", 10, false, 0, 20, 12},
        {"AB", 20, true, 0, 36, 24},
        {"A B", 10, true, 0, 25, 12},
        {"A  ", 10, true, 0, 10, 12},           // trailing spaces do not count
        {"AAA\nA", 10, true, 0, 30, 24},
        {"A\n\nA", 10, true, 0, 10, 36},        // an empty line keeps its height
        {"AiA", 10, true, 1, 26, 12},           // spacing between letters, not after the last
        {"A\xC3\xA9", 10, true, 0, 20, 12},     // UTF-8 e acute
        {"", 10, true, 0, 0, 12},
    };
    for (const Case& c : cases) {
        TextFormat f = format(c.size);
        f.kerning = c.kerning;
        f.letterSpacing = c.letterSpacing;
        // No case expects a negative result, so a value that measure leaves unwritten fails the
        // comparison.
        float w = -1, h = -1;
        font->measure(c.text, f, w, h);
        EXPECT_FLOAT_EQ(w, c.width) << '"' << c.text << "\" at " << c.size;
        EXPECT_FLOAT_EQ(h, c.height) << '"' << c.text << "\" at " << c.size;
    }
}

// At size 10 "AA" is 20 wide and a space 5, so "AA AA" needs 45: a box of 45 holds it and one of
// 44 puts each word on its own line. The expected textWidth is that of the widest line, without
// the spaces left at a line's end.
TEST(BitmapFont, WrapsAtSpacesAndInsideLongWords) {
    auto font = tinyFont();
    struct Case {
        const char* text;
        float width;
        int lines;
        float textWidth;
    } cases[] = {
        {"AA AA AA", 200, 1, 70},
        {"AA AA AA", 50, 2, 45},   // "AA AA" / "AA"
        {"AA AA AA", 45, 2, 45},   // exactly fits
        {"AA AA AA", 44, 3, 20},
        {"AAAAAA", 25, 3, 20},     // no space: breaks between letters
        {"AA\nAA AA", 50, 2, 45},
        {"AA    AA", 30, 2, 20},   // the run of spaces stays at the end of the first line
    };
    for (const Case& c : cases) {
        TextLayout l = font->layout(c.text, c.width, 100, format(10));
        EXPECT_EQ(l.lineCount, c.lines) << c.text << " in " << c.width;
        EXPECT_FLOAT_EQ(l.textWidth, c.textWidth) << c.text << " in " << c.width;
        for (const GlyphPlacement& g : l.glyphs) {
            EXPECT_LE(g.x + g.width, c.width + 0.01f) << c.text << " in " << c.width;
            // Glyph y is the yoffset of 2 plus 12 for each line above it, with lines numbered from
            // 0.
            EXPECT_FLOAT_EQ(g.y, 2.0f + 12.0f * g.line);
        }
    }
    // Without word wrap a long line stays one line.
    TextFormat noWrap = format(10);
    noWrap.wordWrap = false;
    EXPECT_EQ(font->layout("AA AA AA", 20, 100, noWrap).lineCount, 1);
}

// "A" takes 10 by 12 in a box of 100 by 50, and its image sits 1 right and 2 down from that cell.
// Centred, x is (100 - 10) / 2 + 1 = 46 and y is (50 - 12) / 2 + 2 = 21.
TEST(BitmapFont, AlignsInsideTheBox) {
    auto font = tinyFont();
    struct Case {
        HAlign h;
        VAlign v;
        float x;
        float y;
    } cases[] = {
        {HAlign::Left, VAlign::Top, 1, 2},
        {HAlign::Center, VAlign::Top, 46, 2},
        {HAlign::Right, VAlign::Top, 91, 2},
        {HAlign::Left, VAlign::Center, 1, 21},
        {HAlign::Right, VAlign::Bottom, 91, 40},
    };
    for (const Case& c : cases) {
        TextLayout l = font->layout("A", 100, 50, format(10, c.h, c.v));
        ASSERT_EQ(l.glyphs.size(), 1u);
        EXPECT_FLOAT_EQ(l.glyphs[0].x, c.x);
        EXPECT_FLOAT_EQ(l.glyphs[0].y, c.y);
    }
    // Each line of a centred paragraph is centred on its own.
    TextLayout l = font->layout("AAA\nA", 100, 50, format(10, HAlign::Center, VAlign::Top));
    // The newline yields no glyph, so index 3 is the second line's letter. The lines are 30 and 10
    // wide and start at 35 and 45; textX is the left edge of the wider one.
    ASSERT_EQ(l.glyphs.size(), 4u);
    EXPECT_FLOAT_EQ(l.glyphs[0].x, 36);
    EXPECT_FLOAT_EQ(l.glyphs[3].x, 46);
    EXPECT_FLOAT_EQ(l.textX, 35);
}

// "AAAA" is 40 wide at size 10, so a box of 20 forces size 5. Its height of 12 already fits, and
// with wrap off the text cannot break, so width alone decides.
TEST(BitmapFont, AutoScaleShrinksUntilTheTextFits) {
    auto font = tinyFont();
    TextFormat f = format(10);
    f.autoScale = true;
    f.wordWrap = false;
    TextLayout l = font->layout("AAAA", 20, 12, f);
    EXPECT_FLOAT_EQ(l.size, 5);
    EXPECT_LE(l.textWidth, 20);
    f.autoScale = false;
    EXPECT_FLOAT_EQ(font->layout("AAAA", 20, 12, f).size, 10);
}

// At size 16 the full page scales by 16 / 10 and the half page by 16 / 20, but the latter's
// numbers were doubled on parsing. The image of A is 12.8 wide either way.
TEST(BitmapFont, HalfSizePageLaysOutLikeTheFullSizeOne) {
    auto full = tinyFont(1.0f);
    auto half = tinyFont(0.5f);  // the same numbers read as pixels of a half-size page
    EXPECT_FLOAT_EQ(full->size(), 10);
    EXPECT_FLOAT_EQ(half->size(), 20);
    EXPECT_FLOAT_EQ(half->lineHeight(), 24);
    TextLayout a = full->layout("AB", 100, 50, format(16));
    TextLayout b = half->layout("AB", 100, 50, format(16));
    ASSERT_EQ(a.glyphs.size(), b.glyphs.size());
    for (std::size_t i = 0; i < a.glyphs.size(); ++i) {
        EXPECT_FLOAT_EQ(a.glyphs[i].x, b.glyphs[i].x);
        EXPECT_FLOAT_EQ(a.glyphs[i].width, b.glyphs[i].width);
    }
}

// The code of 'z' is 122, which the font lacks. It adds neither a glyph nor any width, leaving 20
// for the two A's, and its second occurrence must not be logged again.
TEST(BitmapFont, MissingGlyphsAreLeftOutAndReportedOnce) {
    auto font = tinyFont();
    Log::Capture capture;
    TextLayout l = font->layout("AzAz", 100, 50, format(10));
    EXPECT_EQ(l.glyphs.size(), 2u);
    EXPECT_FLOAT_EQ(l.textWidth, 20);
    int reports = 0;
    for (const std::string& line : capture.lines()) {
        if (line.find("\"Tiny\"") != std::string::npos && line.find("122") != std::string::npos) ++reports;
    }
    EXPECT_EQ(reports, 1);
    // Invalid UTF-8 decodes to the replacement character instead of running off the end.
    EXPECT_EQ(BitmapFont::decodeUtf8("a\xC3"), (std::vector<uint32_t>{'a', 0xFFFD}));
    EXPECT_EQ(BitmapFont::decodeUtf8("\xE2\x80\xA6"), (std::vector<uint32_t>{0x2026}));
}

// The fonts the build bakes: every face at both sizes, with the letters the game's texts need.
TEST(BitmapFont, BakedFontsHaveEveryLetterAtBothSizes) {
    const std::filesystem::path fonts = std::filesystem::path(BRUM_ASSETS_OUT) / "gpu" / "fonts";
    const char* names[] = {"CCBattleCryBlue", "CCBattleCryOrange", "CCBattleCryYellow", "BrumvaleDisplay",
                           "BrumvaleText"};
    // The escapes are UTF-8 sequences of two bytes each, so the string has to go through
    // decodeUtf8 and cannot be walked char by char.
    const std::string letters =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 .,:;!?'\"-+/%()&_#*"
        "\xC3\xA9\xC3\xA8\xC3\xBC\xC3\xB6\xC3\xA4\xC3\xB1\xC3\xA7\xC3\xA3\xC3\xB4\xC5\x82\xC5\xA1\xC4\x8D";
    for (const char* name : names) {
        for (const auto& [dir, scale] : {std::pair{fonts, 1.0f}, std::pair{fonts / "scale2", 2.0f}}) {
            const std::filesystem::path file = dir / (std::string(name) + ".fnt");
            std::string error;
            auto font = BitmapFont::parse(readFile(file), error, scale);
            // Stops the whole test at the first font that fails to parse, because the checks below
            // dereference it.
            ASSERT_TRUE(font) << file << ": " << error;
            EXPECT_EQ(font->pageFile(), std::string(name) + ".png");
            EXPECT_TRUE(std::filesystem::exists(dir / font->pageFile()));
            for (uint32_t code : BitmapFont::decodeUtf8(letters)) {
                EXPECT_TRUE(font->getChar(code)) << file << " lacks " << code;
            }
            // Numbers that count up must not wobble: all digits share one advance.
            for (char d = '1'; d <= '9'; ++d) {
                EXPECT_EQ(font->getChar(d)->xAdvance, font->getChar('0')->xAdvance) << file << " digit " << d;
            }
            // Both sizes describe the same font in stage units (within a pixel of rounding).
            EXPECT_NEAR(font->lineHeight() / font->size(), 1.3f, 0.2f) << file;
        }
    }
}
