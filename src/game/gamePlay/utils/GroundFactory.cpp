/*
 * Turns a level's outline points into its ground: a scan for finding the surface, coloured strata,
 * decorations and the final bitmaps. generateShapeToScan feeds drawScanBitmap, scanShape reads
 * surface points from that scan, and generateOnGroundelems sets its clips on such points.
 * renderGroundPair then draws the strata filled by drawGround together with the decorations. The
 * scan shape and the strata both come from outlineRegion, which keeps the visible surface on the
 * scanned one.
 */
#include "game/gamePlay/utils/GroundFactory.hpp"

#include "game/gamePlay/utils/CommonConstants.hpp"
#include "game/mvc/data/GameplayVals.hpp"
#include "platform/clips/ClipLibrary.hpp"
#include "platform/clips/EditorClip.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Random.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/vector/Shape.hpp"
#include "platform/vector/ShapeRasterizer.hpp"

#include <algorithm>
#include <cmath>
#include <future>

namespace game {

namespace {

struct V {
    double x, y;
};
V operator-(V a, V b) { return {a.x - b.x, a.y - b.y}; }
V operator+(V a, V b) { return {a.x + b.x, a.y + b.y}; }
V operator*(V a, double k) { return {a.x * k, a.y * k}; }
double length(V a) { return std::hypot(a.x, a.y); }
// A zero vector stays zero, so that coinciding outline points do not cause a division by zero.
V unit(V a) {
    const double l = length(a);
    return l > 0 ? V{a.x / l, a.y / l} : V{0, 0};
}

} // namespace

namespace {

// The outline's smooth curve, closed down to the battlefield's bottom corners, filled in `colour`
// and moved down by `dy`.
void outlineRegion(platform::Graphics& g, const std::vector<vo::GroundPoint>& points, double dy, std::uint32_t colour) {
    if (points.empty()) return;
    const size_t n = points.size();
    std::vector<V> p(n);
    for (size_t i = 0; i < n; ++i) p[i] = {points[i].x, points[i].y + dy};
    const double k = 1 - 0.2;
    std::vector<V> forward(n, V{0, 0}), backward(n, V{0, 0});
    // Both handles of an inner point lie along the bisector of the directions to and from it, so
    // the curve passes through without a corner. Each is 0.5 * 0.8 = 0.4 of its own segment's
    // length: 40 pixels for a segment of 100.
    for (size_t i = 1; i + 1 < n; ++i) {
        const V t = unit(unit(p[i] - p[i - 1]) + unit(p[i + 1] - p[i]));
        forward[i] = t * (0.5 * k * length(p[i + 1] - p[i]));
        backward[i] = t * (-0.5 * k * length(p[i] - p[i - 1]));
    }
    // The last point has one neighbour, so its handle points straight back at it. The first
    // point's handle stays zero, which puts the first control point on the point itself.
    if (n >= 2) backward[n - 1] = (p[n - 2] - p[n - 1]) * (0.5 * k);

    g.beginFill(colour, 1);
    g.moveTo(p[0].x, p[0].y);
    for (size_t i = 0; i + 1 < n; ++i) {
        const V c1 = p[i] + forward[i];
        const V c2 = p[i + 1] + backward[i + 1];
        g.cubicCurveTo(c1.x, c1.y, c2.x, c2.y, p[i + 1].x, p[i + 1].y);
    }
    // The bottom corners are not moved by `dy`, so a lowered stratum still reaches down to the
    // battlefield's bottom edge.
    g.lineTo(GameplayVals::BACKGROUND_WIDTH, GameplayVals::BACKGROUND_HEIGHT);
    g.lineTo(0, GameplayVals::BACKGROUND_HEIGHT);
    g.lineTo(p[0].x, p[0].y);
    g.endFill();
}

} // namespace

platform::Graphics GroundFactory::generateShapeToScan(const std::vector<vo::GroundPoint>& points) {
    platform::Graphics g;
    outlineRegion(g, points, 0, 0xFF0000);
    return g;
}

void GroundFactory::drawGround(const std::vector<vo::GroundPoint>& points, std::array<platform::Graphics, 10>& strata,
                               const std::vector<std::uint32_t>& colours, const std::vector<double>& offsets) {
    double dy = 0;
    for (size_t k = 0; k < strata.size(); ++k) {
        // offsets[0] is never read. Offsets {5, 20, 30} put the strata at 0, 20 and 50, and the
        // remaining ones stay at 50. A stratum without a colour is painted in 0, black.
        if (k > 0 && k < offsets.size()) dy += offsets[k];
        strata[k].clear();
        outlineRegion(strata[k], points, dy, k < colours.size() ? colours[k] : 0);
    }
}

void GroundFactory::generateOnGroundelems(platform::DisplayObjectContainer& container, int spacing,
                                          const std::vector<SurfacePoint>& points, const std::string& clipClass,
                                          platform::Random& random, Span keepClear) {
    container.removeChildren();
    if (spacing <= 0) return;
    const auto& library = platform::ClipLibrary::shared();
    if (!library->hasClass(clipClass)) {
        platform::Log::warn("[GroundFactory] no decoration clip " + clipClass + ": the ground stays bare");
        return;
    }
    // Starting past the first point also guarantees that points[i - 1], needed for the slope,
    // exists.
    for (size_t i = 3; i < points.size(); i += size_t(spacing)) {
        const double r = random.nextDouble();
        if (r >= CommonConstants::ON_GROUND_ELEMS_FACTOR) continue;
        auto clip = library->create(clipClass);
        if (!clip) continue;
        // The draw that passed the test also picks the frame. With 10 frames, 0.75 gives frame 7,
        // and 0.05 gives 0, which is raised to 1.
        clip->gotoAndStop(std::max(1, int(std::floor(r * clip->totalFrames()))));
        clip->setX(float(points[i].x));
        clip->setY(float(points[i].y));
        clip->setRotation(float(getElementAngle(&points[i - 1], &points[i]) * M_PI / 180));
        container.addChild(clip);
        // The bounds are taken in the container's coordinates after the clip has been placed and
        // turned, so it is added first and removed again if it overlaps. A clip that merely
        // touches the edge of the span stays.
        const auto bounds = clip->getBounds(&container);
        if (bounds.x < keepClear.to && bounds.x + bounds.width > keepClear.from) container.removeChild(clip);
    }
}

namespace {

// Control points are mapped like end points. An affine map of a Bezier curve is the curve of its
// mapped points, so the result is exact and needs no flattening.
platform::VectorPath transformed(const platform::VectorPath& path, const platform::Matrix& m) {
    platform::VectorPath out;
    auto px = [&](double x, double y) { return m.a * x + m.c * y + m.tx; };
    auto py = [&](double x, double y) { return m.b * x + m.d * y + m.ty; };
    for (const auto& c : path.commands()) {
        switch (c.op) {
        case platform::VectorPath::Op::MoveTo: out.moveTo(px(c.x, c.y), py(c.x, c.y)); break;
        case platform::VectorPath::Op::LineTo: out.lineTo(px(c.x, c.y), py(c.x, c.y)); break;
        case platform::VectorPath::Op::QuadTo:
            out.curveTo(px(c.x1, c.y1), py(c.x1, c.y1), px(c.x, c.y), py(c.x, c.y));
            break;
        case platform::VectorPath::Op::CubicTo:
            out.cubicCurveTo(px(c.x1, c.y1), py(c.x1, c.y1), px(c.x2, c.y2), py(c.x2, c.y2), px(c.x, c.y), py(c.x, c.y));
            break;
        case platform::VectorPath::Op::Close: out.closePath(); break;
        }
    }
    return out;
}

// Every vector shape under `node`, in paint order, in the coordinates of `space`.
void collectShapes(const platform::DisplayObject& node, const platform::DisplayObject& space,
                   std::vector<platform::GraphicsItem>& out) {
    // An invisible container hides its whole subtree from the ground bitmap.
    if (!node.visible()) return;
    if (const auto* shape = dynamic_cast<const platform::Shape*>(&node)) {
        const platform::Matrix m = shape->getTransformationMatrix(&space);
        // Each item is copied, so replacing its path leaves the shape's own graphics unchanged.
        for (auto item : shape->graphics().items()) {
            item.path = transformed(item.path, m);
            out.push_back(std::move(item));
        }
        return;
    }
    if (const auto* container = dynamic_cast<const platform::DisplayObjectContainer*>(&node))
        for (int i = 0; i < container->numChildren(); ++i) collectShapes(*container->getChildAt(i), space, out);
}

} // namespace

namespace {

// The strata, then the decorations' shapes, in paint order.
std::vector<platform::GraphicsItem> groundItems(const std::array<platform::Graphics, 10>& strata,
                                                const platform::DisplayObjectContainer& decorations) {
    std::vector<platform::GraphicsItem> items;
    for (const auto& stratum : strata)
        for (const auto& item : stratum.items()) items.push_back(item);
    // The container itself is the reference space, so its own position and scale do not enter the
    // result.
    for (int i = 0; i < decorations.numChildren(); ++i) collectShapes(*decorations.getChildAt(i), decorations, items);
    return items;
}

// Touches nothing but the items and the new bitmap, so that it may run on any thread.
std::shared_ptr<platform::BitmapData> rasterizeGround(const std::vector<platform::GraphicsItem>& items, double left) {
    constexpr int side = GroundFactory::TEXTURE_SIDE;
    platform::ShapeRasterizer::Matrix m;
    // Maps world x to (x - left) * 0.5: with left at 2048, world x 3000 lands on bitmap column
    // 476.
    m.a = m.d = GroundFactory::TEXTURE_SCALE;
    m.tx = -left * GroundFactory::TEXTURE_SCALE;
    auto bitmap = platform::BitmapData::make(side, side);
    platform::ShapeRasterizer::rasterizeArgb(items, bitmap->pixels(), side, side, m);
    bitmap->markChanged();
    return bitmap;
}

} // namespace

std::shared_ptr<platform::BitmapData> GroundFactory::renderGround(const std::array<platform::Graphics, 10>& strata,
                                                                  const platform::DisplayObjectContainer& decorations,
                                                                  double left) {
    return rasterizeGround(groundItems(strata, decorations), left);
}

std::array<std::shared_ptr<platform::BitmapData>, 2>
GroundFactory::renderGroundPair(const std::array<platform::Graphics, 10>& strata,
                                const platform::DisplayObjectContainer& decorations) {
    // The display tree is read here, before the second thread starts; both threads then only read
    // the finished list. It is declared before the future, whose get, or destructor if the first
    // drawing throws, waits for the thread, so the reference captured below stays valid.
    const auto items = groundItems(strata, decorations);
    // 1024 / 0.5 = 2048 world pixels for each texture, so the two together cover x from 0 to 4096.
    constexpr double width = TEXTURE_SIDE / TEXTURE_SCALE;
    auto second = std::async(std::launch::async, [&items] { return rasterizeGround(items, width); });
    auto first = rasterizeGround(items, 0);
    return {std::move(first), second.get()};
}

std::shared_ptr<GroundScan> GroundFactory::drawScanBitmap(const platform::Graphics& shape) {
    const int width = int(GameplayVals::BACKGROUND_WIDTH) + 100, height = int(GameplayVals::BACKGROUND_HEIGHT) + 100;
    auto scan = std::make_shared<GroundScan>(width, height, platform::ShapeRasterizer::coverageStride(width));
    platform::ShapeRasterizer::rasterizeCoverage(shape.items(), scan->rows(), width, height, {});
    return scan;
}

std::vector<GroundFactory::SurfacePoint> GroundFactory::scanShape(const GroundScan& bitmap, int step,
                                                                  double yOffset) {
    std::vector<SurfacePoint> points;
    if (step <= 0) return points;
    // The extra column catches the remainder of the division: for width 3310 and step 20, column
    // 165 is x 3300. When the step divides the width evenly, as 10 does, the check in the loop
    // stops at x 3310.
    const int columns = bitmap.width() / step + 1;
    for (int i = 0; i < columns; ++i) {
        const int x = i * step;
        if (x >= bitmap.width()) break;
        // Searches downwards and stops at the first pixel with any coverage, so a partly covered
        // edge pixel counts as ground. A column without ground adds no point, so a point's index
        // need not match its column.
        for (int y = 0; y < bitmap.height(); ++y)
            if (bitmap.coverage(x, y) != 0) {
                points.push_back({double(x), y + yOffset});
                break;
            }
    }
    if (!points.empty()) points.push_back({points.back().x + step, points.back().y});
    return points;
}

// The slope in degrees, between -90 and 90 and the same for either order of the points. As y runs
// down, a positive angle falls to the right: (0, 100) and (20, 120) give 45. A missing point or a
// vertical pair gives 0.
double GroundFactory::getElementAngle(const SurfacePoint* a, const SurfacePoint* b) {
    if (!a || !b || a->x == b->x) return 0;
    return std::atan((a->y - b->y) / (a->x - b->x)) * 180 / M_PI;
}

// Looks through the battlefield's 1415 rows and not the scan's margin below them. An empty column
// gives 0, which cannot be told apart from ground in the top row.
double GroundFactory::getFirstYPosFromBitmapShape(const GroundScan& scan, int x) {
    for (int y = 0; y < 1415; ++y)
        if (scan.coverage(x, y) != 0) return y;
    return 0;
}

} // namespace game
