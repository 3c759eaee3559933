// The frame-edge check of assetcheck: which side of a packed frame, trimmed or not, holds an opaque
// pixel on its outer row or column.
#include "assetcheck/FrameEdges.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using assetcheck::EdgeCut;
using assetcheck::findEdgeCut;
using assetcheck::PagePixels;

namespace {

// A 16 x 16 page of native ARGB words, clear but for the given pixels.
struct Page {
    std::vector<std::uint32_t> words = std::vector<std::uint32_t>(16 * 16, 0);
    void set(int x, int y, std::uint8_t alpha) { words[std::size_t(y * 16 + x)] = std::uint32_t(alpha) << 24; }
    PagePixels pixels() const { return {reinterpret_cast<const unsigned char*>(words.data()), 16, 16, 16 * 4}; }
};

tools::AtlasFrame region(int x, int y, int w, int h) {
    tools::AtlasFrame f;
    f.name = "Frame";
    f.x = x, f.y = y, f.width = w, f.height = h;
    return f;
}

tools::AtlasFrame trimmed(int x, int y, int w, int h, int frameX, int frameY, int frameW, int frameH) {
    tools::AtlasFrame f = region(x, y, w, h);
    f.hasFrame = true;
    f.frameX = frameX, f.frameY = frameY, f.frameWidth = frameW, f.frameHeight = frameH;
    return f;
}

} // namespace

TEST(FrameEdges, FindsTheSideWhereAPictureIsCut) {
    struct Pixel {
        int x, y;
        std::uint8_t alpha;
    };
    struct Case {
        const char* what;
        tools::AtlasFrame frame;
        std::vector<Pixel> pixels;
        const char* side;  // null: clear
        int count;
    };
    const std::vector<Case> cases = {
        {"inside", region(2, 2, 8, 8), {{5, 5, 255}, {3, 3, 255}}, nullptr, 0},
        {"on the left column", region(2, 2, 8, 8), {{2, 4, 255}, {2, 5, 200}}, "left", 2},
        {"on the right column", region(2, 2, 8, 8), {{9, 3, 255}}, "right", 1},
        {"on the top row", region(2, 2, 8, 8), {{4, 2, 255}}, "top", 1},
        {"on the bottom row", region(2, 2, 8, 8), {{4, 9, 255}}, "bottom", 1},
        {"a soft fringe under half opacity", region(2, 2, 8, 8), {{2, 4, 127}, {9, 9, 100}}, nullptr, 0},
        {"half opacity counts", region(2, 2, 8, 8), {{9, 4, 128}}, "right", 1},
        {"a neighbour on the page outside the region", region(2, 2, 8, 8), {{1, 4, 255}, {10, 4, 255}}, nullptr, 0},
        // Trimmed 2 px on the left and top of a 12 x 12 frame: the region's first column lies
        // inside the frame, its last column and row are the frame's right and bottom edges.
        {"trimmed: region edge inside the frame", trimmed(2, 2, 10, 10, -2, -2, 12, 12), {{2, 5, 255}, {5, 2, 255}}, nullptr, 0},
        {"trimmed: frame's right edge", trimmed(2, 2, 10, 10, -2, -2, 12, 12), {{11, 5, 255}}, "right", 1},
        {"trimmed: frame's bottom edge", trimmed(2, 2, 10, 10, -2, -2, 12, 12), {{5, 11, 255}}, "bottom", 1},
        // Trimmed on every side: no side of the region is a side of the frame.
        {"trimmed all round", trimmed(2, 2, 8, 8, -1, -1, 10, 10), {{2, 2, 255}, {9, 9, 255}}, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Page page;
        for (const Pixel& p : c.pixels) page.set(p.x, p.y, p.alpha);
        const EdgeCut cut = findEdgeCut(page.pixels(), c.frame);
        EXPECT_EQ(cut.side ? std::string(cut.side) : "", c.side ? std::string(c.side) : "");
        EXPECT_EQ(cut.pixels, c.count);
    }
}
