#pragma once

#include "game/gamePlay/utils/GroundScan.hpp"
#include "platform/display/BitmapData.hpp"
#include "platform/vector/Graphics.hpp"
#include "vo/LevelVO.hpp"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace platform {
class DisplayObjectContainer;
class Random;
class Texture;
} // namespace platform

namespace game {

// A span of world x, from `from` to `to`.
struct GroundSpan {
    double from = 0;
    double to = 0;
};

// Drawing of a level's ground from its outline: the red scan shape and bitmap, and the surface
// points along it.
class GroundFactory final {
public:
    struct SurfacePoint {
        double x = 0;
        double y = 0;
    };

    // The outline's smooth curve (tension 0.2) closed down to the battlefield's bottom corners,
    // filled in opaque pure red.
    static platform::Graphics generateShapeToScan(const std::vector<vo::GroundPoint>& points);
    // The scan of a shape: 3310 x 1515, pixel (x, y) = world point (x, y).
    static std::shared_ptr<GroundScan> drawScanBitmap(const platform::Graphics& shape);

    // The visible ground: stratum 0 is the outline region in colour 0; stratum k the same region
    // moved down by the offsets 1..k summed, painted in colour k (later strata cover earlier ones).
    static void drawGround(const std::vector<vo::GroundPoint>& points, std::array<platform::Graphics, 10>& strata,
                           const std::vector<std::uint32_t>& colours, const std::vector<double>& offsets);
    // Empties the container, then for the surface points 3, 3 + spacing, ...: one draw r of the
    // generator; when r < ON_GROUND_ELEMS_FACTOR a clip of the class, stopped on frame
    // floor(r x its frame count) (0 shows frame 1), its origin on the point, turned along the slope.
    // Without the class in the shared clip library nothing is placed (logged). A clip whose bounds
    // would reach into the world x span `keepClear` (the tank's spot) is left out; its draw is made
    // all the same, so the others stay where they would be.
    using Span = GroundSpan;
    static void generateOnGroundelems(platform::DisplayObjectContainer& container, int spacing,
                                      const std::vector<SurfacePoint>& points, const std::string& clipClass,
                                      platform::Random& random, Span keepClear = {});
    // The strata and the decorations' vector shapes drawn at half scale into a transparent
    // 1024 x 1024 bitmap covering world x from `left` to left + 2048 and y 0-2048.
    static std::shared_ptr<platform::BitmapData> renderGround(const std::array<platform::Graphics, 10>& strata,
                                                              const platform::DisplayObjectContainer& decorations,
                                                              double left);
    // Both textures of the ground, side by side from world x 0, each as renderGround draws it; the
    // second is drawn on a thread of its own while this one draws the first.
    static std::array<std::shared_ptr<platform::BitmapData>, 2>
    renderGroundPair(const std::array<platform::Graphics, 10>& strata, const platform::DisplayObjectContainer& decorations);
    static constexpr int TEXTURE_SIDE = 1024;
    static constexpr double TEXTURE_SCALE = 0.5;
    // The first ground pixel of every `step`-th column, plus one point a step right of the last.
    static std::vector<SurfacePoint> scanShape(const GroundScan& scan, int step, double yOffset = 0);
    static double getElementAngle(const SurfacePoint* a, const SurfacePoint* b);
    static double getFirstYPosFromBitmapShape(const GroundScan& scan, int x);
    static std::vector<SurfacePoint> getArrayFromVector(const std::vector<SurfacePoint>& points) { return points; }
};

} // namespace game
