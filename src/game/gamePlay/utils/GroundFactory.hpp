#pragma once

#include "platform/display/BitmapData.hpp"
#include "platform/vector/Graphics.hpp"
#include "vo/LevelVO.hpp"

#include <memory>
#include <vector>

namespace game {

// Drawing of a level's ground from its outline: the red scan shape and bitmap, and the surface
// points along it.
class GroundFactory {
public:
    struct SurfacePoint {
        double x = 0;
        double y = 0;
    };

    // The outline's smooth curve (tension 0.2) closed down to the battlefield's bottom corners,
    // filled in opaque pure red.
    static platform::Graphics generateShapeToScan(const std::vector<vo::GroundPoint>& points);
    // The scan bitmap of a shape: transparent, 3310 x 1515, pixel (x, y) = world point (x, y).
    static std::shared_ptr<platform::BitmapData> drawScanBitmap(const platform::Graphics& shape);
    // The first ground pixel of every `step`-th column, plus one point a step right of the last.
    static std::vector<SurfacePoint> scanShape(const platform::BitmapData& bitmap, int step, double yOffset = 0);
    static double getElementAngle(const SurfacePoint* a, const SurfacePoint* b);
    static double getFirstYPosFromBitmapShape(const platform::BitmapData& bitmap, int x);
};

} // namespace game
