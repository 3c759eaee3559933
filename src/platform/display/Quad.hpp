#pragma once

#include "platform/display/DisplayObject.hpp"

#include <array>
#include <cstdint>
#include <memory>

namespace platform {

// A rectangle (0, 0, width, height) of plain colour; each corner may have its own colour.
// Corners are numbered top-left 0, top-right 1, bottom-left 2, bottom-right 3.
class Quad : public DisplayObject {
public:
    static std::shared_ptr<Quad> make(float width, float height, uint32_t color = 0xFFFFFF) {
        return std::shared_ptr<Quad>(new Quad(width, height, color));
    }

    // The colour of corner 0 (0xRRGGBB); setting it colours all corners.
    uint32_t color() const { return _colors[0]; }
    void setColor(uint32_t c);
    uint32_t vertexColor(int corner) const { return _colors[size_t(corner & 3)]; }
    void setVertexColor(int corner, uint32_t c);
    float vertexAlpha(int corner) const { return _alphas[size_t(corner & 3)]; }
    void setVertexAlpha(int corner, float a);

    // Resizes the rectangle itself (unlike setWidth/setHeight, which scale).
    void setSize(float width, float height);
    float quadWidth() const { return _width; }
    float quadHeight() const { return _height; }

    Rectangle getBounds(const DisplayObject* targetSpace) const override;
    void render(RenderSupport& support, float parentAlpha) override;

protected:
    Quad(float width, float height, uint32_t color);

    float _width, _height;
    std::array<uint32_t, 4> _colors;
    std::array<float, 4> _alphas{1, 1, 1, 1};
};

} // namespace platform
