#pragma once

#include "game/gamePlay/utils/GroundScan.hpp"
#include "platform/display/Point.hpp"

#include <box2d/box2d.h>

#include <vector>

namespace game {

// The physics ground of a level: the surface of the ground bitmap scanned into a chain of points,
// a static chain of edges along it, and the four boundary walls.
class GroundUtils final {
public:
    struct ChainPoint {
        double x = 0;
        double y = 0;
    };

    static inline std::vector<ChainPoint> ground_points;  // physics units, left to right
    static inline b2Body* wall = nullptr;
    static inline b2Body* ground = nullptr;

    static void generatePhysForeground(b2World& world, const GroundScan* scan);
    // Surface points in pixels, one per column of `step` px that holds ground.
    static std::vector<ChainPoint> scanForegShape(const GroundScan& scan, int step);
    // Pixels to physics units in place (x truncated to three decimals, y 0.2 units lower), plus the
    // level end piece at the battlefield's right edge.
    static std::vector<ChainPoint>& scalePoints(std::vector<ChainPoint>& points);
    // The ground height in pixels under column x; outside the chain, the height of its nearest end.
    static double getFirstYposition(double x);

    // Forgets the bodies (the world has destroyed them).
    static void forgetBodies() {
        wall = nullptr;
        ground = nullptr;
    }
};

} // namespace game
