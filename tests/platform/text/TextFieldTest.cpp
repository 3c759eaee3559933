/*
 * Draws text fields with a headless renderer and compares the resulting pixels and bounds with the
 * layout the field reports. Each test registers the fonts it needs under a name, makes a field
 * that refers to that name, then draws or measures it. The font registry is static and shared
 * between tests, so the fixture empties it around each one. The fonts come from the build's baked
 * assets.
 */
#include "platform/text/TextField.hpp"

#include "platform/core/Log.hpp"
#include "platform/display/BitmapData.hpp"
#include "platform/display/Renderer.hpp"
#include "platform/display/Texture.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace platform;

namespace {

const std::filesystem::path FONTS = std::filesystem::path(BRUM_ASSETS_OUT) / "gpu" / "fonts";

// The same scale goes to the description and the texture, so glyph regions and page agree in stage
// units. A failed parse returns null after recording the failure, since EXPECT_TRUE alone does not
// stop the function.
std::shared_ptr<BitmapFont> loadFont(const std::string& name, const std::filesystem::path& dir, float scale) {
    std::ifstream in(dir / (name + ".fnt"), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    std::string error;
    auto font = BitmapFont::parse(text.str(), error, scale);
    EXPECT_TRUE(font) << error;
    if (!font) return nullptr;
    font->setName(name);
    font->setTexture(Texture::fromFile((dir / font->pageFile()).string(), scale));
    EXPECT_TRUE(font->texture());
    return font;
}

// Starts inside out, so the first pixel found sets all four edges through min and max. Right and
// bottom are inclusive: a single pixel at (5, 7) gives left = right = 5. With no pixels, count
// stays 0 and the edges mean nothing.
struct Box {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    int count = 0;
};

// Where the drawn pixels are (alpha above a threshold).
Box opaqueBox(const BitmapData& b, uint32_t minAlpha = 128) {
    Box box;
    for (int y = 0; y < b.height(); ++y) {
        for (int x = 0; x < b.width(); ++x) {
            // Alpha is the top byte. The default threshold of 128 skips faint smoothed edges,
            // while 1 counts anything not fully transparent.
            if ((b.getPixel32(x, y) >> 24) >= minAlpha) {
                box.left = std::min(box.left, x);
                box.top = std::min(box.top, y);
                box.right = std::max(box.right, x);
                box.bottom = std::max(box.bottom, y);
                ++box.count;
            }
        }
    }
    return box;
}

class TextFieldTest : public ::testing::Test {
protected:
    void SetUp() override {
        TextField::resetRegisteredFonts();
        _renderer = Renderer::createHeadless(64, 64);
        // A fatal failure in SetUp keeps the test body from running, so draw can rely on the
        // renderer.
        ASSERT_TRUE(_renderer);
    }
    void TearDown() override { TextField::resetRegisteredFonts(); }

    std::shared_ptr<BitmapData> draw(TextField& field, int w, int h) {
        return _renderer->drawToBitmap(field, Matrix(), false, w, h);
    }

    std::unique_ptr<Renderer> _renderer;
};

} // namespace

TEST_F(TextFieldTest, DrawsItsGlyphsInItsColourWhereTheLayoutPutsThem) {
    TextField::registerBitmapFont(loadFont("BrumvaleDisplay", FONTS, 1.0f), "BrumvaleDisplay");
    struct Case {
        HAlign h;
        VAlign v;
    } cases[] = {{HAlign::Left, VAlign::Top}, {HAlign::Center, VAlign::Center}, {HAlign::Right, VAlign::Bottom}};
    for (const Case& c : cases) {
        auto field = TextField::make(200, 100, "HI", "BrumvaleDisplay", 40, 0xFF0000);
        field->setHAlign(c.h);
        field->setVAlign(c.v);
        auto bitmap = draw(*field, 200, 100);
        const TextLayout& layout = field->textLayout();
        ASSERT_EQ(layout.glyphs.size(), 2u);
        float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
        for (const GlyphPlacement& g : layout.glyphs) {
            left = std::min(left, g.x);
            top = std::min(top, g.y);
            right = std::max(right, g.x + g.width);
            bottom = std::max(bottom, g.y + g.height);
        }
        const Box box = opaqueBox(*bitmap);
        // Makes sure the box is real before its edges are used to pick a pixel.
        ASSERT_GT(box.count, 100);
        // Every drawn pixel lies inside the glyph images, and the letters nearly fill them.
        EXPECT_GE(box.left, int(left) - 1);
        // One pixel of slack covers truncation to int; the 6 pixels further down allow for empty
        // margins within the glyph images.
        EXPECT_GE(box.top, int(top) - 1);
        EXPECT_LE(box.right, int(right) + 1);
        EXPECT_LE(box.bottom, int(bottom) + 1);
        EXPECT_LE(box.left, int(left) + 6);
        EXPECT_GE(box.right, int(right) - 6);
        // The white face takes the field's colour.
        const uint32_t inside = bitmap->getPixel32((box.left + 3), (box.top + box.bottom) / 2);
        // The sample lies three pixels in from the left edge at mid height, within the upright of
        // the H, past its smoothed edge.
        EXPECT_GE((inside >> 16) & 0xFF, 200u) << std::hex << inside;
        EXPECT_LE((inside >> 8) & 0xFF, 40u) << std::hex << inside;
        EXPECT_LE(inside & 0xFF, 40u) << std::hex << inside;
        // Transparent away from the text.
        const int farX = c.h == HAlign::Left ? 195 : 2;
        // Probes the corner away from the text: (195, 95) for left and top, (2, 2) for the other
        // two cases.
        const int farY = c.v == VAlign::Top ? 95 : 2;
        EXPECT_EQ(bitmap->getPixel32(farX, farY) >> 24, 0u);
    }
}

TEST_F(TextFieldTest, DoubleSizeFontDrawsTheSameShape) {
    TextField::registerBitmapFont(loadFont("BrumvaleDisplay", FONTS, 1.0f), "Full");
    TextField::registerBitmapFont(loadFont("BrumvaleDisplay", FONTS / "scale2", 2.0f), "Twice");
    auto full = TextField::make(200, 60, "Go 42", "Full", 32, 0xFFFFFF);
    auto twice = TextField::make(200, 60, "Go 42", "Twice", 32, 0xFFFFFF);
    // The two sizes come from different page images, so edges may differ by up to 2 pixels.
    const Box a = opaqueBox(*draw(*full, 200, 60)), b = opaqueBox(*draw(*twice, 200, 60));
    EXPECT_NEAR(a.left, b.left, 2);
    EXPECT_NEAR(a.right, b.right, 2);
    EXPECT_NEAR(a.top, b.top, 2);
    EXPECT_NEAR(a.bottom, b.bottom, 2);
}

TEST_F(TextFieldTest, AutoSizeFollowsTheTextAndBoundsFollowTheBox) {
    TextField::registerBitmapFont(loadFont("BrumvaleText", FONTS, 1.0f), "BrumvaleText");
    auto field = TextField::make(400, 100, "Sao Tome And Principe", "BrumvaleText", 20);
    EXPECT_FLOAT_EQ(field->getBounds(field.get()).width, 400);
    field->setAutoSize(TextFieldAutoSize::BothDirections);
    const Rectangle text = field->textBounds();
    EXPECT_FLOAT_EQ(field->fieldWidth(), text.width);
    EXPECT_FLOAT_EQ(field->fieldHeight(), text.height);
    EXPECT_LT(field->fieldWidth(), 400);
    // Vertical auto size wraps at the width and grows downwards.
    field->setSize(120, 10);
    field->setAutoSize(TextFieldAutoSize::Vertical);
    // Vertical auto size keeps the width of 120 as the wrapping limit and replaces only the height
    // of 10.
    EXPECT_FLOAT_EQ(field->fieldWidth(), 120);
    EXPECT_GE(field->textLayout().lineCount, 2);
    EXPECT_FLOAT_EQ(field->fieldHeight(), field->textBounds().height);
    // Placed and scaled, the bounds follow.
    field->setPosition(10, 20);
    field->setScale(2);
    const Rectangle inParent = field->bounds();
    EXPECT_FLOAT_EQ(inParent.x, 10);
    // The field's own width of 120 doubles under the scale of 2, while x is the position and is
    // not scaled.
    EXPECT_FLOAT_EQ(inParent.width, 240);
}

TEST_F(TextFieldTest, UnknownFontDrawsNothingAndSaysWhich) {
    Log::Capture capture;
    auto field = TextField::make(100, 40, "CCBattleCryBlue", "CCBattleCryBlue", 30);
    auto bitmap = draw(*field, 100, 40);
    // A threshold of 1 means even a faint pixel fails the check.
    EXPECT_EQ(opaqueBox(*bitmap, 1).count, 0);
    EXPECT_TRUE(capture.contains("\"CCBattleCryBlue\""));
    // Registered later, the same field finds it.
    TextField::registerBitmapFont(loadFont("CCBattleCryBlue", FONTS, 1.0f), "CCBattleCryBlue");
    // A failed lookup must not be remembered for good: the field was already drawn once without
    // its font.
    EXPECT_GT(opaqueBox(*draw(*field, 100, 40)).count, 50);
}
