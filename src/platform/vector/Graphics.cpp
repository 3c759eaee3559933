/*
 * Turns pen calls into a list of painted paths. A segment goes into the open fill, the open stroke
 * or both, or into an unpainted item when neither style is set. Ending a fill or changing a style
 * moves the open items it concerns to the finished list, whose order is the paint order. Changes
 * are reported through changed(), so drawing one rectangle notifies the listener several times.
 */
#include "platform/vector/Graphics.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

void Graphics::changed() {
    ++_version;
    if (_listener.fn) _listener.fn();
}

// The version is not copied but moves on from this object's own count, so a holder that remembered
// the old number notices the new drawing even if the other object's count happens to match it.
Graphics& Graphics::operator=(const Graphics& other) {
    if (this == &other) return *this;
    _items = other._items;
    _fill = other._fill;
    _stroke = other._stroke;
    _ghost = other._ghost;
    _fillStyle = other._fillStyle;
    _lineStyle = other._lineStyle;
    _penX = other._penX;
    _penY = other._penY;
    changed();
    return *this;
}

void Graphics::clear() {
    _items.clear();
    _fill.reset();
    _stroke.reset();
    _ghost.reset();
    _fillStyle.reset();
    _lineStyle.reset();
    _penX = _penY = 0;
    changed();
}

void Graphics::flushFill() {
    if (_fill) {
        _fill->path.closePath();
        if (!_fill->path.empty()) _items.push_back(std::move(*_fill));
        // A moved-from optional still counts as set; without the reset the next segment would be
        // added to the leftover item.
        _fill.reset();
    }
}

void Graphics::flushStroke() {
    if (_stroke) {
        if (!_stroke->path.empty()) _items.push_back(std::move(*_stroke));
        _stroke.reset();
    }
}

void Graphics::flushGhost() {
    if (_ghost) {
        if (!_ghost->path.empty()) _items.push_back(std::move(*_ghost));
        _ghost.reset();
    }
}

void Graphics::beginFill(uint32_t color, double alpha) {
    endFill();
    _fillStyle = FillStyle{color & 0xFFFFFF, std::clamp(alpha, 0.0, 1.0), std::nullopt};
    changed();
}

void Graphics::beginGradientFill(GradientFill::Direction direction, uint32_t fromColor, uint32_t toColor,
                                 double fromAlpha, double toAlpha) {
    endFill();
    FillStyle style{fromColor & 0xFFFFFF, 1, std::nullopt};
    style.gradient = GradientFill{direction, fromColor & 0xFFFFFF, std::clamp(fromAlpha, 0.0, 1.0), toColor & 0xFFFFFF,
                                  std::clamp(toAlpha, 0.0, 1.0)};
    _fillStyle = style;
    changed();
}

// The stroke is flushed along with the fill so that the open outline lands right after its region;
// left open, it would reach the list after the next fill and paint over it.
void Graphics::endFill() {
    flushFill();
    flushStroke();
    flushGhost();
    _fillStyle.reset();
    changed();
}

// An open fill is left alone, so one region can have outlines in several styles. A negative
// thickness becomes 0, the hairline.
void Graphics::lineStyle(double thickness, uint32_t color, double alpha) {
    flushStroke();
    flushGhost();
    _lineStyle = LineStyle{std::max(0.0, thickness), color & 0xFFFFFF, std::clamp(alpha, 0.0, 1.0)};
    changed();
}

void Graphics::noLineStyle() {
    flushStroke();
    _lineStyle.reset();
    changed();
}

// Items open only when a segment needs them, starting at the pen: after beginFill and moveTo(10,
// 10), lineTo(20, 10) opens the fill at (10, 10) and then adds the line. Callers must therefore
// move the pen after this call, not before.
template <class F> void Graphics::segment(F&& add) {
    auto track = [&](std::optional<GraphicsItem>& item, auto init) {
        if (!item) {
            item.emplace();
            init(*item);
            item->path.moveTo(_penX, _penY);
        }
        add(item->path);
    };
    if (_fillStyle) track(_fill, [&](GraphicsItem& i) { i.fill = _fillStyle; });
    if (_lineStyle) track(_stroke, [&](GraphicsItem& i) { i.stroke = _lineStyle; });
    if (!_fillStyle && !_lineStyle) track(_ghost, [](GraphicsItem&) {});
    changed();
}

// Starts a new subpath in the items already open, so two shapes drawn within one fill share a
// region; with none open only the pen moves.
void Graphics::moveTo(double x, double y) {
    _penX = x;
    _penY = y;
    if (_fill) _fill->path.moveTo(x, y);
    if (_stroke) _stroke->path.moveTo(x, y);
    if (_ghost) _ghost->path.moveTo(x, y);
    changed();
}

void Graphics::lineTo(double x, double y) {
    segment([&](VectorPath& p) { p.lineTo(x, y); });
    _penX = x;
    _penY = y;
}

void Graphics::curveTo(double cx, double cy, double x, double y) {
    segment([&](VectorPath& p) { p.curveTo(cx, cy, x, y); });
    _penX = x;
    _penY = y;
}

void Graphics::cubicCurveTo(double c1x, double c1y, double c2x, double c2y, double x, double y) {
    segment([&](VectorPath& p) { p.cubicCurveTo(c1x, c1y, c2x, c2y, x, y); });
    _penX = x;
    _penY = y;
}

void Graphics::drawRect(double x, double y, double w, double h) {
    moveTo(x, y);
    lineTo(x + w, y);
    lineTo(x + w, y + h);
    lineTo(x, y + h);
    lineTo(x, y);
}

// Replays a scratch path through the pen calls so that the current styles apply. Close becomes a
// line to the point it carries, since the pen has no closing call.
void Graphics::drawRoundRect(double x, double y, double w, double h, double radius) {
    VectorPath shape;
    shape.addRoundRect(x, y, w, h, radius);
    for (const auto& c : shape.commands()) {
        switch (c.op) {
        case VectorPath::Op::MoveTo: moveTo(c.x, c.y); break;
        case VectorPath::Op::LineTo:
        case VectorPath::Op::Close: lineTo(c.x, c.y); break;
        case VectorPath::Op::QuadTo: curveTo(c.x1, c.y1, c.x, c.y); break;
        case VectorPath::Op::CubicTo: cubicCurveTo(c.x1, c.y1, c.x2, c.y2, c.x, c.y); break;
        }
    }
}

void Graphics::drawCircle(double cx, double cy, double r) { drawEllipse(cx, cy, r, r); }

void Graphics::drawEllipse(double cx, double cy, double rx, double ry) {
    VectorPath shape;
    shape.addEllipse(cx, cy, rx, ry);
    for (const auto& c : shape.commands()) {
        if (c.op == VectorPath::Op::MoveTo) moveTo(c.x, c.y);
        else if (c.op == VectorPath::Op::CubicTo) cubicCurveTo(c.x1, c.y1, c.x2, c.y2, c.x, c.y);
    }
}

// Flushing first keeps earlier drawing beneath this item. The styles stay set, so the next segment
// opens fresh items at the pen.
void Graphics::drawItem(GraphicsItem item) {
    flushFill();
    flushStroke();
    flushGhost();
    if (!item.path.empty()) _items.push_back(std::move(item));
    changed();
}

std::vector<GraphicsItem> Graphics::items() const {
    std::vector<GraphicsItem> all = _items;
    if (_fill && !_fill->path.empty()) all.push_back(*_fill);
    if (_stroke && !_stroke->path.empty()) all.push_back(*_stroke);
    if (_ghost && !_ghost->path.empty()) all.push_back(*_ghost);
    return all;
}

bool Graphics::empty() const {
    return _items.empty() && !(_fill && !_fill->path.empty()) && !(_stroke && !_stroke->path.empty()) &&
           !(_ghost && !_ghost->path.empty());
}

VectorRect Graphics::bounds() const {
    bool any = false;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (const auto& item : items()) {
        VectorRect r = item.path.bounds();
        if (std::isnan(r.x)) return r; // a coordinate that is not finite spoils the whole drawing
        if (r.width <= 0 && r.height <= 0 && r.x == 0 && r.y == 0 && item.path.commands().size() < 2) continue;
        // Half the thickness goes on each side: a path from x 10 to 30 with a stroke of 4 covers 8
        // to 32. A hairline adds nothing.
        double pad = item.stroke ? item.stroke->thickness / 2 : 0;
        double ax = r.x - pad, ay = r.y - pad, bx = r.right() + pad, by = r.bottom() + pad;
        if (!any) {
            x0 = ax, y0 = ay, x1 = bx, y1 = by;
            any = true;
        } else {
            x0 = std::min(x0, ax), y0 = std::min(y0, ay), x1 = std::max(x1, bx), y1 = std::max(y1, by);
        }
    }
    if (!any) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

} // namespace platform
