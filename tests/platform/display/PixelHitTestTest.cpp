#include "platform/display/BitmapData.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Texture.hpp"

#include <gtest/gtest.h>

namespace {

using platform::Image;
using platform::Point;
using platform::Sprite;
using platform::Texture;

// A 20 x 10 picture: its left half opaque, its right half fully transparent.
std::shared_ptr<Texture> halfPicture() {
    auto bitmap = platform::BitmapData::make(20, 10, 0x00000000u);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) bitmap->setPixel32(x, y, 0xFF336699u);
    return Texture::fromBitmapData(bitmap);
}

// Bounds decide unless the pixel test is asked for on the picture or an ancestor; under it a
// transparent pixel lets the tap through to what lies below, also for a resized or moved picture.
TEST(PixelHitTest, TransparentPixelsLetTapsThroughOnlyWhenAskedFor) {
    auto root = Sprite::make();
    auto below = Image::make(Texture::fromColor(40, 20, 0xFFFFFFFFu));
    auto part = Sprite::make();
    auto top = Image::make(halfPicture());
    part->addChild(top);
    root->addChild(below);
    root->addChild(part);

    struct Case {
        bool ask;
        Point at;
        bool hitsTop;
    };
    for (const Case c : {Case{false, {5, 5}, true}, Case{false, {15, 5}, true}, Case{true, {5, 5}, true},
                         Case{true, {15, 5}, false}, Case{true, {19.9f, 9.9f}, false}}) {
        part->setPixelHitTest(c.ask);
        auto hit = root->hitTest(c.at);
        ASSERT_TRUE(hit) << c.at.x;
        EXPECT_EQ(hit.get() == top.get(), c.hitsTop) << c.ask << " at " << c.at.x << "," << c.at.y;
        if (!c.hitsTop) {
            EXPECT_EQ(hit, below);
        }
    }
    // Scaled to twice its width and moved: the opaque half is now x 10..30 of the root.
    part->setPixelHitTest(true);
    top->setWidth(40);
    top->setX(10);
    EXPECT_EQ(root->hitTest({25, 5}), top);
    EXPECT_EQ(root->hitTest({35, 5}), below);
    EXPECT_EQ(root->hitTest({5, 5}), below);
    EXPECT_EQ(top->alphaAt({1, 1}), 255);
    EXPECT_EQ(top->alphaAt({19, 1}), 0);
    EXPECT_EQ(top->alphaAt({-1, 1}), 0) << "outside the picture";
}

} // namespace
