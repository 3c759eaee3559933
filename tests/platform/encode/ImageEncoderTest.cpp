/*
 * Checks that pictures survive encoding and decoding: exactly for PNG, and within a colour
 * tolerance and without alpha for JPEG. Most tests encode a picture made in memory, decode the
 * bytes again and compare size and pixels. The last one feeds in a bitmap drawn by a headless
 * renderer, which ties the encoder to the display code's pixel format.
 */
#include "platform/display/Image.hpp"
#include "platform/display/Renderer.hpp"
#include "platform/display/Texture.hpp"
#include "platform/encode/ImageEncoder.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

using platform::ImageEncoder;
using platform::RgbaImage;

namespace {

// Left half opaque red, right half half-transparent blue; 37 x 21 so rows are not multiples of 4.
RgbaImage sample() {
    RgbaImage img(37, 21);
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            // Pixels are stored row by row as four bytes in the order red, green, blue, alpha. The
            // cast widens the index before the multiplication.
            uint8_t* p = &img.pixels[(static_cast<size_t>(y) * img.width + x) * 4];
            // Columns 0 to 17 are red and 18 to 36 are blue. Channels not set here keep what the
            // constructor gave them.
            if (x < 18) p[0] = 255, p[3] = 255;
            else p[2] = 255, p[3] = 128;
        }
    return img;
}

// Returns the largest difference in any one colour channel and ignores alpha. For 0x2080C0 and
// 0x2284C0 the result is 4. The casts to int let the difference go below zero instead of wrapping
// around.
int channelDistance(uint32_t a, uint32_t b) {
    int worst = 0;
    for (int s = 0; s < 24; s += 8)
        worst = std::max(worst, std::abs(static_cast<int>((a >> s) & 0xFF) - static_cast<int>((b >> s) & 0xFF)));
    return worst;
}

} // namespace

TEST(ImageEncoder, PngRoundTripsExactlyWithAlpha) {
    const RgbaImage img = sample();
    auto bytes = ImageEncoder::encodePng(img);
    // The size is asserted first because the next line reads four bytes from the start.
    ASSERT_GT(bytes.size(), 8u);
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 4), (std::vector<uint8_t>{0x89, 'P', 'N', 'G'}));
    RgbaImage back = ImageEncoder::decode(bytes);
    EXPECT_EQ(back.width, 37);
    EXPECT_EQ(back.height, 21);
    EXPECT_EQ(back.pixels, img.pixels);
}

TEST(ImageEncoder, JpegDecodesToTheRightSizeAndColours) {
    const RgbaImage img = sample();
    auto q80 = ImageEncoder::encodeJpeg(img);
    ASSERT_GT(q80.size(), 4u);
    // FF D8 is the marker that opens every JPEG stream.
    EXPECT_EQ(q80[0], 0xFF);
    EXPECT_EQ(q80[1], 0xD8);
    RgbaImage back = ImageEncoder::decode(q80);
    EXPECT_EQ(back.width, 37);
    EXPECT_EQ(back.height, 21);
    EXPECT_LE(channelDistance(back.pixelArgb(4, 10), 0xFF0000), 12);
    // The source blue is half transparent, yet full blue is expected: alpha is dropped, not
    // blended. Blending onto black would give about 128 and miss the tolerance of 12. Both samples
    // lie well away from the colour edge at x 18, where JPEG blurs.
    EXPECT_LE(channelDistance(back.pixelArgb(32, 10), 0x0000FF), 12);
    EXPECT_EQ(back.pixelArgb(32, 10) >> 24, 0xFFu); // no alpha in JPEG
    // Lower quality gives fewer bytes on a picture with detail.
    RgbaImage noisy(64, 64);
    uint32_t seed = 7;
    // A constant seed gives the same noise on every run. The top byte is used because the low bits
    // of such a generator repeat quickly.
    for (auto& b : noisy.pixels) b = static_cast<uint8_t>((seed = seed * 1103515245u + 12345u) >> 24);
    EXPECT_LT(ImageEncoder::encodeJpeg(noisy, 20).size(), ImageEncoder::encodeJpeg(noisy, 80).size());
}

TEST(ImageEncoder, EmptyPictureAndBadBytesAreErrors) {
    EXPECT_THROW(ImageEncoder::encodePng(RgbaImage{}), std::invalid_argument);
    EXPECT_THROW(ImageEncoder::encodeJpeg(RgbaImage{}), std::invalid_argument);
    EXPECT_THROW(ImageEncoder::decode({1, 2, 3, 4}), std::runtime_error);
}

TEST(ImageEncoder, DisplayObjectBitmapEncodesAtItsSize) {
    // A drawn display object arrives as a BitmapData (0xAARRGGBB, straight alpha).
    auto renderer = platform::Renderer::createHeadless(64, 64);
    ASSERT_TRUE(renderer);
    auto quad = platform::Image::make(platform::Texture::fromColor(30, 10, 0xFF2080C0));
    auto bitmap = renderer->drawToBitmap(*quad, platform::Matrix(), false, 30, 10);
    ASSERT_TRUE(bitmap);
    // One half-transparent pixel in the corner shows whether alpha and channel order survive the
    // PNG. The JPEG is sampled in the middle, away from it.
    bitmap->setPixel32(0, 0, 0x80FF0000);

    RgbaImage png = ImageEncoder::decode(ImageEncoder::encodePng(*bitmap));
    EXPECT_EQ(png.width, 30);
    EXPECT_EQ(png.height, 10);
    EXPECT_EQ(png.pixelArgb(0, 0), 0x80FF0000u);
    EXPECT_EQ(png.pixelArgb(29, 9), 0xFF2080C0u);

    RgbaImage jpg = ImageEncoder::decode(ImageEncoder::encodeJpeg(*bitmap));
    EXPECT_EQ(jpg.width, 30);
    EXPECT_EQ(jpg.height, 10);
    EXPECT_LE(channelDistance(jpg.pixelArgb(15, 5), 0x2080C0), 12);
}
