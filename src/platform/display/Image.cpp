/*
 * Draws a texture on a quad and answers which texture pixel lies under a point. render() goes from
 * the texture's stored region to the quad's local space, and alphaAt() takes the opposite way for
 * hitTest(), so the frame offset and the scale have to be treated alike in both. The quad's size
 * is independent of the texture after construction: setTexture() leaves it alone and
 * readjustSize() takes it over.
 */
#include "platform/display/Image.hpp"

#include "platform/display/BitmapData.hpp"
#include "platform/display/RenderSupport.hpp"

#include <cmath>

namespace platform {

// The base class is initialised before _texture, so the size is read before the pointer is moved
// away.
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
    // The mask keeps the index in 0..3, so corner 4 means corner 0.
    _texCoords[size_t(corner & 3)] = Point(u, v);
    contentChanged();
}

void Image::render(RenderSupport& support, float parentAlpha) {
    if (!_texture) return;
    const Texture& t = *_texture;
    // A trimmed texture draws only its stored region, placed inside the frame.
    float x0 = 0, y0 = 0, w = t.width(), h = t.height();
    // The frame's offset is negative where the region starts inside it. For a texture 100 wide
    // with frame x -10, a stored width of 80 and scale 1, a quad 200 wide gives sx 2, so the
    // region is drawn from x 20, 160 wide.
    if (t.frame()) {
        x0 = -t.frame()->x;
        y0 = -t.frame()->y;
        w = t.nativeWidth() / t.scale();
        h = t.nativeHeight() / t.scale();
    }
    const float sx = t.width() > 0 ? _width / t.width() : 0, sy = t.height() > 0 ? _height / t.height() : 0;
    x0 *= sx; y0 *= sy; w *= sx; h *= sy;
    // The corner order, top left, top right, bottom left, bottom right, must match that of
    // _texCoords.
    const Point pos[4] = {{x0, y0}, {x0 + w, y0}, {x0, y0 + h}, {x0 + w, y0 + h}};
    const float a = parentAlpha * alpha();
    RenderSupport::Vertex v[4];
    for (int i = 0; i < 4; ++i) v[i] = {pos[i], _texCoords[size_t(i)], _colors[size_t(i)], a * _alphas[size_t(i)]};
    support.drawQuad(&t, v, _smoothing);
}

void Image::prefetchPictures() const {
    if (_texture) _texture->prefetch();
}

std::shared_ptr<DisplayObject> Image::hitTest(const Point& local, bool forTouch) {
    auto hit = Quad::hitTest(local, forTouch);
    if (!hit || !pixelHitTestApplies()) return hit;
    return alphaAt(local) > 0 ? hit : nullptr;
}

int Image::alphaAt(const Point& local) const {
    if (!_texture || _width <= 0 || _height <= 0) return 0;
    const Texture& t = *_texture;
    const auto& source = t.source();
    if (!source) return 0;
    // Local point -> texture point (the quad may be resized) -> point in the stored region.
    float u = local.x / _width * t.width(), v = local.y / _height * t.height();
    if (t.frame()) {
        u += t.frame()->x;
        v += t.frame()->y;
    }
    const float storedW = t.nativeWidth() / t.scale(), storedH = t.nativeHeight() / t.scale();
    // Points in the trimmed margin end here; without this test they could read a neighbouring part
    // of the source bitmap.
    if (u < 0 || v < 0 || u >= storedW || v >= storedH) return 0;
    const int px = int(std::floor(t.region().x + u * t.scale())), py = int(std::floor(t.region().y + v * t.scale()));
    if (px < 0 || py < 0 || px >= source->width() || py >= source->height()) return 0;
    return int(source->getPixel32(px, py) >> 24);
}

} // namespace platform
