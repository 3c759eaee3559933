/*
 * Builds an outline as a flat list of commands and measures it. The drawing methods append a
 * command and move a pen, from which the next segment starts; a flag tells whether a subpath is
 * open, and a segment drawn without one opens it first. The shape helpers and the SVG parser use
 * these same methods. bounds() replays the list with a pen of its own.
 */
#include "platform/vector/VectorPath.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <stdexcept>

namespace platform {

// Exact comparison without tolerance. The drawing methods set unused control points to 0, so those
// fields cannot make equal segments differ.
bool operator==(const VectorPath::Command& a, const VectorPath::Command& b) {
    return a.op == b.op && a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2 && a.x == b.x &&
           a.y == b.y;
}

bool VectorPath::operator==(const VectorPath& other) const { return _commands == other._commands; }

// After a close the pen sits on the old start point. Closing at (2, 3) and then calling lineTo(5,
// 5) stores MoveTo (2, 3) before the line.
void VectorPath::ensureStarted() {
    if (!_started) moveTo(_curX, _curY);
}

void VectorPath::moveTo(double x, double y) {
    _commands.push_back({Op::MoveTo, 0, 0, 0, 0, x, y});
    _curX = _startX = x;
    _curY = _startY = y;
    _started = true;
}

void VectorPath::lineTo(double x, double y) {
    ensureStarted();
    _commands.push_back({Op::LineTo, 0, 0, 0, 0, x, y});
    _curX = x;
    _curY = y;
}

void VectorPath::curveTo(double cx, double cy, double x, double y) {
    ensureStarted();
    _commands.push_back({Op::QuadTo, cx, cy, 0, 0, x, y});
    _curX = x;
    _curY = y;
}

void VectorPath::cubicCurveTo(double c1x, double c1y, double c2x, double c2y, double x, double y) {
    ensureStarted();
    _commands.push_back({Op::CubicTo, c1x, c1y, c2x, c2y, x, y});
    _curX = x;
    _curY = y;
}

// Without an open subpath this does nothing, so a second close adds no command. The start point is
// stored as the end point, which lets bounds() treat the closing edge as a line.
void VectorPath::closePath() {
    if (!_started) return;
    _commands.push_back({Op::Close, 0, 0, 0, 0, _startX, _startY});
    _curX = _startX;
    _curY = _startY;
    _started = false;
}

void VectorPath::addRect(double x, double y, double w, double h) {
    moveTo(x, y);
    lineTo(x + w, y);
    lineTo(x + w, y + h);
    lineTo(x, y + h);
    closePath();
}

void VectorPath::addEllipse(double cx, double cy, double rx, double ry) {
    // Four cubic quarter arcs; the handle length makes the error below 0.03 %.
    const double k = 0.5522847498307936;
    moveTo(cx + rx, cy);
    cubicCurveTo(cx + rx, cy + k * ry, cx + k * rx, cy + ry, cx, cy + ry);
    cubicCurveTo(cx - k * rx, cy + ry, cx - rx, cy + k * ry, cx - rx, cy);
    cubicCurveTo(cx - rx, cy - k * ry, cx - k * rx, cy - ry, cx, cy - ry);
    cubicCurveTo(cx + k * rx, cy - ry, cx + rx, cy - k * ry, cx + rx, cy);
    closePath();
}

void VectorPath::addRoundRect(double x, double y, double w, double h, double radius) {
    // Limits the radius to half the shorter side so corners cannot overlap: width 10, height 4 and
    // radius 5 give 2. A negative radius or size gives 0, hence a plain rectangle.
    double r = std::max(0.0, std::min({radius, w / 2, h / 2}));
    if (r <= 0) {
        addRect(x, y, w, h);
        return;
    }
    const double k = 0.5522847498307936 * r;
    moveTo(x + r, y);
    lineTo(x + w - r, y);
    cubicCurveTo(x + w - r + k, y, x + w, y + r - k, x + w, y + r);
    lineTo(x + w, y + h - r);
    cubicCurveTo(x + w, y + h - r + k, x + w - r + k, y + h, x + w - r, y + h);
    lineTo(x + r, y + h);
    cubicCurveTo(x + r - k, y + h, x, y + h - r + k, x, y + h - r);
    lineTo(x, y + r);
    cubicCurveTo(x, y + r - k, x + r - k, y, x + r, y);
    closePath();
}

namespace {

struct Extents {
    double minX = std::numeric_limits<double>::infinity(), minY = minX;
    double maxX = -std::numeric_limits<double>::infinity(), maxY = maxX;
    bool finite = true;
    // min and max keep the old value when x or y is NaN, so the flag is the only trace of such a
    // point.
    void add(double x, double y) {
        if (!std::isfinite(x) || !std::isfinite(y)) finite = false;
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    }
};

// Parameters in (0,1) where the derivative of a 1-D cubic Bezier vanishes.
void cubicExtremaT(double p0, double p1, double p2, double p3, std::vector<double>& out) {
    // For the values 0, 1, 1, 0 this gives a = 0, b = -2, c = 1, so the extreme lies at t = 0.5.
    const double a = -p0 + 3 * p1 - 3 * p2 + p3;
    const double b = 2 * (p0 - 2 * p1 + p2);
    const double c = p1 - p0;
    // derivative / 3 = a t^2 + b t + c
    if (std::abs(a) < 1e-12) {
        // Dividing by a near-zero a would blow up. An elevated quadratic ends here, since its
        // cubic term cancels.
        if (std::abs(b) > 1e-12) out.push_back(-c / b);
        return;
    }
    const double disc = b * b - 4 * a * c;
    if (disc < 0) return;
    const double s = std::sqrt(disc);
    // Roots outside (0,1) are stored too; the caller must filter them.
    out.push_back((-b + s) / (2 * a));
    out.push_back((-b - s) / (2 * a));
}

double cubicAt(double p0, double p1, double p2, double p3, double t) {
    const double u = 1 - t;
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

} // namespace

VectorRect VectorPath::bounds() const {
    Extents e;
    double cx = 0, cy = 0;
    bool any = false;
    for (const auto& c : _commands) {
        switch (c.op) {
        case Op::MoveTo:
            cx = c.x;
            cy = c.y;
            break;
        case Op::LineTo:
        case Op::Close:
            // The segment's start is added here and not at MoveTo, so a move that no segment
            // follows does not widen the bounds.
            e.add(cx, cy);
            e.add(c.x, c.y);
            any = true;
            cx = c.x;
            cy = c.y;
            break;
        // Each cubic control point lies two thirds of the way from an end point to the quadratic
        // one: x values 0, 9, 0 become 0, 6, 6, 0, with the extreme 4.5 at t = 0.5.
        case Op::QuadTo: {
            // Elevate to cubic for one extrema routine.
            const double c1x = cx + 2.0 / 3.0 * (c.x1 - cx), c1y = cy + 2.0 / 3.0 * (c.y1 - cy);
            const double c2x = c.x + 2.0 / 3.0 * (c.x1 - c.x), c2y = c.y + 2.0 / 3.0 * (c.y1 - c.y);
            Command cubic{Op::CubicTo, c1x, c1y, c2x, c2y, c.x, c.y};
            std::vector<double> ts;
            cubicExtremaT(cx, cubic.x1, cubic.x2, cubic.x, ts);
            cubicExtremaT(cy, cubic.y1, cubic.y2, cubic.y, ts);
            e.add(cx, cy);
            e.add(c.x, c.y);
            // The list mixes parameters from x and y. Both coordinates are evaluated at each t,
            // which is harmless because the result is a point on the curve.
            for (double t : ts)
                if (t > 0 && t < 1)
                    e.add(cubicAt(cx, cubic.x1, cubic.x2, cubic.x, t), cubicAt(cy, cubic.y1, cubic.y2, cubic.y, t));
            any = true;
            cx = c.x;
            cy = c.y;
            break;
        }
        case Op::CubicTo: {
            std::vector<double> ts;
            cubicExtremaT(cx, c.x1, c.x2, c.x, ts);
            cubicExtremaT(cy, c.y1, c.y2, c.y, ts);
            e.add(cx, cy);
            e.add(c.x, c.y);
            for (double t : ts)
                if (t > 0 && t < 1) e.add(cubicAt(cx, c.x1, c.x2, c.x, t), cubicAt(cy, c.y1, c.y2, c.y, t));
            any = true;
            cx = c.x;
            cy = c.y;
            break;
        }
        }
    }
    if (!any) return {};
    if (!e.finite) {
        const double nan = std::numeric_limits<double>::quiet_NaN();
        return {nan, nan, nan, nan};
    }
    return {e.minX, e.minY, e.maxX - e.minX, e.maxY - e.minY};
}

namespace {

// A cursor over the path text. It holds only a view, so the text must outlive the reader.
class SvgPathReader final {
public:
    explicit SvgPathReader(std::string_view s) : _s(s) {}

    void skipSeparators() {
        while (_pos < _s.size() && (std::isspace(static_cast<unsigned char>(_s[_pos])) || _s[_pos] == ','))
            ++_pos;
    }
    bool atEnd() {
        skipSeparators();
        return _pos >= _s.size();
    }
    bool nextIsNumber() {
        skipSeparators();
        if (_pos >= _s.size()) return false;
        char c = _s[_pos];
        return std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '+' || c == '.';
    }
    char command() {
        skipSeparators();
        // Reads without an end check: the caller must have seen atEnd() return false.
        char c = _s[_pos];
        if (!std::isalpha(static_cast<unsigned char>(c))) fail("expected a path command");
        ++_pos;
        return c;
    }
    double number() {
        skipSeparators();
        if (_pos >= _s.size()) fail("expected a number");
        // strtod needs a terminated string, which a view does not promise; the 64-character cap
        // avoids copying the whole rest for each number. Parsing stops at the first character that
        // does not fit, so "10-5" reads as 10 and then -5.
        std::string buf(_s.substr(_pos, std::min<size_t>(64, _s.size() - _pos)));
        char* end = nullptr;
        double v = std::strtod(buf.c_str(), &end);
        if (end == buf.c_str()) fail("expected a number");
        _pos += static_cast<size_t>(end - buf.c_str());
        if (!std::isfinite(v)) fail("number out of range");
        return v;
    }
    [[noreturn]] void fail(const std::string& what) const {
        throw std::invalid_argument("path data: " + what + " at character " + std::to_string(_pos + 1));
    }

private:
    std::string_view _s;
    size_t _pos = 0;
};

} // namespace

VectorPath VectorPath::fromSvg(std::string_view data) {
    VectorPath p;
    SvgPathReader r(data);
    char cmd = 0;
    double lastCtrlX = 0, lastCtrlY = 0; // reflection point for S and T
    char lastOp = 0;
    while (!r.atEnd()) {
        // A number here repeats the previous command with new arguments. Close is excluded because
        // it consumes nothing, so repeating it would never advance.
        if (!r.nextIsNumber()) cmd = r.command();
        else if (cmd == 0) r.fail("path data must start with a command");
        else if (cmd == 'Z' || cmd == 'z') r.fail("number after a close command");
        const bool rel = std::islower(static_cast<unsigned char>(cmd));
        // Taken once per segment: all points of a relative curve are offset from the pen position
        // before it.
        const double ox = rel ? p._curX : 0, oy = rel ? p._curY : 0;
        const char up = static_cast<char>(std::toupper(static_cast<unsigned char>(cmd)));
        switch (up) {
        case 'M': {
            // Separate declarators run left to right, so x is read before y. Passing both reads as
            // call arguments would leave their order open.
            double x = r.number() + ox, y = r.number() + oy;
            p.moveTo(x, y);
            // "m 1 1 2 2" moves to (1, 1) and then draws a line to (3, 3).
            cmd = rel ? 'l' : 'L'; // further pairs are line segments
            break;
        }
        case 'L': {
            double x = r.number() + ox, y = r.number() + oy;
            p.lineTo(x, y);
            break;
        }
        case 'H': p.lineTo(r.number() + ox, p._curY); break;
        case 'V': p.lineTo(p._curX, r.number() + oy); break;
        case 'C': {
            double a = r.number() + ox, b = r.number() + oy, c = r.number() + ox, d = r.number() + oy;
            double x = r.number() + ox, y = r.number() + oy;
            p.cubicCurveTo(a, b, c, d, x, y);
            lastCtrlX = c;
            lastCtrlY = d;
            break;
        }
        case 'S': {
            double c1x = p._curX, c1y = p._curY;
            // Mirrors the last control point through the pen: pen (10, 0) and control (8, 3) give
            // (12, -3). After any other command the control point is the pen itself.
            if (lastOp == 'C' || lastOp == 'S') {
                c1x = 2 * p._curX - lastCtrlX;
                c1y = 2 * p._curY - lastCtrlY;
            }
            double c = r.number() + ox, d = r.number() + oy, x = r.number() + ox, y = r.number() + oy;
            p.cubicCurveTo(c1x, c1y, c, d, x, y);
            lastCtrlX = c;
            lastCtrlY = d;
            break;
        }
        case 'Q': {
            double a = r.number() + ox, b = r.number() + oy, x = r.number() + ox, y = r.number() + oy;
            p.curveTo(a, b, x, y);
            lastCtrlX = a;
            lastCtrlY = b;
            break;
        }
        case 'T': {
            double cx = p._curX, cy = p._curY;
            if (lastOp == 'Q' || lastOp == 'T') {
                cx = 2 * p._curX - lastCtrlX;
                cy = 2 * p._curY - lastCtrlY;
            }
            double x = r.number() + ox, y = r.number() + oy;
            p.curveTo(cx, cy, x, y);
            // The computed point is kept so that a run of T commands goes on reflecting.
            lastCtrlX = cx;
            lastCtrlY = cy;
            break;
        }
        case 'Z': p.closePath(); break;
        default: r.fail(std::string("unsupported path command '") + cmd + "'");
        }
        // Stores the letter handled in this round, not cmd, which M has already changed.
        lastOp = up;
    }
    return p;
}

} // namespace platform
