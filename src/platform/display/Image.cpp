#include "platform/display/Image.hpp"

#include "platform/display/RenderSupport.hpp"

namespace platform {

Image::Image(std::shared_ptr<Texture> texture)
    : Quad(texture ? texture->width() : 0, texture ? texture->height() : 0, 0xFFFFFF), _texture(std::move(texture)) {
    if (_texture && _texture->pivot()) setPivot(_texture->pivot()->x, _texture->pivot()->y);
}

void Image::setTexture(std::shared_ptr<Texture> t) {
    if (t == _texture) return;
    _texture = std::move(t);
    contentChanged();
}

void Image::readjustSize() {
    if (_texture) setSize(_texture->width(), _texture->height());
}

void Image::setTexCoords(int corner, float u, float v) {
    _texCoords[size_t(corner & 3)] = Point(u, v);
    contentChanged();
}

void Image::render(RenderSupport& support, float parentAlpha) {
    if (!_texture) return;
    const Texture& t = *_texture;
    // A trimmed texture draws only its stored region, placed inside the frame.
    float x0 = 0, y0 = 0, w = t.width(), h = t.height();
    if (t.frame()) {
        x0 = -t.frame()->x;
        y0 = -t.frame()->y;
        w = t.nativeWidth() / t.scale();
        h = t.nativeHeight() / t.scale();
    }
    const float sx = t.width() > 0 ? _width / t.width() : 0, sy = t.height() > 0 ? _height / t.height() : 0;
    x0 *= sx; y0 *= sy; w *= sx; h *= sy;
    const Point pos[4] = {{x0, y0}, {x0 + w, y0}, {x0, y0 + h}, {x0 + w, y0 + h}};
    const float a = parentAlpha * alpha();
    RenderSupport::Vertex v[4];
    for (int i = 0; i < 4; ++i) v[i] = {pos[i], _texCoords[size_t(i)], _colors[size_t(i)], a * _alphas[size_t(i)]};
    support.drawQuad(&t, v, _smoothing);
}

} // namespace platform
