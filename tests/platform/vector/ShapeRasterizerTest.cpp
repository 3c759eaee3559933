/*
 * Draws small shapes with ShapeRasterizer and checks chosen pixels against colours worked out by
 * hand from the geometry. Most tests build a Graphics, rasterize it and probe the result through
 * at(), which turns drawing coordinates into image pixels by way of the result's origin. Tests
 * that pass their own size and matrix get an image without that origin and read its pixels
 * directly. One test compares the three output forms, image, ARGB buffer and coverage buffer,
 * pixel by pixel.
 */
#include "platform/vector/ShapeRasterizer.hpp"

#include <gtest/gtest.h>

using platform::ColorTransform;
using platform::Graphics;
using platform::ShapeRasterizer;

namespace {

// A lens: a curve bulging up from (0,50) to (100,50) closed by a straight line.
Graphics lens(uint32_t color, double alpha = 1) {
    Graphics g;
    g.beginFill(color, alpha);
    g.moveTo(0, 50);
    // Both control points lie at y -10, but the curve reaches only 0.25 * 50 + 0.75 * -10 = 5 at
    // its middle, which is the top edge the probes rely on.
    g.cubicCurveTo(0, -10, 100, -10, 100, 50);
    g.lineTo(0, 50);
    g.endFill();
    return g;
}

// Subtracts the origin and truncates to a pixel index, so (50, 4.5) with origin (-1, 4) reads
// pixel (51, 0). No scale is applied, so it fits only results rasterized at scale 1, and a point
// left of or above the origin by a whole pixel gives a negative index.
uint32_t at(const ShapeRasterizer::Result& r, double localX, double localY) {
    return r.image.pixelArgb(static_cast<int>(localX - r.originX), static_cast<int>(localY - r.originY));
}

} // namespace

TEST(ShapeRasterizer, InsideTheCurveIsFilledOutsideIsTransparent) {
    auto r = ShapeRasterizer::rasterize(lens(0x3366CC));
    // Bounds: x 0..100, y 5..50 (the curve's top is at 50 - 45); one pixel of margin.
    EXPECT_EQ(r.originX, -1);
    EXPECT_EQ(r.originY, 4);
    // 100 units plus a margin pixel on both sides give 102, and 45 units give 47 the same way.
    EXPECT_EQ(r.image.width, 102);
    EXPECT_EQ(r.image.height, 47);
    struct Probe {
        double x, y;
        uint32_t argb;
    };
    const Probe probes[] = {
        {50, 20, 0xFF3366CC}, // under the curve's top
        {50, 45, 0xFF3366CC},
        {10, 40, 0xFF3366CC},
        {5, 10, 0x00000000},  // above the curve near the left end: outside though inside the box
        {95, 10, 0x00000000},
        {50, 5.0 - 0.5, 0},   // just above the top, in the margin row
    };
    for (const auto& p : probes) {
        SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
        EXPECT_EQ(at(r, p.x, p.y), p.argb);
    }
}

TEST(ShapeRasterizer, ColourTransformPaintsEverythingOneColourKeepingAlpha) {
    Graphics g = lens(0x3366CC, 0.5);
    // lens() has already ended its fill, so this line is stroked and encloses no filled area.
    g.lineStyle(3, 0xFFFFFF);
    g.moveTo(0, 60);
    g.lineTo(100, 60);
    auto r = ShapeRasterizer::rasterize(g, 1, ColorTransform::solid(0x00FF00));
    const uint32_t inside = at(r, 50, 30);
    // The colour reads back at full strength although the pixel is about half transparent:
    // pixelArgb gives colour that is not multiplied by alpha.
    EXPECT_EQ(inside & 0xFFFFFF, 0x00FF00u);
    // An alpha of 0.5 is 127.5 of 255, so either neighbouring integer must pass.
    EXPECT_NEAR(static_cast<int>(inside >> 24), 128, 1);
    // A stroke 3 wide centred on y 60 covers 58.5 to 61.5, so pixel row 60 is fully covered and
    // its alpha is exactly 255.
    EXPECT_EQ(at(r, 50, 60), 0xFF00FF00u); // the white stroke turns green as well
    EXPECT_EQ(at(r, 5, 10), 0u);
}

TEST(ShapeRasterizer, ScaleAndMatrixPlaceTheDrawing) {
    Graphics g;
    g.beginFill(0xFF0000);
    g.drawRect(10, 10, 10, 10);
    // The square shrinks to 5..10 on both axes and the origin falls at 4, so pixel (3, 3) shows
    // 7..8, well inside. It is read directly because at() knows nothing of scale.
    auto half = ShapeRasterizer::rasterize(g, 0.5);
    EXPECT_EQ(half.image.width, 7); // 5 px plus margins
    EXPECT_EQ(half.image.pixelArgb(3, 3), 0xFFFF0000u);

    // Moves the corner (10, 10) to (0, 0), so the square fills the 10 x 10 image from its first
    // pixel to its last; this overload adds no margin. The fill was never ended, and items() must
    // still deliver it.
    ShapeRasterizer::Matrix shift{1, 0, 0, 1, -10, -10};
    auto img = ShapeRasterizer::rasterize(g.items(), 10, 10, shift);
    EXPECT_EQ(img.pixelArgb(0, 0), 0xFFFF0000u);
    EXPECT_EQ(img.pixelArgb(9, 9), 0xFFFF0000u);
}

TEST(ShapeRasterizer, EvenOddFillLeavesAHole) {
    Graphics g;
    g.beginFill(0x000000);
    g.drawRect(0, 0, 30, 30);
    // Drawn within the same fill as the outer square. A ray from (15, 15) crosses both outlines,
    // an even count, so the point is outside; a separate beginFill would paint the inner square
    // instead.
    g.drawRect(10, 10, 10, 10);
    g.endFill();
    auto r = ShapeRasterizer::rasterize(g);
    EXPECT_EQ(at(r, 5, 5), 0xFF000000u);
    EXPECT_EQ(at(r, 15, 15), 0u);
}

TEST(ShapeRasterizer, ZeroThicknessStrokeIsAOnePixelHairlineAtAnyScale) {
    for (double scale : {1.0, 4.0}) {
        SCOPED_TRACE(scale);
        Graphics g;
        g.lineStyle(0, 0xFFFFFF);
        // Dividing by the scale puts the line at image y 10.5 each time, for example 2.625 * 4.
        // That is the middle of row 10, so a line one pixel thick covers this row exactly and
        // leaves rows 9 and 11 untouched. Any other height would spread it over two rows.
        g.moveTo(0, 10.5 / scale);
        g.lineTo(20, 10.5 / scale);
        ShapeRasterizer::Matrix m{scale, 0, 0, scale, 0, 0};
        auto img = ShapeRasterizer::rasterize(g.items(), 40, 20, m);
        EXPECT_EQ(img.pixelArgb(10, 10), 0xFFFFFFFFu);
        EXPECT_EQ(img.pixelArgb(10, 9), 0u);
        EXPECT_EQ(img.pixelArgb(10, 11), 0u);
    }
}

TEST(ShapeRasterizer, DrawingStraightIntoArgbPixelsOrCoverageGivesTheSamePicture) {
    // Curved edges, half-transparent fills, a stroke over a fill and a matrix that moves and scales:
    // every pixel, the partly covered ones included, must match the picture rasterize() makes, and
    // every coverage byte its alpha.
    Graphics mixed = lens(0xFF0000);
    mixed.beginFill(0x20C040, 0.4);
    mixed.drawCircle(60, 30, 25);
    mixed.endFill();
    mixed.lineStyle(3, 0x102030, 0.7);
    mixed.moveTo(5, 5);
    mixed.curveTo(50, 70, 110, 10);
    // The last matrix stretches x by 1.7, so the lens ends near 1.7 * 100 + 3.25 = 173, beyond the
    // 130 pixel width. That case therefore also compares how the outputs clip.
    const struct {
        const char* name;
        Graphics shape;
        ShapeRasterizer::Matrix m;
    } cases[] = {
        {"opaque lens", lens(0xFF0000), {}},
        {"faint lens", lens(0x3366CC, 0.3), {}},
        {"mixed, moved and scaled", mixed, {1.7, 0, 0, 1.3, 3.25, -2.5}},
    };
    const int w = 130, h = 90;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto image = ShapeRasterizer::rasterize(c.shape.items(), w, h, c.m);
        std::vector<uint32_t> argb(size_t(w) * h, 0);
        ShapeRasterizer::rasterizeArgb(c.shape.items(), argb.data(), w, h, c.m);
        // Rows of the coverage buffer may be longer than the image is wide, so its size and row
        // offsets use the stride, while the ARGB buffer is packed at w pixels a row.
        const int stride = ShapeRasterizer::coverageStride(w);
        ASSERT_GE(stride, w);
        std::vector<uint8_t> coverage(size_t(stride) * h, 0);
        ShapeRasterizer::rasterizeCoverage(c.shape.items(), coverage.data(), w, h, c.m);
        // Differences are counted over all 11700 pixels, so a broken case reports totals instead
        // of one failure per pixel.
        int partial = 0, differing = 0, coverageDiffering = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const uint32_t want = image.pixelArgb(x, y);
                // Alpha strictly between 0 and 255. In the faint lens this includes the whole
                // interior, at about 0.3 * 255 = 76, not only the edge.
                if ((want >> 24) != 0 && (want >> 24) != 0xFF) ++partial;
                if (argb[size_t(y) * w + x] != want) ++differing;
                // The shift binds tighter than the comparison, so the byte is checked against the
                // alpha. Coverage thus includes the fill's own opacity, not just how much of the
                // pixel the shape touches.
                if (coverage[size_t(y) * stride + x] != want >> 24) ++coverageDiffering;
            }
        EXPECT_GT(partial, 20) << "the case should have anti-aliased edges";
        EXPECT_EQ(differing, 0);
        EXPECT_EQ(coverageDiffering, 0);
    }
}

// A gradient runs across the bounds of what it fills, here a rounded card, whose corners stay
// transparent.
TEST(ShapeRasterizer, GradientFillsRunAcrossARoundedRectangle) {
    using Direction = platform::GradientFill::Direction;
    // Shift 16 extracts red and shift 0 blue.
    auto channel = [](uint32_t argb, int shift) { return int((argb >> shift) & 0xFF); };
    struct Case {
        const char* what;
        Direction direction;
        double startX, startY, endX, endY;  // probes near where it begins and ends
    };
    const Case cases[] = {{"vertical", Direction::Vertical, 100, 22, 100, 98},
                          {"horizontal", Direction::Horizontal, 22, 60, 198, 60}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Graphics g;
        g.beginGradientFill(c.direction, 0xFF0000, 0x0000FF);
        // The card spans x 20..200 and y 20..100. The vertical start probe is about 2 of 80 units
        // in, where red is still near 0.975 * 255 = 249; the horizontal one is 2 of 180 in, hence
        // closer to pure red. Both pass the bound of 240.
        g.drawRoundRect(20, 20, 180, 80, 16);
        g.endFill();
        auto r = ShapeRasterizer::rasterize(g);
        const uint32_t start = at(r, c.startX, c.startY), end = at(r, c.endX, c.endY);
        const uint32_t middle = at(r, (c.startX + c.endX) / 2, (c.startY + c.endY) / 2);
        EXPECT_EQ(start >> 24, 0xFFu);
        EXPECT_GT(channel(start, 16), 240);
        EXPECT_LT(channel(start, 0), 15);
        EXPECT_GT(channel(end, 0), 240);
        EXPECT_LT(channel(end, 16), 15);
        EXPECT_NEAR(channel(middle, 16), 128, 8);
        EXPECT_NEAR(channel(middle, 0), 128, 8);
        EXPECT_EQ(at(r, 21, 21) >> 24, 0u);  // the rounded corner
        EXPECT_EQ(at(r, 198, 98) >> 24, 0u);
    }
}
