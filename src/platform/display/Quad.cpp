/*
 * Holds a plain rectangle as four corner colours and alphas and draws it as an untextured quad;
 * the setters end in contentChanged().
 */
#include "platform/display/Quad.hpp"

#include "platform/display/RenderSupport.hpp"

namespace platform {

Quad::Quad(float width, float height, uint32_t color) : _width(width), _height(height) { _colors.fill(color & 0xFFFFFF); }

void Quad::setColor(uint32_t c) {
    _colors.fill(c & 0xFFFFFF);
    contentChanged();
}

// The low two bits pick the corner, so 5 means corner 1 and -1 corner 3.
void Quad::setVertexColor(int corner, uint32_t c) {
    _colors[size_t(corner & 3)] = c & 0xFFFFFF;
    contentChanged();
}

void Quad::setVertexAlpha(int corner, float a) {
    _alphas[size_t(corner & 3)] = a;
    contentChanged();
}

void Quad::setSize(float width, float height) {
    _width = width;
    _height = height;
    contentChanged();
}

Rectangle Quad::getBounds(const DisplayObject* targetSpace) const {
    return getTransformationMatrix(targetSpace).transformRect(Rectangle(0, 0, _width, _height));
}

// Parent alpha, own alpha and corner alpha multiply: 0.5, 0.5 and 1 give 0.25.
void Quad::render(RenderSupport& support, float parentAlpha) {
    const float a = parentAlpha * alpha();
    RenderSupport::Vertex v[4];
    const Point pos[4] = {{0, 0}, {_width, 0}, {0, _height}, {_width, _height}};
    for (int i = 0; i < 4; ++i) v[i] = {pos[i], {}, _colors[size_t(i)], a * _alphas[size_t(i)]};
    support.drawQuad(nullptr, v, TextureSmoothing::None);
}

} // namespace platform
