/*
 * Turns the ground coverage bitmap into static physics bodies. Generation takes the topmost
 * covered pixel of every 60th column, converts those points to physics units and strings edges
 * between them, beside a second static body that holds the boundary boxes. The converted points
 * stay in the shared ground_points, which height queries read later, so a query sees a level's
 * ground only after generation has run for it. A game reset drops both body pointers and the
 * points.
 */
#include "game/gamePlay/utils/GroundUtils.hpp"

#include "game/gamePlay/core/ContactReports.hpp"
#include "game/gamePlay/core/QuickPhys.hpp"
#include "game/mvc/data/GameplayVals.hpp"
#include "platform/core/ResetRegistry.hpp"

#include <algorithm>
#include <cmath>

namespace game {

std::vector<GroundUtils::ChainPoint> GroundUtils::scanForegShape(const GroundScan& bitmap, int step) {
    std::vector<ChainPoint> points;
    if (step <= 0) return points;
    // The extra column reaches the right border when the width is a multiple of the step: width
    // 120 and step 60 give x = 0, 60 and 120. Column 120 lies outside the scan, reads as 0 and
    // adds no point.
    const int columns = bitmap.width() / step + 1;
    for (int i = 0; i < columns; ++i) {
        const int x = i * step;
        if (x >= GameplayVals::BACKGROUND_WIDTH) break;
        for (int y = 0; y < bitmap.height(); ++y) {
            // Any coverage above 0 counts, so a partly covered rim pixel is already surface. A
            // column without ground adds nothing, and the later edge spans the gap between its
            // neighbours.
            if (bitmap.coverage(x, y) != 0) {
                points.push_back({double(x), double(y)});
                break;
            }
        }
    }
    return points;
}

std::vector<GroundUtils::ChainPoint>& GroundUtils::scalePoints(std::vector<ChainPoint>& points) {
    const double scale = GameplayVals::PHYSICAL_SCALE;
    for (ChainPoint& p : points) {
        p.x = std::trunc(p.x / scale * 1000) / 1000;
        p.y = p.y / scale + 0.2;
    }
    // Repeats the last height at the right border, which gives a flat final piece. An empty list
    // stays empty, since there is no height to repeat.
    if (!points.empty()) points.push_back({GameplayVals::BACKGROUND_WIDTH / scale, points.back().y});
    return points;
}

void GroundUtils::generatePhysForeground(b2World& physics, const GroundScan* bitmap) {
    b2World* world = &physics;

    // Without a bitmap the list stays empty: the walls are still built and the ground body gets no
    // edges.
    ground_points.clear();
    if (bitmap) ground_points = scanForegShape(*bitmap, 60);
    scalePoints(ground_points);

    const double w = GameplayVals::BACKGROUND_WIDTH, top = GameplayVals::TOP_BOUND;
    PhysOptions walls;
    walls.density = 1;
    walls.friction = 1;
    walls.filterGroupIndex = std::int16_t(GameplayVals::WALLS_INDEX);
    b2BodyDef def;
    def.type = b2_staticBody;
    wall = world->CreateBody(&def);
    // Thin boxes round the field: the ceiling, the two sides (from high above the sky down past the
    // floor) and the floor.
    constexpr double thick = 5, sideTop = -6000, sideHeight = 7800, floor = 1400;
    const double rects[4][4] = {
        {0, top, w, thick}, {0, sideTop, thick, sideHeight}, {w, sideTop, thick, sideHeight}, {0, floor, w, thick}};
    for (const auto& r : rects) {
        FixtureDefinition box = QuickPhys::box(r[2], r[3], r[0], r[1], 0, walls);
        ContactReports::set(wall->CreateFixture(&box.get()), true, false, false, false);
    }

    PhysOptions edges = walls;
    edges.filterGroupIndex = std::int16_t(GameplayVals::GROUND_INDEX);
    ground = world->CreateBody(&def);
    // Written as i + 1 < size() because size() - 1 would wrap round on an empty list.
    for (size_t i = 0; i + 1 < ground_points.size(); ++i) {
        const b2Vec2 a(float(ground_points[i].x), float(ground_points[i].y));
        const b2Vec2 b(float(ground_points[i + 1].x), float(ground_points[i + 1].y));
        // Points closer than Box2D's linear slop would form a degenerate edge. Both sides are
        // squared, which spares a square root.
        if (b2DistanceSquared(a, b) < b2_linearSlop * b2_linearSlop) continue;
        FixtureDefinition edge = QuickPhys::edge(a, b, edges);
        ContactReports::set(ground->CreateFixture(&edge.get()), true, false, false, false);
    }
}

double GroundUtils::getFirstYposition(double x) {
    if (ground_points.empty()) return GameplayVals::BACKGROUND_HEIGHT;
    const double scale = GameplayVals::PHYSICAL_SCALE;
    const double u = x / scale;
    for (size_t i = 0; i + 1 < ground_points.size(); ++i) {
        const ChainPoint& a = ground_points[i];
        const ChainPoint& b = ground_points[i + 1];
        // Takes the higher end of the piece (y grows downwards) and does not interpolate: ends at
        // 20 and 22 units answer 20 times the scale anywhere between them. The 0.2 units added by
        // scalePoints are part of the answer.
        if (a.x <= u && b.x >= u) return std::min(a.y, b.y) * scale;
    }
    // Outside the chain: the nearest end's height.
    return (u < ground_points.front().x ? ground_points.front().y : ground_points.back().y) * scale;
}

namespace {
const platform::ResetRegistry::Entry registered("GroundUtils", platform::ResetRegistry::GAME, [] {
    GroundUtils::forgetBodies();
    GroundUtils::ground_points.clear();
});
} // namespace

} // namespace game
