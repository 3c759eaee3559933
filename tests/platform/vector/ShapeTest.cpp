/*
 * Checks when a Shape redraws its texture, how its bounds and hit test follow geometry and
 * placement, and what it does with drawings it cannot rasterize. Edits go through graphics(),
 * texture(scale) produces or reuses the bitmap, and rasterizations() reveals which of the two
 * happened. The counts build up within a test, so the order of its calls matters.
 */
#include "platform/core/Log.hpp"
#include "platform/vector/Shape.hpp"

#include <cmath>

#include <gtest/gtest.h>

using namespace platform;

TEST(Shape, RasterisesOnlyWhenSomethingChanged) {
    auto s = Shape::make();
    s->graphics().beginFill(0x336699);
    s->graphics().drawCircle(0, 0, 10);
    auto first = s->texture(1);
    ASSERT_TRUE(first);
    EXPECT_EQ(s->texture(1), first);
    EXPECT_EQ(s->rasterizations(), 1);
    const uint64_t revision = s->treeRevision();

    s->graphics().lineTo(30, 0);
    EXPECT_GT(s->treeRevision(), revision); // cached bitmaps above it see the change
    s->texture(1);
    EXPECT_EQ(s->rasterizations(), 2);

    s->setColorTransform(ColorTransform::solid(0xFF0000));
    s->texture(1);
    // Setting an equal transform again must not discard the texture: the two calls together raise
    // the count by one, from 2 to 3.
    s->setColorTransform(ColorTransform::solid(0xFF0000));
    s->texture(1);
    EXPECT_EQ(s->rasterizations(), 3);
    // The leftmost point is -10 and the margin one pixel, so local (0, 0) lands at 10 + 1 = 11.
    EXPECT_EQ(s->texture(1)->source()->getPixel32(11, 11), 0xFFFF0000u); // centre, one pixel margin

    s->texture(2); // drawn bigger: rasterised finer
    EXPECT_EQ(s->rasterizations(), 4);
    // Requested scales snap to fixed steps and stop at 4, however large the request.
    EXPECT_EQ(s->resolutionFor(0.8), 0.75);
    EXPECT_EQ(s->resolutionFor(100), 4);
}

TEST(Shape, BoundsFollowTheGeometryAndThePlacement) {
    auto s = Shape::make();
    EXPECT_TRUE(s->getBounds(s.get()).isEmpty());
    s->graphics().beginFill(0);
    s->graphics().drawRect(-5, 0, 10, 4);
    s->setScale(2);
    s->setX(100);
    Rectangle own = s->getBounds(s.get());
    EXPECT_FLOAT_EQ(own.x, -5);
    EXPECT_FLOAT_EQ(own.width, 10);
    // Scaling comes before the move: -5 * 2 + 100 = 90, with width 10 * 2 and height 4 * 2.
    Rectangle parent = s->bounds();
    EXPECT_FLOAT_EQ(parent.x, 90);
    EXPECT_FLOAT_EQ(parent.width, 20);
    EXPECT_FLOAT_EQ(parent.height, 8);
    // The point is in the shape's own coordinates; in the parent's, x 0 would miss the 90..110
    // span.
    EXPECT_EQ(s->hitTest(Point(0, 2)), s);
    EXPECT_EQ(s->hitTest(Point(6, 2)), nullptr);
}

TEST(Shape, DrawingsTooLargeOrNotFiniteAreSkippedWithALogLine) {
    for (double far : {1e6, std::nan("")}) {
        SCOPED_TRACE(far);
        // Created anew in each round, so the line logged for 1e6 cannot satisfy the check for NaN.
        Log::Capture log;
        auto s = Shape::make();
        s->setName("ground");
        s->graphics().beginFill(0xFF0000);
        s->graphics().drawRect(0, 0, far, 10);
        EXPECT_EQ(s->texture(0.25), nullptr);
        EXPECT_TRUE(log.contains("[Shape] \"ground\" is too large or not finite")) << testing::PrintToString(log.lines());
    }
    // The battlefield's scan shape (3310 x 1515) still draws whole at full size.
    auto scan = Shape::make();
    // Drawn before any fill, the circle paints nothing but extends the bounds to -100. The width
    // becomes 100 + 3210 + 2 margin pixels = 3312, and local points shift by 101 in the probes
    // below.
    scan->graphics().drawCircle(0, 0, 100);
    scan->graphics().beginFill(0xFF0000);
    scan->graphics().drawRect(0, 600, 3210, 815);
    EXPECT_EQ(scan->resolutionFor(1), 1);
    auto tex = scan->texture(1);
    ASSERT_TRUE(tex);
    EXPECT_EQ(tex->source()->width(), 3312);
    EXPECT_EQ(tex->source()->getPixel32(101 + 5, 101 + 700), 0xFFFF0000u);
    EXPECT_EQ(tex->source()->getPixel32(101 + 5, 101 + 500), 0u);
}
