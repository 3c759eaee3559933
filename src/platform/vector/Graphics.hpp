#pragma once

#include "platform/vector/VectorPath.hpp"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace platform {

// A linear gradient across the bounds of the filled path: from its top edge to its bottom edge
// (Vertical) or from its left edge to its right edge (Horizontal), colours 0xRRGGBB.
struct GradientFill {
    enum class Direction { Vertical, Horizontal };
    Direction direction = Direction::Vertical;
    uint32_t fromColor = 0;
    double fromAlpha = 1;
    uint32_t toColor = 0;
    double toAlpha = 1;
    bool operator==(const GradientFill&) const = default;
};

struct FillStyle {
    uint32_t color = 0; // 0xRRGGBB
    double alpha = 1;
    std::optional<GradientFill> gradient; // when set, it paints instead of color and alpha
    bool operator==(const FillStyle&) const = default;
};

struct LineStyle {
    double thickness = 1; // 0: a hairline, one pixel wide at any scale
    uint32_t color = 0;
    double alpha = 1;
    bool operator==(const LineStyle&) const = default;
};

// One painted path: filled, stroked, both, or neither (then it only widens the bounds).
struct GraphicsItem {
    VectorPath path;
    std::optional<FillStyle> fill;
    std::optional<LineStyle> stroke;
    bool evenOdd = true; // fill rule; overlapping subpaths cut holes like the editor's shapes
    bool operator==(const GraphicsItem&) const = default;
};

// A drawing list with the familiar pen API: beginFill / lineStyle / moveTo / lineTo / curveTo /
// cubicCurveTo / endFill, plus the usual rectangles and ellipses. Segments drawn while a fill is on
// join that fill's region; segments drawn while a line style is set are stroked; segments drawn with
// neither paint nothing but still count in bounds().
class Graphics final {
public:
    void clear();
    void beginFill(uint32_t color, double alpha = 1);
    // A fill that runs linearly from one colour to the other across what it fills (for example a
    // rounded rectangle drawn next, top to bottom).
    void beginGradientFill(GradientFill::Direction direction, uint32_t fromColor, uint32_t toColor,
                           double fromAlpha = 1, double toAlpha = 1);
    void endFill();
    void lineStyle(double thickness, uint32_t color = 0, double alpha = 1);
    void noLineStyle();

    void moveTo(double x, double y);
    void lineTo(double x, double y);
    void curveTo(double cx, double cy, double x, double y);
    void cubicCurveTo(double c1x, double c1y, double c2x, double c2y, double x, double y);

    void drawRect(double x, double y, double w, double h);
    void drawRoundRect(double x, double y, double w, double h, double radius);
    void drawCircle(double cx, double cy, double r);
    void drawEllipse(double cx, double cy, double rx, double ry);

    // Adds a finished item as it stands (the pen state is not used or changed).
    void drawItem(GraphicsItem item);

    // Every item, including the ones still being drawn, in paint order.
    std::vector<GraphicsItem> items() const;
    bool empty() const;
    // Bounds of all geometry, strokes widened by half their thickness (all NaN when a coordinate
    // is not finite).
    VectorRect bounds() const;
    // Grows by one with every change; a shape re-rasterises when it differs from the last one seen.
    uint64_t version() const { return _version; }

    // Called after every change (a shape uses it to know that it must be drawn again). Copies of a
    // Graphics never take the listener over, and assigning to one keeps its own listener.
    void setChangeListener(std::function<void()> listener) { _listener.fn = std::move(listener); }

    Graphics() = default;
    Graphics(const Graphics& other) = default;
    Graphics& operator=(const Graphics& other);
    bool operator==(const Graphics& other) const { return items() == other.items(); }

private:
    struct Listener {
        std::function<void()> fn;
        Listener() = default;
        Listener(const Listener&) {}
        Listener& operator=(const Listener&) { return *this; }
    };
    void changed();

    template <class F> void segment(F&& add);
    void flushFill();
    void flushStroke();
    void flushGhost();

    std::vector<GraphicsItem> _items;
    std::optional<GraphicsItem> _fill, _stroke, _ghost;
    std::optional<FillStyle> _fillStyle;
    std::optional<LineStyle> _lineStyle;
    double _penX = 0, _penY = 0;
    uint64_t _version = 0;
    Listener _listener;
};

} // namespace platform
