#pragma once

#include "platform/core/ITweenable.hpp"

#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

// A glow around the opaque pixels of a display object: the object's alpha shape, blurred by
// blurX x blurY pixels, multiplied by strength (clamped to opaque), painted in colour at alpha,
// and drawn below the object. Changing a field through a setter redraws the glow. Tweens reach
// "alpha", "blurX", "blurY" and "strength".
class GlowFilter final : public ITweenable {
public:
    GlowFilter(uint32_t color = 0xFF0000, float alpha = 1.0f, float blurX = 6.0f, float blurY = 6.0f,
               float strength = 2.0f, int quality = 1)
        : _color(color), _alpha(alpha), _blurX(blurX), _blurY(blurY), _strength(strength), _quality(quality) {}

    uint32_t color() const { return _color; }
    float alpha() const { return _alpha; }
    float blurX() const { return _blurX; }
    float blurY() const { return _blurY; }
    float strength() const { return _strength; }
    int quality() const { return _quality; }
    void setColor(uint32_t v) { _color = v; ++_revision; }
    void setAlpha(float v) { _alpha = v; ++_revision; }
    void setBlurX(float v) { _blurX = v; ++_revision; }
    void setBlurY(float v) { _blurY = v; ++_revision; }
    void setStrength(float v) { _strength = v; ++_revision; }
    void setQuality(int v) { _quality = v; ++_revision; }

    // Pixels the glow reaches beyond the object's bounds on each side.
    int marginX() const { return int(_blurX) * (_quality < 1 ? 1 : _quality) / 2 + 1; }
    int marginY() const { return int(_blurY) * (_quality < 1 ? 1 : _quality) / 2 + 1; }

    uint64_t revision() const { return _revision; }

    std::optional<double> getTweenProperty(std::string_view name) const override {
        if (name == "alpha") return _alpha;
        if (name == "blurX") return _blurX;
        if (name == "blurY") return _blurY;
        if (name == "strength") return _strength;
        return std::nullopt;
    }
    bool setTweenProperty(std::string_view name, double value) override {
        const float v = float(value);
        if (name == "alpha") setAlpha(v);
        else if (name == "blurX") setBlurX(v);
        else if (name == "blurY") setBlurY(v);
        else if (name == "strength") setStrength(v);
        else return false;
        return true;
    }

private:
    uint32_t _color;
    float _alpha, _blurX, _blurY, _strength;
    int _quality;
    uint64_t _revision = 0;
};

} // namespace platform
