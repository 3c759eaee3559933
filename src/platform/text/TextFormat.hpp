#pragma once

namespace platform {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

// How a text is laid out inside a box: size in stage units, alignment, line spacing and wrapping.
struct TextFormat {
    float size = 12.0f;         // font size; the font is scaled from the size it was baked at
    HAlign hAlign = HAlign::Center;
    VAlign vAlign = VAlign::Center;
    bool kerning = true;
    float leading = 0.0f;       // extra space between lines, stage units
    float letterSpacing = 0.0f; // extra space after each letter, stage units
    bool wordWrap = true;       // break lines at spaces to fit the box width
    bool autoScale = false;     // shrink the size until the text fits the box
};

} // namespace platform
