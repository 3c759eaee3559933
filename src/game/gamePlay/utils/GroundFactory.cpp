#include "game/gamePlay/utils/GroundFactory.hpp"

#include "game/mvc/data/GameplayVals.hpp"
#include "platform/vector/ShapeRasterizer.hpp"

#include <cmath>

namespace game {

namespace {

struct V {
    double x, y;
};
V operator-(V a, V b) { return {a.x - b.x, a.y - b.y}; }
V operator+(V a, V b) { return {a.x + b.x, a.y + b.y}; }
V operator*(V a, double k) { return {a.x * k, a.y * k}; }
double length(V a) { return std::hypot(a.x, a.y); }
V unit(V a) {
    const double l = length(a);
    return l > 0 ? V{a.x / l, a.y / l} : V{0, 0};
}

} // namespace

platform::Graphics GroundFactory::generateShapeToScan(const std::vector<vo::GroundPoint>& points) {
    platform::Graphics g;
    if (points.empty()) return g;
    const size_t n = points.size();
    std::vector<V> p(n);
    for (size_t i = 0; i < n; ++i) p[i] = {points[i].x, points[i].y};
    const double k = 1 - 0.2;
    std::vector<V> forward(n, V{0, 0}), backward(n, V{0, 0});
    for (size_t i = 1; i + 1 < n; ++i) {
        const V t = unit(unit(p[i] - p[i - 1]) + unit(p[i + 1] - p[i]));
        forward[i] = t * (0.5 * k * length(p[i + 1] - p[i]));
        backward[i] = t * (-0.5 * k * length(p[i] - p[i - 1]));
    }
    if (n >= 2) backward[n - 1] = (p[n - 2] - p[n - 1]) * (0.5 * k);

    g.beginFill(0xFF0000, 1);
    g.moveTo(p[0].x, p[0].y);
    for (size_t i = 0; i + 1 < n; ++i) {
        const V c1 = p[i] + forward[i];
        const V c2 = p[i + 1] + backward[i + 1];
        g.cubicCurveTo(c1.x, c1.y, c2.x, c2.y, p[i + 1].x, p[i + 1].y);
    }
    g.lineTo(GameplayVals::BACKGROUND_WIDTH, GameplayVals::BACKGROUND_HEIGHT);
    g.lineTo(0, GameplayVals::BACKGROUND_HEIGHT);
    g.lineTo(p[0].x, p[0].y);
    g.endFill();
    return g;
}

std::shared_ptr<platform::BitmapData> GroundFactory::drawScanBitmap(const platform::Graphics& shape) {
    const int width = int(GameplayVals::BACKGROUND_WIDTH) + 100, height = int(GameplayVals::BACKGROUND_HEIGHT) + 100;
    auto bitmap = platform::BitmapData::make(width, height);
    platform::ShapeRasterizer::rasterizeArgb(shape.items(), bitmap->pixels(), width, height, {});
    bitmap->markChanged();
    return bitmap;
}

std::vector<GroundFactory::SurfacePoint> GroundFactory::scanShape(const platform::BitmapData& bitmap, int step,
                                                                  double yOffset) {
    std::vector<SurfacePoint> points;
    if (step <= 0) return points;
    const int columns = bitmap.width() / step + 1;
    for (int i = 0; i < columns; ++i) {
        const int x = i * step;
        if (x >= bitmap.width()) break;
        for (int y = 0; y < bitmap.height(); ++y)
            if (bitmap.getPixel(x, y) != 0) {
                points.push_back({double(x), y + yOffset});
                break;
            }
    }
    if (!points.empty()) points.push_back({points.back().x + step, points.back().y});
    return points;
}

double GroundFactory::getElementAngle(const SurfacePoint* a, const SurfacePoint* b) {
    if (!a || !b || a->x == b->x) return 0;
    return std::atan((a->y - b->y) / (a->x - b->x)) * 180 / M_PI;
}

double GroundFactory::getFirstYPosFromBitmapShape(const platform::BitmapData& bitmap, int x) {
    for (int y = 0; y < 1415; ++y)
        if (bitmap.getPixel(x, y) != 0) return y;
    return 0;
}

} // namespace game
