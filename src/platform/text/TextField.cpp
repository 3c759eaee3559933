/*
 * Shows a text in a box, drawn with a bitmap font looked up by name in a table shared by the
 * fields. Setters record a value and, where it affects the layout, mark the field dirty; update()
 * looks the font up and rebuilds the layout when something asks for it. Measuring, bounds and
 * rendering go through update() first, so they see the same current layout. render() then draws
 * the caret of a focused field and one textured quad per placed glyph.
 */
#include "platform/text/TextField.hpp"

#include "platform/core/Juggler.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/ResetRegistry.hpp"
#include "platform/display/RenderSupport.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/Texture.hpp"

#include <cmath>
#include <limits>
#include <map>

namespace platform {

namespace {

// A local static is built on first use, so static initialisers elsewhere can reach it in any
// order.
std::map<std::string, std::shared_ptr<BitmapFont>>& registry() {
    static std::map<std::string, std::shared_ptr<BitmapFont>> fonts;
    return fonts;
}

} // namespace

std::shared_ptr<TextField> TextField::make(float width, float height, std::string text, std::string fontName,
                                           float fontSize, uint32_t color) {
    return std::shared_ptr<TextField>(
        new TextField(width, height, std::move(text), std::move(fontName), fontSize, color));
}

TextField::TextField(float width, float height, std::string text, std::string fontName, float fontSize,
                     uint32_t color)
    : _text(std::move(text)), _fontName(std::move(fontName)), _color(color & 0xFFFFFF), _width(width),
      _height(height) {
    _format.size = fontSize;
}

void TextField::registerBitmapFont(std::shared_ptr<BitmapFont> font, const std::string& name) {
    if (!font) return;
    registry()[name] = std::move(font);
    // Texts already showing under this name draw with the new font.
    everythingChanged();
}

// A field that already uses the font holds its own reference and keeps it alive until its next
// update().
void TextField::unregisterBitmapFont(const std::string& name) {
    registry().erase(name);
    everythingChanged();
}

std::shared_ptr<BitmapFont> TextField::getBitmapFont(const std::string& name) {
    auto it = registry().find(name);
    return it == registry().end() ? nullptr : it->second;
}

void TextField::resetRegisteredFonts() {
    registry().clear();
    everythingChanged();
}

namespace {
const platform::ResetRegistry::Entry registered("TextField fonts", platform::ResetRegistry::PLATFORM, [] {
    TextField::resetRegisteredFonts();
});
} // namespace

// Several setter calls in a row cost one layout, made by the next update().
void TextField::changed() {
    _dirty = true;
    contentChanged();
}

void TextField::setText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    changed();
}

void TextField::setFontName(std::string name) {
    if (name == _fontName) return;
    _fontName = std::move(name);
    // Lets the new name be reported if it is missing too.
    _reportedMissingFont = false;
    changed();
}

// A size of 0 or less makes layout() use the font's own size.
void TextField::setFontSize(float size) {
    _format.size = size;
    changed();
}

// Colour is read by render() and not by the layout, so _dirty stays as it is. The top byte is
// masked off.
void TextField::setColor(uint32_t rgb) {
    _color = rgb & 0xFFFFFF;
    contentChanged();
}

void TextField::setHAlign(HAlign a) { _format.hAlign = a; changed(); }
void TextField::setVAlign(VAlign a) { _format.vAlign = a; changed(); }
void TextField::setAutoSize(TextFieldAutoSize a) { _autoSize = a; changed(); }
void TextField::setAutoScale(bool v) { _format.autoScale = v; changed(); }
void TextField::setWordWrap(bool v) { _format.wordWrap = v; changed(); }
void TextField::setKerning(bool v) { _format.kerning = v; changed(); }
void TextField::setLeading(float v) { _format.leading = v; changed(); }
void TextField::setLetterSpacing(float v) { _format.letterSpacing = v; changed(); }
void TextField::setFormat(const TextFormat& format) { _format = format; changed(); }

void TextField::setSize(float width, float height) {
    _width = width;
    _height = height;
    changed();
    transformChanged();
}

void TextField::prefetchPictures() const {
    const auto font = getBitmapFont(_fontName);
    if (font && font->texture()) font->texture()->prefetch();
}

std::shared_ptr<BitmapFont> TextField::font() const {
    update();
    return _font;
}

void TextField::update() const {
    auto current = getBitmapFont(_fontName);
    // Comparing the font as well catches one registered, replaced or removed under this name while
    // the field itself was unchanged.
    if (!_dirty && current == _font) return;
    _dirty = false;
    _font = current;
    // The old glyph pointers lead into the previous font's table, so the layout is emptied along
    // with the font change.
    _layout = TextLayout();
    _boxWidth = _width;
    _boxHeight = _height;
    if (!_font) {
        if (!_reportedMissingFont) {
            _reportedMissingFont = true;
            Log::warn("TextField: no bitmap font named \"" + _fontName + "\"");
        }
        return;
    }
    // An infinite extent tells layout() there is no limit: no wrapping for the width, and a box as
    // large as the text.
    const float inf = std::numeric_limits<float>::infinity();
    const bool autoWidth = _autoSize == TextFieldAutoSize::Horizontal || _autoSize == TextFieldAutoSize::BothDirections;
    const bool autoHeight = _autoSize == TextFieldAutoSize::Vertical || _autoSize == TextFieldAutoSize::BothDirections;
    TextFormat format = _format;
    // Auto-sizing in either direction overrides autoScale, in a copy so that the field's own
    // setting survives.
    if (autoWidth || autoHeight) format.autoScale = false;
    _layout = _font->layout(_text, autoWidth ? inf : _width, autoHeight ? inf : _height, format);
    if (autoWidth) _boxWidth = _layout.textWidth;
    if (autoHeight) _boxHeight = _layout.textHeight;
    // The width is passed as infinite again, so the text is not wrapped at its own measured width.
    if (autoWidth || autoHeight) {
        // Lay out again in the final box so that alignment applies inside it.
        _layout = _font->layout(_text, autoWidth ? inf : _boxWidth, _boxHeight, format);
    }
}

float TextField::fieldWidth() const {
    update();
    return _boxWidth;
}

float TextField::fieldHeight() const {
    update();
    return _boxHeight;
}

const TextLayout& TextField::textLayout() const {
    update();
    return _layout;
}

Rectangle TextField::textBounds() const {
    update();
    return {_layout.textX, _layout.textY, _layout.textWidth, _layout.textHeight};
}

Rectangle TextField::getBounds(const DisplayObject* targetSpace) const {
    update();
    return getTransformationMatrix(targetSpace).transformRect(Rectangle(0, 0, _boxWidth, _boxHeight));
}

bool TextField::caretShown() {
    Stage* on = stage();
    if (!on || on->focus().get() != this) return false;
    // Visible in the first half of each period. If CARET_BLINK were 0.5, a time of 1.2 leaves 0.2
    // and shows it, while 1.7 leaves 0.7 and hides it.
    return std::fmod(Juggler::main().elapsedTime(), 2 * CARET_BLINK) < CARET_BLINK;
}

void TextField::render(RenderSupport& support, float parentAlpha) {
    update();
    if (!_font || !_font->texture()) return;
    const float a = parentAlpha * alpha();
    if (caretShown()) {
        // A bar of one line's height just after the last glyph (where the text would start when
        // there is none).
        const float used = _layout.size > 0 ? _layout.size : _format.size;
        // Line height scaled to the size in use: 24 with a font of size 32 and line height 40
        // gives 30.
        const float ch = _font->size() > 0 ? used * _font->lineHeight() / _font->size() : used;
        float cx = 2, cy = 0;
        if (_layout.glyphs.empty()) {
            cx = _format.hAlign == HAlign::Center ? _boxWidth / 2 : _format.hAlign == HAlign::Right ? _boxWidth - 4 : 2;
            cy = _format.vAlign == VAlign::Center ? (_boxHeight - ch) / 2 : _format.vAlign == VAlign::Bottom ? _boxHeight - ch : 0;
        } else {
            const GlyphPlacement& last = _layout.glyphs.back();
            // On a single line the advance width can reach past the last glyph's image, so the
            // larger of the two is taken.
            cx = (_layout.lineCount <= 1 ? std::max(_layout.textX + _layout.textWidth, last.x + last.width) : last.x + last.width) + 2;
            // Lines up with the last line: three lines of 20 with leading 4 end at 68, so the bar
            // starts at 48.
            cy = _layout.textY + _layout.textHeight - ch;
        }
        const float w = std::max(2.0f, _format.size / 16);
        RenderSupport::Vertex v[4];
        // Corner order is top left, top right, bottom left, bottom right, as for the glyphs below.
        v[0] = {{cx, cy}, {0, 0}, _color, a};
        v[1] = {{cx + w, cy}, {1, 0}, _color, a};
        v[2] = {{cx, cy + ch}, {0, 1}, _color, a};
        v[3] = {{cx + w, cy + ch}, {1, 1}, _color, a};
        support.drawQuad(nullptr, v, TextureSmoothing::Bilinear);
    }
    if (_layout.glyphs.empty()) return;
    const Texture& page = *_font->texture();
    const float pw = page.nativeWidth(), ph = page.nativeHeight();
    if (pw <= 0 || ph <= 0) return;
    for (const GlyphPlacement& g : _layout.glyphs) {
        const BitmapChar& c = *g.glyph;
        // Page pixels become texture coordinates from 0 to 1: x = 64 on a page 256 wide gives
        // 0.25.
        const float u0 = c.x / pw, v0 = c.y / ph;
        const float u1 = (c.x + c.width) / pw, v1 = (c.y + c.height) / ph;
        RenderSupport::Vertex v[4];
        v[0] = {{g.x, g.y}, {u0, v0}, _color, a};
        v[1] = {{g.x + g.width, g.y}, {u1, v0}, _color, a};
        v[2] = {{g.x, g.y + g.height}, {u0, v1}, _color, a};
        v[3] = {{g.x + g.width, g.y + g.height}, {u1, v1}, _color, a};
        support.drawQuad(&page, v, TextureSmoothing::Bilinear);
    }
}

} // namespace platform
