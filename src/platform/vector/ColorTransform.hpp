#pragma once

#include <cstdint>

namespace platform {

// Per-channel multiply and offset applied to every pixel of a picture (offsets in 0..255 units).
// The default leaves colours unchanged; solid() paints everything one colour, keeping alpha.
struct ColorTransform {
    double redMultiplier = 1, greenMultiplier = 1, blueMultiplier = 1, alphaMultiplier = 1;
    double redOffset = 0, greenOffset = 0, blueOffset = 0, alphaOffset = 0;

    static ColorTransform solid(uint32_t rgb) {
        ColorTransform t;
        t.redMultiplier = t.greenMultiplier = t.blueMultiplier = 0;
        t.redOffset = (rgb >> 16) & 0xFF;
        t.greenOffset = (rgb >> 8) & 0xFF;
        t.blueOffset = rgb & 0xFF;
        return t;
    }

    bool isIdentity() const {
        return redMultiplier == 1 && greenMultiplier == 1 && blueMultiplier == 1 && alphaMultiplier == 1 &&
               redOffset == 0 && greenOffset == 0 && blueOffset == 0 && alphaOffset == 0;
    }

    // Applies the transform to one straight (not premultiplied) RGBA pixel in place.
    void apply(uint8_t& r, uint8_t& g, uint8_t& b, uint8_t& a) const {
        r = clamp(r * redMultiplier + redOffset);
        g = clamp(g * greenMultiplier + greenOffset);
        b = clamp(b * blueMultiplier + blueOffset);
        a = clamp(a * alphaMultiplier + alphaOffset);
    }

    bool operator==(const ColorTransform&) const = default;

private:
    static uint8_t clamp(double v) {
        if (v <= 0) return 0;
        if (v >= 255) return 255;
        return static_cast<uint8_t>(v + 0.5);
    }
};

} // namespace platform
