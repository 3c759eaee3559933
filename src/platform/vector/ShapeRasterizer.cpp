/*
 * Paints graphics items with cairo and delivers pixels with straight alpha, or plain coverage. The
 * entry points create or wrap a surface, let drawItems paint the items in list order through one
 * matrix, and then undo cairo's premultiplied alpha where colour is kept. The overload for a whole
 * Graphics first works out the picture size and matrix from the bounds. A surface that cairo
 * refuses ends in an exception.
 */
#include "platform/vector/ShapeRasterizer.hpp"

#include <cairo.h>

#include <cmath>
#include <stdexcept>

namespace platform {

namespace {

// Cairo has no quadratic curve, so each becomes a cubic whose control points lie two thirds of the
// way from either end to the single one: from (0, 0) over (30, 60) to (60, 0) they are (20, 40)
// and (40, 40). That needs the current point, hence cx and cy.
void tracePath(cairo_t* cr, const VectorPath& path) {
    double cx = 0, cy = 0;
    for (const auto& c : path.commands()) {
        switch (c.op) {
        case VectorPath::Op::MoveTo: cairo_move_to(cr, c.x, c.y); break;
        case VectorPath::Op::LineTo: cairo_line_to(cr, c.x, c.y); break;
        case VectorPath::Op::QuadTo:
            cairo_curve_to(cr, cx + 2.0 / 3.0 * (c.x1 - cx), cy + 2.0 / 3.0 * (c.y1 - cy),
                           c.x + 2.0 / 3.0 * (c.x1 - c.x), c.y + 2.0 / 3.0 * (c.y1 - c.y), c.x, c.y);
            break;
        case VectorPath::Op::CubicTo: cairo_curve_to(cr, c.x1, c.y1, c.x2, c.y2, c.x, c.y); break;
        case VectorPath::Op::Close: cairo_close_path(cr); break;
        }
        cx = c.x;
        cy = c.y;
    }
}

void setColor(cairo_t* cr, uint32_t rgb, double alpha) {
    cairo_set_source_rgba(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0,
                          alpha);
}

} // namespace

namespace {

void drawItems(cairo_surface_t* surface, const std::vector<GraphicsItem>& items, const ShapeRasterizer::Matrix& m) {
    cairo_t* cr = cairo_create(surface);
    cairo_matrix_t cm;
    cairo_matrix_init(&cm, m.a, m.b, m.c, m.d, m.tx, m.ty);
    cairo_set_matrix(cr, &cm);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (const auto& item : items) {
        if (!item.fill && !item.stroke) continue;
        cairo_new_path(cr);
        tracePath(cr, item.path);
        if (item.fill) {
            cairo_set_fill_rule(cr, item.evenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
            cairo_pattern_t* gradient = nullptr;
            if (const auto& g = item.fill->gradient) {
                // Across the path's own bounds, in its coordinates.
                const VectorRect b = item.path.bounds();
                const bool vertical = g->direction == GradientFill::Direction::Vertical;
                gradient = vertical ? cairo_pattern_create_linear(0, b.y, 0, b.bottom())
                                    : cairo_pattern_create_linear(b.x, 0, b.right(), 0);
                auto stop = [&](double at, uint32_t rgb, double alpha) {
                    cairo_pattern_add_color_stop_rgba(gradient, at, ((rgb >> 16) & 0xFF) / 255.0,
                                                      ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha);
                };
                stop(0, g->fromColor, g->fromAlpha);
                stop(1, g->toColor, g->toAlpha);
                cairo_set_source(cr, gradient);
            } else {
                setColor(cr, item.fill->color, item.fill->alpha);
            }
            // cairo_fill drops the path, so it is preserved when the stroke still needs it.
            if (item.stroke) cairo_fill_preserve(cr);
            else cairo_fill(cr);
            // The context holds its own reference to the source; this only gives up ours.
            if (gradient) cairo_pattern_destroy(gradient);
        }
        if (item.stroke) {
            setColor(cr, item.stroke->color, item.stroke->alpha);
            double width = item.stroke->thickness;
            if (width <= 0) { // a hairline: one pixel whatever the scale
                // One device pixel is turned back into path units: at a scale of 4 the width is
                // 0.25, which the matrix makes one pixel again.
                double dx = 1, dy = 0;
                cairo_device_to_user_distance(cr, &dx, &dy);
                width = std::hypot(dx, dy);
            }
            cairo_set_line_width(cr, width);
            cairo_stroke(cr);
        }
    }
    cairo_destroy(cr);
    // Pending drawing must reach the pixels before the callers read them directly.
    cairo_surface_flush(surface);
}

void throwNoSurface(int width, int height) {
    throw std::runtime_error("shape rasteriser: cannot make a " + std::to_string(width) + "x" +
                             std::to_string(height) + " surface");
}

} // namespace

RgbaImage ShapeRasterizer::rasterize(const std::vector<GraphicsItem>& items, int width, int height, const Matrix& m,
                                     const ColorTransform& colors) {
    RgbaImage out(std::max(0, width), std::max(0, height));
    if (out.empty()) return out;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    // Cairo returns an object even on failure, so its status has to be asked for, and it must be
    // destroyed before the throw.
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        throwNoSurface(width, height);
    }
    drawItems(surface, items, m);

    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const bool transform = !colors.isIdentity();
    for (int y = 0; y < height; ++y) {
        // Rows are found by cairo's stride, which may exceed width * 4. A pixel is one native
        // 32-bit value, so the shifts work in either byte order.
        const uint32_t* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
        uint8_t* dst = &out.pixels[static_cast<size_t>(y) * width * 4];
        for (int x = 0; x < width; ++x, dst += 4) {
            const uint32_t p = row[x];
            uint8_t a = static_cast<uint8_t>(p >> 24);
            uint8_t r = 0, g = 0, b = 0;
            if (a != 0) { // un-premultiply
                // Adding a / 2 rounds to nearest: a stored 64 at alpha 128 gives (16320 + 64) /
                // 128 = 128. Alpha 0 is left out because it would divide by zero.
                r = static_cast<uint8_t>((((p >> 16) & 0xFF) * 255 + a / 2) / a);
                g = static_cast<uint8_t>((((p >> 8) & 0xFF) * 255 + a / 2) / a);
                b = static_cast<uint8_t>(((p & 0xFF) * 255 + a / 2) / a);
            }
            // The transform expects straight colours, so it follows the division. Clear pixels are
            // skipped, or an alpha offset would fill the whole box around the drawing.
            if (transform && a != 0) colors.apply(r, g, b, a);
            dst[0] = r;
            dst[1] = g;
            dst[2] = b;
            dst[3] = a;
        }
    }
    cairo_surface_destroy(surface);
    return out;
}

// Paints directly into the caller's array, over what it already holds, and then converts the whole
// array in place.
void ShapeRasterizer::rasterizeArgb(const std::vector<GraphicsItem>& items, uint32_t* argb, int width, int height,
                                    const Matrix& m) {
    if (width <= 0 || height <= 0) return;
    // The array has no row padding, so cairo must accept rows of exactly width * 4 bytes.
    if (cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, width) != width * 4) throwNoSurface(width, height);
    cairo_surface_t* surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(argb),
                                                                   CAIRO_FORMAT_ARGB32, width, height, width * 4);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        throwNoSurface(width, height);
    }
    drawItems(surface, items, m);
    cairo_surface_destroy(surface);
    // Cairo leaves premultiplied pixels: only the partly covered ones change.
    const size_t count = size_t(width) * size_t(height);
    for (size_t i = 0; i < count; ++i) {
        const uint32_t p = argb[i];
        const uint32_t a = p >> 24;
        if (a == 0xFF) continue;
        if (a == 0) {
            argb[i] = 0;
            continue;
        }
        const uint32_t r = uint8_t((((p >> 16) & 0xFF) * 255 + a / 2) / a);
        const uint32_t g = uint8_t((((p >> 8) & 0xFF) * 255 + a / 2) / a);
        const uint32_t b = uint8_t(((p & 0xFF) * 255 + a / 2) / a);
        argb[i] = (a << 24) | (r << 16) | (g << 8) | b;
    }
}

// Bytes per row, rounded up to cairo's alignment (a width of 5 takes 8); the buffer for
// rasterizeCoverage needs this times the height.
int ShapeRasterizer::coverageStride(int width) { return cairo_format_stride_for_width(CAIRO_FORMAT_A8, width); }

// An A8 surface stores alpha alone, so the items' colours have no effect while their alpha does.
void ShapeRasterizer::rasterizeCoverage(const std::vector<GraphicsItem>& items, uint8_t* coverage, int width,
                                        int height, const Matrix& m) {
    if (width <= 0 || height <= 0) return;
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(coverage, CAIRO_FORMAT_A8, width, height, coverageStride(width));
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        throwNoSurface(width, height);
    }
    drawItems(surface, items, m);
    cairo_surface_destroy(surface);
}

ShapeRasterizer::Result ShapeRasterizer::rasterize(const Graphics& graphics, double scale, const ColorTransform& colors) {
    Result result;
    const VectorRect b = graphics.bounds();
    if (b.width <= 0 && b.height <= 0) return result;
    // Rounding outwards and adding a pixel leaves room for soft edges and for hairlines, which the
    // bounds don't widen for. With x from 0.3 to 10.3 at scale 2, x0 is -1 and x1 is 22: 23
    // pixels, whose left edge lies at -0.5 in local units.
    const double x0 = std::floor(b.x * scale) - 1, y0 = std::floor(b.y * scale) - 1;
    const double x1 = std::ceil(b.right() * scale) + 1, y1 = std::ceil(b.bottom() * scale) + 1;
    Matrix m{scale, 0, 0, scale, -x0, -y0};
    // The casts need finite bounds of moderate size, which Shape::texture checks beforehand.
    result.image = rasterize(graphics.items(), static_cast<int>(x1 - x0), static_cast<int>(y1 - y0), m, colors);
    result.originX = x0 / scale;
    result.originY = y0 / scale;
    return result;
}

} // namespace platform
