/*
 * Draws small scenes with a headless renderer and reads the pixels back to check filters, caching,
 * masks, clipping, batching, culling and colour adjustment. Most tests build a stage, put objects
 * on one of its layers, call renderFrame() and then look at pixels; a change to an object is
 * looked for only after the next renderFrame(). Places where nothing is drawn read as opaque
 * black, 0xFF000000. The renderer's counters tell how a frame was made, and running totals such as
 * offscreenDraws() are compared with a value taken earlier. Tweens are checked on the objects'
 * properties, without a renderer.
 */
#include "platform/core/Tweener.hpp"
#include "platform/display/GlowFilter.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/QuadBatch.hpp"
#include "platform/display/Renderer.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"
#include "platform/vector/Shape.hpp"

#include <gtest/gtest.h>

#include <limits>

using namespace platform;

namespace {
// Pixels are 0xAARRGGBB, so red sits in bits 16 to 23.
uint32_t red(uint32_t c) { return (c >> 16) & 255; }
uint32_t green(uint32_t c) { return (c >> 8) & 255; }
uint32_t blue(uint32_t c) { return c & 255; }
} // namespace

TEST(Effects, GlowSurroundsTheShapeInItsColour) {
    auto renderer = Renderer::createHeadless(60, 60);
    auto stage = Stage::make(60, 60);
    auto q = Quad::make(10, 10, 0xFFFFFF);
    q->setPosition(20, 20);
    auto glow = std::make_shared<GlowFilter>(0xFF0000, 1.0f, 4.0f, 4.0f, 2.0f);
    q->setFilter(glow);
    stage->battleLayer()->addChild(q);
    renderer->renderFrame(*stage);
    EXPECT_EQ(renderer->readPixel(25, 25), 0xFFFFFFFFu);     // the shape itself
    // The quad covers x 20 to 29, so column 19 is the first one that only the glow can colour.
    // Column 10 lies ten pixels out, where the glow must have ended.
    const uint32_t edge = renderer->readPixel(19, 25);        // just outside
    EXPECT_GT(red(edge), 100u);
    EXPECT_EQ(green(edge), 0u);
    EXPECT_EQ(renderer->readPixel(10, 25), 0xFF000000u);     // beyond the blur
    // Changing the filter redraws it.
    glow->setColor(0x0000FF);
    // The quad is untouched and the filter is not set again, so the new colour shows only if the
    // filter's own change is noticed.
    renderer->renderFrame(*stage);
    EXPECT_GT(blue(renderer->readPixel(19, 25)), 100u);
    EXPECT_EQ(red(renderer->readPixel(19, 25)), 0u);
}

TEST(Effects, CachedBitmapFollowsChangesInsideAndMasksInTheTreeAreNotDrawn) {
    auto renderer = Renderer::createHeadless(80, 40);
    auto stage = Stage::make(80, 40);
    auto cached = Sprite::make();
    auto inner = Quad::make(10, 10, 0x00FF00);
    cached->addChild(inner);
    cached->setCacheAsBitmap(true);
    cached->setPosition(5, 5);
    stage->battleLayer()->addChild(cached);
    renderer->renderFrame(*stage);
    EXPECT_EQ(renderer->readPixel(8, 8), 0xFF00FF00u);
    // The change is made on a child, not on the cached sprite, and must still renew the cached
    // picture.
    inner->setColor(0xFF0000);
    renderer->renderFrame(*stage);
    EXPECT_EQ(renderer->readPixel(8, 8), 0xFFFF0000u);
    cached->setX(30);
    renderer->renderFrame(*stage);
    // The old place has to be empty again, with the picture found only at its new place from x 30.
    EXPECT_EQ(renderer->readPixel(8, 8), 0xFF000000u);
    EXPECT_EQ(renderer->readPixel(33, 8), 0xFFFF0000u);

    // A soft mask placed in the tree: half-transparent mask halves the masked picture.
    auto picture = Quad::make(20, 20, 0xFFFFFF);
    picture->setPosition(50, 10);
    // Black on purpose of the check: the masked picture stays white, so only the mask's alpha
    // counts. It covers rows 10 to 19 of a picture that reaches row 29.
    auto maskQuad = Quad::make(20, 10, 0x000000);
    maskQuad->setPosition(50, 10);
    maskQuad->setAlpha(0.5f);
    stage->menuLayer()->addChild(picture);
    stage->menuLayer()->addChild(maskQuad);
    picture->setMask(maskQuad);
    renderer->renderFrame(*stage);
    const uint32_t half = renderer->readPixel(55, 12);
    EXPECT_NEAR(double(red(half)), 128.0, 3.0);      // white at half alpha over black; the mask itself is not drawn
    EXPECT_EQ(renderer->readPixel(55, 25), 0xFF000000u);  // outside the mask
    // Hits follow the mask too.
    EXPECT_EQ(stage->hitTestStage(Point(55, 12)), picture);
    // Row 25 is inside the picture but outside its mask. What else might answer there is left
    // open.
    EXPECT_NE(stage->hitTestStage(Point(55, 25)), picture);
}

TEST(Effects, QuadBatchCopiesImagesAndCanBeRefilled) {
    auto renderer = Renderer::createHeadless(100, 20);
    auto stage = Stage::make(100, 20);
    auto dot = Image::make(Texture::fromColor(4, 4, 0xFFFFFFFF));
    auto batch = QuadBatch::make();
    dot->setColor(0xFF0000);
    for (int i = 0; i < 10; ++i) {
        dot->setPosition(float(i) * 10, 5);
        // The batch keeps a copy of the image as it is now, so one dot can be moved and added ten
        // times.
        batch->addImage(*dot);
    }
    stage->battleLayer()->addChild(batch);
    renderer->renderFrame(*stage);
    EXPECT_EQ(batch->numQuads(), 10);
    // Ten quads, yet a single draw call for the whole frame.
    EXPECT_EQ(renderer->drawCallsLastFrame(), 1);
    EXPECT_EQ(renderer->readPixel(91, 6), 0xFFFF0000u);
    EXPECT_EQ(renderer->readPixel(95, 6), 0xFF000000u);
    // The last dot starts at x 90 and is 4 wide, so the batch reaches from 0 to 94.
    EXPECT_FLOAT_EQ(batch->bounds().width, 94);
    // Taken off the layer and refilled, it is drawn afresh.
    batch->removeFromParent();
    batch->reset();
    dot->setScale(2);
    dot->setPosition(0, 0);
    batch->addImage(*dot, 1.0f);
    stage->battleLayer()->addChild(batch);
    renderer->renderFrame(*stage);
    // At scale 2 the 4 pixel dot covers 0 to 7, so (7, 7) is its last pixel. The old dot at x 90
    // must be gone after reset().
    EXPECT_EQ(renderer->readPixel(7, 7), 0xFFFF0000u);
    EXPECT_EQ(renderer->readPixel(91, 6), 0xFF000000u);
}

TEST(Effects, TweensReachDisplayPropertiesAndGlowFields) {
    Tweener tweener;
    auto sprite = Sprite::make();
    auto glow = std::make_shared<GlowFilter>(0xFF0000, 1.0f, 2.0f, 2.0f, 10.0f);
    sprite->setFilter(glow);
    tweener.to(sprite, 0.2, {{"x", 100}, {"scale", 2}, {"rotation", 1.5}, {"alpha", 0.25}});
    tweener.to(glow, 0.1, {{"strength", 100}, {"blurX", 6}});
    // Six steps of 1/30 s add up to 0.2 s, the longer of the two durations, so both tweens have
    // reached their end values. "scale" drives scaleX and scaleY together.
    for (int i = 0; i < 6; ++i) tweener.advanceTime(1.0 / 30);
    EXPECT_FLOAT_EQ(sprite->x(), 100);
    EXPECT_FLOAT_EQ(sprite->scaleX(), 2);
    EXPECT_FLOAT_EQ(sprite->scaleY(), 2);
    EXPECT_FLOAT_EQ(sprite->rotation(), 1.5f);
    EXPECT_FLOAT_EQ(sprite->alpha(), 0.25f);
    EXPECT_FLOAT_EQ(glow->strength(), 100);
    EXPECT_FLOAT_EQ(glow->blurX(), 6);
    // An unknown name is refused by the setter and gives an empty answer from the getter.
    EXPECT_FALSE(sprite->setTweenProperty("colour", 1));
    EXPECT_FALSE(sprite->getTweenProperty("colour"));
}

TEST(Effects, SiblingMasksWorkWhenACompositionIsDrawnIntoABitmap) {
    // Back to front: a cached yellow block masked by a silhouette beside it, the picture, and a
    // white overlay masked by a second copy of the silhouette.
    auto renderer = Renderer::createHeadless(16, 16);
    auto silhouetteBits = BitmapData::make(10, 10);
    // The expected colours below hold nothing of 0x123456: a mask lends its alpha, not its colour.
    silhouetteBits->fillRect(Rectangle(0, 0, 5, 10), 0xFF123456);  // left half opaque
    auto silhouette = Texture::fromBitmapData(silhouetteBits);
    auto cover = Sprite::make();
    auto yellow = Quad::make(20, 20, 0xFFFF00);
    yellow->setCacheAsBitmap(true);
    auto m1 = Image::make(silhouette);
    // The opaque half of m1 now covers x 5 to 9 and its transparent half x 10 to 14.
    m1->setX(5);
    auto picture = Quad::make(4, 4, 0x0000FF);
    auto overlay = Quad::make(20, 20, 0xFFFFFF);
    auto m2 = Image::make(silhouette);
    m2->setY(10);
    cover->addChild(yellow);
    cover->addChild(m1);
    cover->addChild(picture);
    cover->addChild(overlay);
    cover->addChild(m2);
    yellow->setMask(m1);
    overlay->setMask(m2);
    // The matrix moves everything down by 2, so a probe at y 14 looks at row 12 of the
    // composition, inside m2, which starts at row 10. The bitmap is 20 by 24, larger than the
    // renderer's own 16 by 16.
    auto bmp = renderer->drawToBitmap(*cover, Matrix::translation(0, 2), false, 20, 24);
    struct Probe {
        int x, y;
        uint32_t expected;
    };
    const Probe probes[] = {
        {1, 3, 0xFF0000FFu},   // the picture, under neither mask
        {6, 4, 0xFFFFFF00u},   // yellow through m1's opaque half
        {12, 4, 0x00000000u},  // m1's transparent half: nothing, and m1 itself is not drawn
        {2, 14, 0xFFFFFFFFu},  // overlay through m2
        {7, 14, 0x00000000u},
    };
    for (const Probe& p : probes) {
        SCOPED_TRACE(std::to_string(p.x) + "," + std::to_string(p.y));
        EXPECT_EQ(bmp->getPixel32(p.x, p.y), p.expected);
    }
}

namespace {

// A strip of coloured cells, some of them pictures, wider than any window onto it.
std::shared_ptr<Sprite> makeStrip() {
    // Cells are 17 wide and 19 apart, which leaves gaps of 2; the tenth starts at 171, so the
    // strip is 188 wide. Pictures sit at indexes 0, 3, 6 and 9, a little lower and shorter than
    // the quads.
    auto strip = Sprite::make();
    const uint32_t colours[] = {0xFF2020, 0x20FF20, 0x2020FF, 0xFFFF20, 0x20FFFF};
    for (int i = 0; i < 10; ++i) {
        if (i % 3 == 0) {
            // A texture's colour carries alpha, which is added here; the quads take the plain RGB
            // value.
            auto img = Image::make(Texture::fromColor(17, 23, 0xFF000000u | colours[i % 5]));
            img->setPosition(float(i) * 19.0f, 3);
            strip->addChild(img);
        } else {
            auto q = Quad::make(17, 29, colours[i % 5]);
            q->setPosition(float(i) * 19.0f, 0);
            strip->addChild(q);
        }
    }
    return strip;
}

} // namespace

// A clip rectangle is the renderer's clip where the object lies upright and a mask elsewhere; a
// mask of the same rectangle shows exactly the same pixels.
TEST(Effects, ClipRectangleShowsThePixelsOfAMaskOfTheSameRectangle) {
    struct Case {
        const char* what;
        float x, y, scaleX, scaleY, rotation;
        bool upright;
    };
    const Case cases[] = {
        {"in place", 20, 30, 1, 1, 0, true},
        {"between pixels, scaled", 20.4f, 30.7f, 1.5f, 1.25f, 0, true},
        {"mirrored", 180.3f, 30, -1, 1, 0, true},
        {"turned", 60, 10, 1, 1, 0.5f, false},
        {"turned a quarter", 120, 20, 1, 1, 1.5707964f, false},
    };
    // In the strip's own coordinates, so it is moved, scaled and turned together with the strip.
    // It starts and ends inside cells rather than at their edges.
    const Rectangle window(11.5f, 4, 70, 18);
    auto renderer = Renderer::createHeadless(200, 120);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Builds the same scene afresh each time, limited either by the clip rectangle or by a
        // mask quad of the same size and place, and returns the frame.
        auto shown = [&](bool clipped) {
            auto stage = Stage::make(200, 120);
            auto strip = makeStrip();
            strip->setPosition(c.x, c.y);
            strip->setScaleX(c.scaleX);
            strip->setScaleY(c.scaleY);
            strip->setRotation(c.rotation);
            if (clipped) {
                strip->setClipRect(window);
            } else {
                auto mask = Quad::make(window.width, window.height);
                mask->setPosition(window.x, window.y);
                strip->setMask(mask);
            }
            stage->battleLayer()->addChild(strip);
            // A running total, so it is read before the frame and compared after it.
            const uint64_t pictures = renderer->offscreenDraws();
            renderer->renderFrame(*stage);
            if (clipped) {
                // An upright clip must need no offscreen picture, and a turned one must need some.
                // A quarter turn counts as turned, although its edges are still parallel to the
                // axes.
                EXPECT_EQ(renderer->offscreenDraws() == pictures, c.upright);
            }
            return renderer->lastFrame();
        };
        auto clipped = shown(true), masked = shown(false);
        int differ = 0, coloured = 0;
        for (size_t i = 0; i < clipped->data().size(); ++i) {
            differ += clipped->data()[i] != masked->data()[i];
            // The alpha byte is masked off because empty pixels are opaque black. Without this
            // count two empty frames would pass as equal.
            coloured += (clipped->data()[i] & 0xFFFFFFu) != 0;
        }
        EXPECT_EQ(differ, 0);
        EXPECT_GT(coloured, 400);
    }
}

// A soft mask over a strip running past both edges of the target shows the strip times the
// mask's coverage, soft edge included; a mask lying off the strip shows nothing, and moving it
// over the strip shows it in the next frame.
TEST(Effects, SoftMaskShowsTheStripTimesItsCoverage) {
    const int w = 120, h = 80;
    auto renderer = Renderer::createHeadless(w, h);
    auto stage = Stage::make(float(w), float(h));
    auto strip = makeStrip();
    // 188 wide from x -40.3, the strip ends near 147.7, beyond both sides of the 120 wide target.
    strip->setPosition(-40.3f, 20.6f);
    auto mask = Shape::make();
    mask->graphics().beginFill(0xFFFFFF);
    mask->graphics().drawCircle(0, 0, 11.5);
    mask->graphics().endFill();
    // A mask's position is in the coordinates of the object it masks; 500 is far past the strip's
    // end at 188.
    mask->setPosition(500, 14);
    strip->setMask(mask);
    stage->battleLayer()->addChild(strip);
    renderer->renderFrame(*stage);
    for (int x = 0; x < w; x += 7)
        for (int y = 0; y < h; y += 3) ASSERT_EQ(renderer->readPixel(x, y), 0xFF000000u) << x << "," << y;

    // On the target the circle's centre is now at 60.25 - 40.3 = 19.95 across and 14 + 20.6 = 34.6
    // down, so its edge falls between pixels. Nothing but the mask has moved, and the next frame
    // must still be drawn anew.
    mask->setPosition(60.25f, 14);
    const uint64_t drawn = renderer->framesDrawn();
    renderer->renderFrame(*stage);
    EXPECT_EQ(renderer->framesDrawn(), drawn + 1);
    // The same strip without a mask gives the content, and the mask drawn alone gives the
    // coverage; their product is what the frame should show.
    auto plain = makeStrip();
    plain->setPosition(strip->x(), strip->y());
    auto content = renderer->drawToBitmap(*plain, plain->transformationMatrix(), false, w, h);
    // The mask's matrix comes first and the strip's second, because the mask is placed inside the
    // strip.
    auto coverage = renderer->drawToBitmap(*mask, mask->transformationMatrix().then(plain->transformationMatrix()),
                                           false, w, h);
    int soft = 0, shown = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const uint32_t c = content->getPixel32(x, y), m = coverage->getPixel32(x, y);
            // Both alphas run to 255, so the product is divided by 255 * 255 below. A channel of
            // 255 under opaque content and a mask alpha of 128 gives 255 * 32640 / 65025 = 128.
            const uint32_t a = (c >> 24) * (m >> 24);
            // Counts pixels on the mask's soft edge over opaque content, so that the test cannot
            // pass on fully covered or empty pixels alone.
            soft += (m >> 24) > 0 && (m >> 24) < 255 && (c >> 24) == 255;
            shown += a > 0;
            const uint32_t got = renderer->readPixel(x, y);
            for (int shift : {16, 8, 0})
                ASSERT_NEAR(int((got >> shift) & 255), int(((c >> shift) & 255) * a / (255 * 255)), 2)
                    << "at " << x << "," << y;
        }
    }
    EXPECT_GT(soft, 20);
    EXPECT_GT(shown, 300);
}

TEST(Effects, ClipRectanglesNestAndLimitHits) {
    auto renderer = Renderer::createHeadless(100, 100);
    auto stage = Stage::make(100, 100);
    auto outer = Sprite::make();
    outer->setClipRect(Rectangle(10, 10, 50, 50));
    auto inner = Sprite::make();
    // The inner rectangle alone spans x 30 to 130; within the outer one, 10 to 60, only x 30 to 60
    // and y 10 to 60 remain visible.
    inner->setClipRect(Rectangle(30, 0, 100, 100));
    auto fill = Quad::make(100, 100, 0xFFFFFF);
    inner->addChild(fill);
    outer->addChild(inner);
    stage->battleLayer()->addChild(outer);
    auto after = Quad::make(5, 5, 0xFF0000);  // drawn after both, unclipped
    after->setPosition(90, 90);
    stage->battleLayer()->addChild(after);
    renderer->renderFrame(*stage);
    EXPECT_EQ(renderer->readPixel(35, 35), 0xFFFFFFFFu);
    EXPECT_EQ(renderer->readPixel(20, 35), 0xFF000000u);  // outside the inner rectangle
    EXPECT_EQ(renderer->readPixel(65, 35), 0xFF000000u);  // outside the outer one
    // This quad lies outside both rectangles and shows only if the clip ended with the sprite it
    // belongs to.
    EXPECT_EQ(renderer->readPixel(92, 92), 0xFFFF0000u);
    EXPECT_EQ(stage->hitTest(Point(35, 35)), fill);
    // The fill covers this point, but the inner rectangle cuts it off from hits as it does from
    // view.
    EXPECT_EQ(stage->hitTest(Point(20, 35)), nullptr);
}

// A masked, glowing or cached subtree that only moves by whole pixels keeps its picture; the
// picture is made again when it moves by part of a pixel or changes inside.
TEST(Effects, PicturesOfSubtreesSurviveWholePixelMoves) {
    auto renderer = Renderer::createHeadless(160, 160);
    auto stage = Stage::make(160, 160);
    auto overlay = Sprite::make();
    overlay->addChild(Quad::make(40, 30, 0x3366CC));
    auto badge = Quad::make(10, 10, 0xFFCC00);
    badge->setPosition(5, 5);
    overlay->addChild(badge);
    overlay->setCacheAsBitmap(true);
    auto glowing = Quad::make(20, 20, 0xFFFFFF);
    glowing->setFilter(std::make_shared<GlowFilter>(0xFF0000, 1.0f, 4.0f, 4.0f));
    glowing->setPosition(100, 100);
    stage->battleLayer()->addChild(overlay);
    stage->battleLayer()->addChild(glowing);
    renderer->renderFrame(*stage);
    // Taken after the first frame, which had to make the pictures; from here on the total shows
    // each picture made again.
    const uint64_t made = renderer->offscreenDraws();
    for (int frame = 1; frame <= 30; ++frame) {
        overlay->setY(float(frame * 2));
        glowing->setX(100.0f - float(frame));
        renderer->renderFrame(*stage);
    }
    // Sixty moves, two per frame, and no picture was made again. The overlay has ended at y 60 and
    // the glowing quad at x 70, which the pixels below confirm.
    EXPECT_EQ(renderer->offscreenDraws(), made);
    EXPECT_EQ(renderer->readPixel(20, 60 + 25), 0xFF3366CCu);
    EXPECT_EQ(renderer->readPixel(8, 60 + 8), 0xFFFFCC00u);
    EXPECT_EQ(renderer->readPixel(20, 59), 0xFF000000u);
    EXPECT_EQ(renderer->readPixel(80, 110), 0xFFFFFFFFu);
    // Half a pixel, or a change inside, makes the picture again.
    overlay->setY(60.5f);
    renderer->renderFrame(*stage);
    // Only the overlay left the pixel grid, so just one picture is made; the glowing one is kept.
    EXPECT_EQ(renderer->offscreenDraws(), made + 1);
    badge->setColor(0x00FF00);
    renderer->renderFrame(*stage);
    EXPECT_EQ(renderer->offscreenDraws(), made + 2);
    // With the overlay at 60.5 the badge covers 65.5 to 75.5, so row 69 is clear of its blended
    // edges.
    EXPECT_EQ(renderer->readPixel(8, 61 + 8), 0xFF00FF00u);
}

TEST(Effects, ObjectsOutsideTheTargetAreNotDrawn) {
    auto renderer = Renderer::createHeadless(100, 100);
    auto stage = Stage::make(100, 100);
    const struct {
        float x, y;
        bool culled;
    } places[] = {{10, 10, false}, {95, 95, false}, {-15, 40, false}, {-30, 40, true}, {140, 10, true}, {40, -500, true}};
    int expected = 0;
    for (const auto& p : places) {
        auto q = Quad::make(20, 20, 0xFFFFFF);
        q->setPosition(p.x, p.y);
        stage->battleLayer()->addChild(q);
        // A bool adds 0 or 1; three of the six places are culled.
        expected += p.culled;
    }
    auto clipped = Sprite::make();
    clipped->setClipRect(Rectangle(0, 0, 10, 10));
    auto hidden = Quad::make(5, 5, 0xFF0000);
    hidden->setPosition(50, 50);  // inside the target, outside the clip
    clipped->addChild(hidden);
    stage->battleLayer()->addChild(clipped);
    // One more for the hidden quad, since the clip limits what counts as visible; the sprite
    // holding it is not counted. The total is 4.
    ++expected;
    renderer->renderFrame(*stage);
    EXPECT_EQ(renderer->culledLastFrame(), expected);
    EXPECT_EQ(renderer->readPixel(15, 15), 0xFFFFFFFFu);
    EXPECT_EQ(renderer->readPixel(2, 45), 0xFFFFFFFFu);
    EXPECT_EQ(renderer->readPixel(52, 52), 0xFF000000u);
}

TEST(Effects, ColourAdjustmentsChangeEveryPixelOfTheSubtree) {
    struct Case {
        const char* what;
        uint32_t colour;
        float brightness, contrast;
        uint32_t multiplier;
        uint32_t expected;
    };
    // Brightness multiplies each channel: 0x80 * 1.5 = 0xC0. Contrast stretches around 0x80: 0xC0
    // is 64 above it, doubled to 128 and held at 0xFF, while 0x40 falls to 0. Contrast 0 therefore
    // leaves 0x80 in each channel.
    const Case cases[] = {
        {"normal", 0x806040, 1, 1, 0xFFFFFF, 0xFF806040},
        {"brighter", 0x806040, 1.5f, 1, 0xFFFFFF, 0xFFC09060},
        {"darker", 0x806040, 0.5f, 1, 0xFFFFFF, 0xFF403020},
        {"brighter than white stays white", 0xF0F0F0, 2, 1, 0xFFFFFF, 0xFFFFFFFF},
        {"more contrast", 0xC04080, 1, 2, 0xFFFFFF, 0xFFFF0080},
        {"no contrast is grey", 0xC04080, 1, 0, 0xFFFFFF, 0xFF808080},
        {"a colour multiplier", 0xFFFFFF, 1, 1, 0xFF8000, 0xFFFF8000},
    };
    auto renderer = Renderer::createHeadless(40, 40);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto stage = Stage::make(40, 40);
        auto group = Sprite::make();
        auto a = Quad::make(10, 10, c.colour);
        auto b = Image::make(Texture::fromColor(10, 10, 0xFF000000u | c.colour));
        b->setPosition(20, 0);
        group->addChild(a);
        group->addChild(b);
        group->setPosition(5, 5);
        // Set on the group alone; the quad and the image below it must both show the result.
        group->setBrightness(c.brightness);
        group->setContrast(c.contrast);
        group->setColorMultiplier(c.multiplier);
        stage->battleLayer()->addChild(group);
        renderer->renderFrame(*stage);
        // Column 8 is in the quad, which starts at 5, and column 28 in the image, which starts at
        // 25.
        for (int x : {8, 28}) {
            const uint32_t got = renderer->readPixel(x, 8);
            for (int shift : {16, 8, 0})
                EXPECT_NEAR(int((got >> shift) & 255), int((c.expected >> shift) & 255), 1) << "at x " << x;
        }
        // The background keeps its black: even the case without contrast must not turn it grey.
        EXPECT_EQ(renderer->readPixel(2, 2), 0xFF000000u);
    }
    // Tweened by name; 1 is normal.
    auto q = Quad::make(4, 4);
    EXPECT_EQ(q->getTweenProperty("brightness"), 1.0);
    EXPECT_EQ(q->getTweenProperty("contrast"), 1.0);
    EXPECT_TRUE(q->setTweenProperty("brightness", 0.25));
    EXPECT_TRUE(q->setTweenProperty("contrast", 3));
    EXPECT_FLOAT_EQ(q->brightness(), 0.25f);
    EXPECT_FLOAT_EQ(q->contrast(), 3.0f);
    // NaN is ignored and the value set before it stays.
    q->setBrightness(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(q->brightness(), 0.25f);
}
