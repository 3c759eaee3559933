/*
 * Checks the bounds that VectorPath computes from SVG path data and that Graphics computes from
 * drawing calls, along with the errors for malformed data and the version counter of Graphics.
 * Expected values are worked out from the curve equations, so bounds taken from control points
 * would fail.
 */
#include "platform/vector/Graphics.hpp"
#include "platform/vector/VectorPath.hpp"

#include <gtest/gtest.h>

using platform::Graphics;
using platform::VectorPath;

namespace {

// Path data with the bounds it must give: left, top, width and height.
struct BoundsCase {
    const char* d;
    double x, y, w, h;
};

} // namespace

TEST(VectorPath, SvgDataGivesTightBounds) {
    // In the S case the control point (100,-100) mirrors about (100,0) to (100,100), so the second
    // half dips to 0.75 * 100 = 75 and the height is 75 + 75 = 150. The T case mirrors (50,-100)
    // to (150,100), reaching 50 below, hence height 100.
    const BoundsCase cases[] = {
        {"M0 0 L10 0 L10 5 Z", 0, 0, 10, 5},
        {"m5,5 l10,0 v10 h-10 z", 5, 5, 10, 10},
        // A cubic bulging up: extremes at the curve, not at the control points (y -75 at t = 0.5).
        {"M0 0 C0 -100 100 -100 100 0", 0, -75, 100, 75},
        // Quadratic with control (50,-100): top at y -50.
        {"M0 0 Q50 -100 100 0", 0, -50, 100, 50},
        // Smooth continuation mirrors the previous control point.
        {"M0 0 C0 -100 100 -100 100 0 S200 100 200 0", 0, -75, 200, 150},
        {"M0 0 Q50 -100 100 0 T200 0", 0, -50, 200, 100},
        {"M0 0", 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.d);
        auto b = VectorPath::fromSvg(c.d).bounds();
        EXPECT_NEAR(b.x, c.x, 1e-9);
        EXPECT_NEAR(b.y, c.y, 1e-9);
        EXPECT_NEAR(b.width, c.w, 1e-9);
        EXPECT_NEAR(b.height, c.h, 1e-9);
    }
}

TEST(VectorPath, MalformedSvgDataIsRejectedWithPosition) {
    // In turn: numbers before any command, a missing coordinate, an unknown command, numbers after
    // a close, and text where a number belongs.
    for (const char* d : {"10 10 L5 5", "M0 0 L5", "M0 0 X3 3", "M0 0 Z 4 4", "M0 0 Lfoo"}) {
        SCOPED_TRACE(d);
        try {
            VectorPath::fromSvg(d);
            // FAIL returns from the test, so the first accepted string ends the loop. An exception
            // of another type is not caught here and fails the test too.
            FAIL() << "accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find("at character"), std::string::npos) << e.what();
        }
    }
}

TEST(Graphics, UnpaintedGeometryStillWidensBoundsAndStrokesAddHalfTheirWidth) {
    Graphics g;
    g.drawCircle(0, 0, 100); // neither fill nor line: paints nothing
    g.beginFill(0xFF0000);
    g.moveTo(0, 500);
    g.lineTo(3210, 500);
    g.lineTo(3210, 1415);
    g.lineTo(0, 1415);
    g.endFill();
    auto b = g.bounds();
    EXPECT_NEAR(b.x, -100, 1e-9);
    EXPECT_NEAR(b.y, -100, 1e-9);
    // The circle reaches from -100 and the rectangle to 3210 and 1415, so the union is 3310 by
    // 1515.
    EXPECT_NEAR(b.width, 3310, 1e-9);
    EXPECT_NEAR(b.height, 1515, 1e-9);
    auto items = g.items();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_FALSE(items[0].fill || items[0].stroke);
    EXPECT_TRUE(items[1].fill.has_value());

    Graphics s;
    s.lineStyle(4, 0x000000);
    s.moveTo(10, 10);
    s.lineTo(20, 10);
    auto sb = s.bounds();
    // Half of the width 4 is added on every side, beyond the line's ends as well: x 10 - 2 = 8,
    // width 10 + 4 = 14, and a flat line gets height 4.
    EXPECT_NEAR(sb.x, 8, 1e-9);
    EXPECT_NEAR(sb.y, 8, 1e-9);
    EXPECT_NEAR(sb.width, 14, 1e-9);
    EXPECT_NEAR(sb.height, 4, 1e-9);
}

TEST(Graphics, EveryEditChangesTheVersionAndClearEmpties) {
    Graphics g;
    auto v0 = g.version();
    g.beginFill(0x123456);
    g.drawRect(0, 0, 4, 4);
    EXPECT_GT(g.version(), v0);
    EXPECT_FALSE(g.empty());
    auto v1 = g.version();
    g.clear();
    // clear() moves the version forward instead of resetting it, so a holder of an older version
    // number still notices the change.
    EXPECT_GT(g.version(), v1);
    EXPECT_TRUE(g.empty());
    EXPECT_TRUE(g.bounds().empty());
}
