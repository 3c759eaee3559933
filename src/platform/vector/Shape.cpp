/*
 * Keeps a texture of the drawing and puts it on screen. Changes to the drawing or its colours mark
 * the texture stale; render picks a resolution from the drawn scale, and texture() rasterises
 * again only if the mark, the drawing's version or the resolution demands it.
 */
#include "platform/vector/Shape.hpp"

#include "platform/core/Log.hpp"
#include "platform/display/BitmapData.hpp"
#include "platform/display/RenderSupport.hpp"
#include "platform/vector/ShapeRasterizer.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

std::shared_ptr<Shape> Shape::make() { return std::shared_ptr<Shape>(new Shape()); }

Shape::Shape() {
    _graphics.setChangeListener([this] {
        _textureValid = false;
        contentChanged();
    });
}

Shape::~Shape() { _graphics.setChangeListener({}); }

// The drawing's version knows nothing of these colours, so the texture is marked stale by hand; an
// equal transform keeps it.
void Shape::setColorTransform(const ColorTransform& colors) {
    if (colors == _colors) return;
    _colors = colors;
    _textureValid = false;
    contentChanged();
}

Rectangle Shape::getBounds(const DisplayObject* targetSpace) const {
    const VectorRect b = _graphics.bounds();
    const Matrix m = getTransformationMatrix(targetSpace);
    if (b.width <= 0 && b.height <= 0 && _graphics.empty()) return Rectangle(m.tx, m.ty, 0, 0);
    return m.transformRect(Rectangle(float(b.x), float(b.y), float(b.width), float(b.height)));
}

// A scale of 1.2 gives 1.25. The 2 added to the side allows for a margin around the picture. With
// a longer side of 2998 and a scale of 2, 3000 * 2 is over the limit, so r drops to 1.25 (3750
// pixels). It stops at 0.25 even if the side is still too long.
double Shape::resolutionFor(double drawScale) const {
    double r = std::clamp(std::round(drawScale * 4.0) / 4.0, 0.25, 4.0);
    const VectorRect b = _graphics.bounds();
    const double side = std::max(b.width, b.height) + 2;
    while (r > 0.25 && side * r > RESOLUTION_LIMIT) r -= 0.25;
    return r;
}

std::shared_ptr<BitmapData> Shape::rasterize(double resolution, float* originX, float* originY) const {
    auto result = ShapeRasterizer::rasterize(_graphics, resolution, _colors);
    if (originX) *originX = float(result.originX);
    if (originY) *originY = float(result.originY);
    if (result.image.empty()) return nullptr;
    auto bitmap = BitmapData::make(result.image.width, result.image.height);
    uint32_t* dst = bitmap->pixels();
    const uint8_t* src = result.image.pixels.data();
    const size_t count = size_t(result.image.width) * size_t(result.image.height);
    for (size_t i = 0; i < count; ++i, src += 4)
        dst[i] = (uint32_t(src[3]) << 24) | (uint32_t(src[0]) << 16) | (uint32_t(src[1]) << 8) | src[2];
    bitmap->markChanged();
    return bitmap;
}

std::shared_ptr<Texture> Shape::texture(double resolution) {
    if (_textureValid && _textureVersion == _graphics.version() && _textureResolution == resolution) return _texture;
    std::shared_ptr<BitmapData> bitmap;
    const VectorRect b = _graphics.bounds();
    const double side = std::max(b.width, b.height) * resolution;
    // Checked before rasterising, because the sizes are cast to int there.
    if (!std::isfinite(b.x) || !std::isfinite(b.y) || !std::isfinite(side) || side > MAX_TEXTURE_SIDE) {
        Log::error("[Shape] \"" + name() + "\" is too large or not finite to draw (" + std::to_string(b.width) + " x " +
                   std::to_string(b.height) + ")");
    } else {
        try {
            bitmap = rasterize(resolution, &_originX, &_originY);
        } catch (const std::exception& e) {
            Log::error(std::string("[Shape] ") + e.what());
        }
    }
    _texture = bitmap ? Texture::fromBitmapData(bitmap, float(resolution)) : nullptr;
    _textureVersion = _graphics.version();
    _textureResolution = resolution;
    // A failed or empty result is stored too, so the error is logged once and not on every frame
    // until something changes.
    _textureValid = true;
    ++_rasterizations;
    return _texture;
}

void Shape::render(RenderSupport& support, float parentAlpha) {
    const Matrix& m = support.matrix();
    // The square root of the determinant is the mean scale, unaffected by rotation or mirroring: 2
    // across and 8 down give 4.
    const double drawScale = std::sqrt(std::abs(double(m.a) * m.d - double(m.b) * m.c));
    auto tex = texture(resolutionFor(drawScale));
    if (!tex) return;
    support.drawTexture(*tex, Rectangle(_originX, _originY, tex->width(), tex->height()), 0xFFFFFF,
                        parentAlpha * alpha());
}

} // namespace platform
