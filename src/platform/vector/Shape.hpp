#pragma once

#include "platform/display/DisplayObject.hpp"
#include "platform/display/Texture.hpp"
#include "platform/vector/ColorTransform.hpp"
#include "platform/vector/Graphics.hpp"

#include <memory>

namespace platform {

// A display object that shows vector drawing: filled (and optionally stroked) paths with straight,
// quadratic and cubic segments. The drawing is rasterised with cairo into a texture the first time
// it is drawn and again only when the drawing, the colour transform or the drawn scale changes.
//
//     auto s = Shape::make();
//     s->graphics().beginFill(0xFF0000);
//     s->graphics().drawCircle(0, 0, 20);
//     s->setColorTransform(ColorTransform::solid(0x00FF00)); // paints it all green
class Shape final : public DisplayObject {
public:
    // Sides beyond which the drawn resolution is lowered, and beyond which nothing is drawn.
    static constexpr double RESOLUTION_LIMIT = 4096;
    static constexpr double MAX_TEXTURE_SIDE = 8192;

    static std::shared_ptr<Shape> make();
    ~Shape() override;

    Graphics& graphics() { return _graphics; }
    const Graphics& graphics() const { return _graphics; }

    const ColorTransform& colorTransform() const { return _colors; }
    void setColorTransform(const ColorTransform& colors);

    // Geometry bounds (strokes widened by half their width), including unpainted segments.
    Rectangle getBounds(const DisplayObject* targetSpace) const override;
    void render(RenderSupport& support, float parentAlpha) override;

    // The drawing at a resolution (pixels per local unit) as a bitmap; originX/originY receive
    // the local position of the bitmap's top-left corner.
    std::shared_ptr<BitmapData> rasterize(double resolution, float* originX = nullptr, float* originY = nullptr) const;
    // The texture for a resolution, made again only when something changed; null when empty.
    std::shared_ptr<Texture> texture(double resolution = 1.0);
    // How many times the drawing was rasterised for display (to check that it is not redone).
    int rasterizations() const { return _rasterizations; }

    // The resolution the shape is rasterised at for a drawing scale: quarter steps, 0.25 .. 4,
    // lowered so that no side exceeds 4096 pixels.
    double resolutionFor(double drawScale) const;

protected:
    Shape();

private:
    Graphics _graphics;
    ColorTransform _colors;
    std::shared_ptr<Texture> _texture;
    float _originX = 0, _originY = 0;
    uint64_t _textureVersion = 0;
    double _textureResolution = 0;
    bool _textureValid = false;
    int _rasterizations = 0;
};

} // namespace platform
