/*
 * Checks how a level's ground travels from an outline to a collision chain. A filled bitmap is
 * scanned column by column for the top of the ground, the points found are scaled from pixels to
 * physics units at 60 pixels each, and the chain is then read back for heights. The chain, the
 * ground body and the wall body are static state of GroundUtils, so a test that fills the chain by
 * hand also empties it. The last test covers GroundFactory's own route, from outline to shape to
 * bitmap to surface points.
 */
#include "../BattleTestKit.hpp"

#include "game/gamePlay/utils/GroundFactory.hpp"
#include "game/gamePlay/utils/GroundUtils.hpp"

#include <gtest/gtest.h>

using namespace battle_test;
using game::GroundFactory;
using game::GroundUtils;

namespace {

// Fills from y down to the bitmap's bottom at 1515, so the first covered row in any column is y.
std::shared_ptr<game::GroundScan> flatGround(int y) {
    auto scan = std::make_shared<game::GroundScan>(3310, 1515, 3312);
    scan->fill(0, y, 3310, 1515 - y, 255);
    return scan;
}

} // namespace

TEST(GroundUtils, FlatGroundScansIntoAChainUnderTheDrawnSurface) {
    auto bmp = flatGround(1200);
    auto points = GroundUtils::scanForegShape(*bmp, 60);
    // One point per 60 pixels from 0 to 3180 gives 3180 / 60 + 1 = 54.
    ASSERT_EQ(points.size(), 54u);
    EXPECT_EQ(points.back().x, 3180);
    // Scaling works in place and adds a closing point at 3210 / 60 = 53.5 with the height of the
    // point before it. A surface at 1200 would be 20, but 20.2 is expected: the chain lies 12
    // pixels below the drawn edge.
    GroundUtils::scalePoints(points);
    ASSERT_EQ(points.size(), 55u);
    EXPECT_DOUBLE_EQ(points[1].x, 1.0);
    EXPECT_NEAR(points[0].y, 20.2, 1e-12);
    EXPECT_DOUBLE_EQ(points[53].x, 53.0);
    EXPECT_DOUBLE_EQ(points.back().x, 53.5);
    EXPECT_DOUBLE_EQ(points.back().y, points[53].y);
    // x is truncated to three decimals
    std::vector<GroundUtils::ChainPoint> odd{{100, 0}};
    GroundUtils::scalePoints(odd);
    EXPECT_DOUBLE_EQ(odd[0].x, 1.666);
}

TEST(GroundUtils, ColumnWithoutGroundIsSkipped) {
    auto bmp = flatGround(1200);
    bmp->fill(110, 0, 20, 1515, 0);  // column 120 cut away
    auto points = GroundUtils::scanForegShape(*bmp, 60);
    ASSERT_EQ(points.size(), 53u);
    // Without column 120 the points run 0, 60, 180, so a gap shortens the list instead of leaving
    // a placeholder.
    EXPECT_EQ(points[2].x, 180);
}

TEST(GroundUtils, GroundHeightUnderAColumn) {
    GroundUtils::ground_points = {{0, 20.2}, {10, 15}, {53.5, 15}};
    struct Case {
        double x, y;
    };
    // The height comes from the chain point to the right, without interpolation: 300 / 60 = 5 lies
    // between 0 and 10 and yields 15. Even x 0, exactly on the first point, yields 15 and not
    // 20.2.
    for (const Case& c : {Case{300, 15 * 60}, Case{0, 15 * 60}, Case{1000, 900}, Case{3210, 900},
                          // outside the chain: the nearest end's height, never the x itself
                          Case{-150, 20.2 * 60}, Case{3360, 900}}) {
        SCOPED_TRACE(c.x);
        EXPECT_NEAR(GroundUtils::getFirstYposition(c.x), c.y, 1e-9);
    }
    GroundUtils::ground_points.clear();
}

TEST(GroundUtils, BuildsChainWallsAndGroundInTheWorld) {
    Battle b;
    ASSERT_TRUE(b.startLevel(flatLevel({})));
    EXPECT_NEAR(GroundUtils::getFirstYposition(1000), 1212, 1e-3);
    ASSERT_TRUE(GroundUtils::ground && GroundUtils::wall);
    int edges = 0, walls = 0;
    for (b2Fixture* f = GroundUtils::ground->GetFixtureList(); f; f = f->GetNext()) {
        ++edges;
        EXPECT_EQ(f->GetFilterData().groupIndex, -2);
        EXPECT_FLOAT_EQ(f->GetFriction(), 1);
    }
    std::vector<b2AABB> boxes;
    for (b2Fixture* f = GroundUtils::wall->GetFixtureList(); f; f = f->GetNext()) {
        ++walls;
        EXPECT_EQ(f->GetFilterData().groupIndex, -4);
        boxes.push_back(f->GetAABB(0));
    }
    // The 55 scaled points are joined by 54 edges.
    EXPECT_EQ(edges, 54);
    EXPECT_EQ(walls, 4);
    // Creation order is top, left, right, bottom; the last fixture is listed first.
    ASSERT_EQ(boxes.size(), 4u);
    EXPECT_NEAR(boxes[0].lowerBound.y * 60, 1400, 1);  // the floor
    EXPECT_NEAR(boxes[1].lowerBound.x * 60, 3210, 1);  // the right wall
    EXPECT_NEAR(boxes[3].lowerBound.y * 60, -800, 1);  // the ceiling
}

TEST(GroundFactory, ScanCoversExactlyTheGround) {
    std::vector<vo::GroundPoint> outline{{0, 1000}, {1600, 800}, {3210, 1100}};
    auto bmp = GroundFactory::drawScanBitmap(GroundFactory::generateShapeToScan(outline));
    ASSERT_EQ(bmp->width(), 3310);
    ASSERT_EQ(bmp->height(), 1515);
    EXPECT_EQ(bmp->coverage(1600, 900), 255);
    EXPECT_EQ(bmp->coverage(1600, 700), 0);
    EXPECT_EQ(bmp->coverage(1600, 1414), 255);
    EXPECT_EQ(bmp->coverage(1600, 1420), 0);  // closed along the battlefield's bottom
    const double top = GroundFactory::getFirstYPosFromBitmapShape(*bmp, 1600);
    EXPECT_NEAR(top, 800, 1.5);
    auto surface = GroundFactory::scanShape(*bmp, 100);
    ASSERT_EQ(surface.size(), 34u);  // columns 0..3200 plus one at 3300
    EXPECT_EQ(surface.back().x, 3300);
    // The outline ends at 3210, so the point at 3300 repeats the height found at column 3200,
    // index 32.
    EXPECT_EQ(surface.back().y, surface[32].y);
    GroundFactory::SurfacePoint a{0, 0}, c{100, 100};
    EXPECT_NEAR(GroundFactory::getElementAngle(&a, &c), 45, 1e-9);
    // A missing neighbour gives angle 0 instead of being read.
    EXPECT_EQ(GroundFactory::getElementAngle(&a, nullptr), 0);
}
