#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// An axis-aligned rectangle in floating-point coordinates.
struct VectorRect {
    double x = 0, y = 0, width = 0, height = 0;
    bool empty() const { return width <= 0 && height <= 0; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
};

// One outline made of straight, quadratic and cubic segments, possibly several subpaths.
class VectorPath final {
public:
    enum class Op { MoveTo, LineTo, QuadTo, CubicTo, Close };
    struct Command {
        Op op;
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0, x = 0, y = 0; // control points, then end point
    };

    void moveTo(double x, double y);
    void lineTo(double x, double y);
    void curveTo(double cx, double cy, double x, double y); // quadratic
    void cubicCurveTo(double c1x, double c1y, double c2x, double c2y, double x, double y);
    void closePath();

    void addRect(double x, double y, double w, double h);
    void addEllipse(double cx, double cy, double rx, double ry);
    void addCircle(double cx, double cy, double r) { addEllipse(cx, cy, r, r); }
    void addRoundRect(double x, double y, double w, double h, double radius);

    // Parses SVG path data (M L H V C S Q T Z, absolute and relative). Throws
    // std::invalid_argument naming the offending position on malformed data.
    static VectorPath fromSvg(std::string_view data);

    const std::vector<Command>& commands() const { return _commands; }
    bool empty() const { return _commands.empty(); }
    double currentX() const { return _curX; }
    double currentY() const { return _curY; }

    // Tight bounds of the geometry (curve extremes, not control points); empty rect when no segment,
    // all NaN when a coordinate is not finite.
    VectorRect bounds() const;

    bool operator==(const VectorPath& other) const;

private:
    void ensureStarted();
    std::vector<Command> _commands;
    double _curX = 0, _curY = 0;
    double _startX = 0, _startY = 0;
    bool _started = false;
};

bool operator==(const VectorPath::Command& a, const VectorPath::Command& b);

} // namespace platform
