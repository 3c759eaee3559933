#pragma once

#include "platform/vector/ColorTransform.hpp"
#include "platform/vector/Graphics.hpp"
#include "platform/vector/RgbaImage.hpp"

namespace platform {

// Turns drawing lists into pictures with cairo (anti-aliased).
class ShapeRasterizer final {
public:
    // Local-to-pixel affine map: px = a*x + c*y + tx, py = b*x + d*y + ty.
    struct Matrix {
        double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    };

    // Draws the items into a transparent width x height picture through the matrix, then applies
    // the colour transform to every pixel.
    static RgbaImage rasterize(const std::vector<GraphicsItem>& items, int width, int height, const Matrix& m,
                               const ColorTransform& colors = {});
    // The same pixels as rasterize() with no colour transform, drawn straight into width x height
    // 0xAARRGGBB pixels (rows packed, no padding) that must be transparent (0) on the way in; a
    // transparent result pixel is 0. One picture's worth of memory instead of three.
    static void rasterizeArgb(const std::vector<GraphicsItem>& items, uint32_t* argb, int width, int height,
                              const Matrix& m);
    // The coverage of the same drawing (what rasterizeArgb's alpha would be) as one byte a pixel
    // into rows of `stride` bytes, which must be 0 on the way in. The stride is
    // coverageStride(width): cairo wants rows of whole 32-bit words.
    static void rasterizeCoverage(const std::vector<GraphicsItem>& items, uint8_t* coverage, int width, int height,
                                  const Matrix& m);
    static int coverageStride(int width);

    // The whole drawing at the given scale: the picture covers the bounds rounded out to whole
    // pixels (plus one pixel of anti-aliasing on each side); originX/originY receive the local
    // coordinates of the picture's top-left corner.
    struct Result {
        RgbaImage image;
        double originX = 0, originY = 0;
    };
    static Result rasterize(const Graphics& graphics, double scale = 1, const ColorTransform& colors = {});
};

} // namespace platform
