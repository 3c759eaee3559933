#pragma once

#include "platform/display/DisplayObject.hpp"
#include "platform/text/BitmapFont.hpp"
#include "platform/text/TextFormat.hpp"

#include <cstdint>
#include <memory>
#include <string>

namespace platform {

enum class TextFieldAutoSize { None, Horizontal, Vertical, BothDirections };

// A display object that shows a text in a bitmap font inside a box of width x height, with its
// own colour (multiplied with the font's page), size, alignment and wrapping. Fonts are found by
// name among the registered fonts (the asset manager registers every font it loads).
//
// With auto size the box follows the text: Horizontal keeps one line per paragraph and sets the
// width, Vertical wraps at the width and sets the height, BothDirections sets both.
class TextField final : public DisplayObject {
public:
    static std::shared_ptr<TextField> make(float width, float height, std::string text = "",
                                           std::string fontName = DEFAULT_FONT, float fontSize = 12,
                                           uint32_t color = 0xFFFFFF);

    static constexpr const char* DEFAULT_FONT = "BrumvaleText";

    const std::string& text() const { return _text; }
    void setText(std::string text);
    const std::string& fontName() const { return _fontName; }
    void setFontName(std::string name);
    float fontSize() const { return _format.size; }
    void setFontSize(float size);
    uint32_t color() const { return _color; }
    void setColor(uint32_t rgb);
    HAlign hAlign() const { return _format.hAlign; }
    void setHAlign(HAlign a);
    VAlign vAlign() const { return _format.vAlign; }
    void setVAlign(VAlign a);
    TextFieldAutoSize autoSize() const { return _autoSize; }
    void setAutoSize(TextFieldAutoSize a);
    bool autoScale() const { return _format.autoScale; }
    void setAutoScale(bool v);
    bool wordWrap() const { return _format.wordWrap; }
    void setWordWrap(bool v);
    bool kerning() const { return _format.kerning; }
    void setKerning(bool v);
    float leading() const { return _format.leading; }
    void setLeading(float v);
    float letterSpacing() const { return _format.letterSpacing; }
    void setLetterSpacing(float v);
    const TextFormat& format() const { return _format; }
    void setFormat(const TextFormat& format);

    // The most characters a user may enter (0: no limit). Kept for the code that feeds the field;
    // setText itself never cuts.
    int maxChars() const { return _maxChars; }
    void setMaxChars(int count) { _maxChars = count < 0 ? 0 : count; }
    // While the field holds its stage's focus, a caret blinks after the text: shown for half a
    // second of the animation clock, hidden for the next half.
    static constexpr double CARET_BLINK = 0.5;
    bool caretShown();

    // The box (before auto size); setWidth/setHeight of a display object scale it instead.
    void setSize(float width, float height);
    float fieldWidth() const;
    float fieldHeight() const;
    // Where the text lies inside the box, in the field's own coordinates.
    Rectangle textBounds() const;
    // The glyphs as laid out now.
    const TextLayout& textLayout() const;
    // The font in use (nullptr when none is registered under the name).
    std::shared_ptr<BitmapFont> font() const;

    Rectangle getBounds(const DisplayObject* targetSpace) const override;
    void render(RenderSupport& support, float parentAlpha) override;
    void prefetchPictures() const override;

    // -- the fonts text fields can use, by name
    static void registerBitmapFont(std::shared_ptr<BitmapFont> font, const std::string& name);
    static void unregisterBitmapFont(const std::string& name);
    // nullptr when none is registered under the name (quietly).
    static std::shared_ptr<BitmapFont> getBitmapFont(const std::string& name);
    static void resetRegisteredFonts();

protected:
    TextField(float width, float height, std::string text, std::string fontName, float fontSize, uint32_t color);

private:
    void changed();
    void update() const;

    std::string _text;
    std::string _fontName;
    uint32_t _color;
    float _width;
    float _height;
    TextFormat _format;
    TextFieldAutoSize _autoSize = TextFieldAutoSize::None;
    int _maxChars = 0;

    mutable bool _dirty = true;
    mutable std::shared_ptr<BitmapFont> _font;
    mutable TextLayout _layout;
    mutable float _boxWidth = 0;
    mutable float _boxHeight = 0;
    mutable bool _reportedMissingFont = false;
};

} // namespace platform
