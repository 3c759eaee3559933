/*
 * Builds box and circle fixtures at 60 px per metre and checks their sizes in metres, a copied
 * fixture and the unit conversions.
 */
#include "game/gamePlay/core/QuickPhys.hpp"

#include <gtest/gtest.h>

using game::QuickPhys;

TEST(QuickPhys, FixturesFromPixelSizes) {
    const double saved = QuickPhys::scale;
    QuickPhys::scale = 60;
    game::PhysOptions options;
    options.density = 0.4f;
    options.filterGroupIndex = 1;
    // The left edge lies at -30 px and the top at 0, so the centre is (0, 15) px, which is (0,
    // 0.25) in metres.
    auto box = QuickPhys::box(60, 30, -30, 0, 0, options);
    const b2FixtureDef& def = box.get();
    EXPECT_FLOAT_EQ(def.density, 0.4f);
    EXPECT_FLOAT_EQ(def.friction, 0.2f);  // the engine's default stays
    EXPECT_EQ(def.filter.groupIndex, 1);
    EXPECT_FLOAT_EQ(box.polygon.m_centroid.x, 0);
    EXPECT_FLOAT_EQ(box.polygon.m_centroid.y, 0.25f);
    auto turned = QuickPhys::box(60, 30, 0, 0, 90);
    b2AABB aabb;
    turned.polygon.ComputeAABB(&aabb, b2Transform(b2Vec2_zero, b2Rot(0)), 0);
    EXPECT_NEAR(aabb.upperBound.x - aabb.lowerBound.x, 0.5 + 2 * b2_polygonRadius, 1e-5);  // turned on its side
    // The position is the corner of the circle's bounding square: -22.5 px plus the radius of 37.5
    // px gives 15 px, or 0.25 m.
    auto copy = QuickPhys::circle(75, {}, -37.5, -22.5);
    auto circle = copy;  // copies keep their own shape
    EXPECT_EQ(circle.get().shape, &circle.circle);
    EXPECT_FLOAT_EQ(circle.circle.m_radius, 0.625f);
    EXPECT_FLOAT_EQ(circle.circle.m_p.y, 0.25f);
    EXPECT_DOUBLE_EQ(QuickPhys::radiansToDegrees(QuickPhys::degreesToRadians(33)), 33);
    EXPECT_DOUBLE_EQ(QuickPhys::metersToPixels(QuickPhys::pixelsToMeters(90)), 90);
    // The scale is static, so the saved value goes back for whatever runs later in the process.
    QuickPhys::scale = saved;
}
