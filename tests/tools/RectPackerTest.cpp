/*
 * Packs lists of rectangles and checks the result by its geometry, not by fixed positions, so the
 * packing method may change as long as its rules hold. One test goes through mixes of sizes and
 * checks page count, padding, overlap and wasted area. The other packs the same list twice to show
 * that the outcome is repeatable, then tries input that has to be refused.
 */
#include "atlaspack/RectPacker.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Stands for count rectangles of the same size, which keeps the lists in the cases short.
struct Size {
    int width, height, count;
};

// The rectangles keep the order of the list, so the frame number in a failure message leads back
// to its entry: with {300, 120, 7} first, frames 0 to 6 are those and frame 7 is the first of the
// next size.
std::vector<tools::PackRect> rectsOf(const std::vector<Size>& sizes) {
    std::vector<tools::PackRect> rects;
    for (const Size& s : sizes)
        for (int i = 0; i < s.count; ++i) rects.push_back({s.width, s.height});
    return rects;
}

} // namespace

// Every frame lands on a page with its padding all round, no two padded frames share a pixel, and
// a page wastes little: atlas pages are the memory the game spends on pictures.
TEST(RectPacker, PlacesEveryFrameApartOnSmallPages) {
    constexpr int MAX = 2048, PADDING = 2;
    struct Case {
        const char* name;
        std::vector<Size> sizes;
        int pages;
        double wasteAtMost;  // of the page's pixels, beyond the padded frames
    } cases[] = {
        {"glyphs of one size", {{70, 96, 300}}, 1, 0.10},
        {"a tall panel beside many small plates", {{600, 1600, 1}, {180, 90, 120}}, 1, 0.12},
        {"panels, plates and buttons", {{1040, 877, 1}, {1040, 837, 1}, {880, 657, 1}, {600, 340, 1}, {380, 109, 10}, {134, 207, 12}, {60, 60, 40}}, 1, 0.15},
        {"wide strips", {{1620, 260, 3}, {1620, 120, 4}}, 1, 0.10},
        {"one frame a page", {{1500, 1500, 3}}, 3, 0.30},
        {"more than a page", {{1000, 1000, 5}, {300, 200, 10}}, 2, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<tools::PackRect> rects = rectsOf(c.sizes);
        std::vector<tools::PackPage> pages;
        ASSERT_TRUE(tools::RectPacker(MAX, PADDING).pack(rects, pages, true));
        ASSERT_EQ(int(pages.size()), c.pages);
        std::vector<long long> used(pages.size(), 0);
        for (std::size_t i = 0; i < rects.size(); ++i) {
            const tools::PackRect& r = rects[i];
            // The page number is checked with ASSERT before it is used as an index, since a frame
            // left without a page would otherwise read outside the vector.
            ASSERT_GE(r.page, 0);
            ASSERT_LT(r.page, int(pages.size()));
            const tools::PackPage& page = pages[std::size_t(r.page)];
            EXPECT_LE(page.width, MAX);
            EXPECT_LE(page.height, MAX);
            EXPECT_GE(r.x, PADDING);
            EXPECT_GE(r.y, PADDING);
            EXPECT_LE(r.x + r.width + PADDING, page.width) << "frame " << i;
            EXPECT_LE(r.y + r.height + PADDING, page.height) << "frame " << i;
            // The padding counts as used area: a 70x96 frame takes 74x100, or 7400 pixels.
            used[std::size_t(r.page)] += (long long)(r.width + 2 * PADDING) * (r.height + 2 * PADDING);
            for (std::size_t j = 0; j < i; ++j) {
                const tools::PackRect& o = rects[j];
                if (o.page != r.page) continue;
                // Each frame owns its padding, so neighbours need twice the padding between them.
                // A 70 px frame at x 2 allows the next one in its row from x 76. Being apart along
                // one axis is enough.
                const bool apart = r.x + r.width + 2 * PADDING <= o.x || o.x + o.width + 2 * PADDING <= r.x ||
                                   r.y + r.height + 2 * PADDING <= o.y || o.y + o.height + 2 * PADDING <= r.y;
                EXPECT_TRUE(apart) << "frames " << j << " and " << i;
            }
        }
        for (std::size_t p = 0; p < pages.size(); ++p) {
            const double pixels = double(pages[p].width) * pages[p].height;
            // This limit also makes the packer trim its pages. A 1500 px frame with padding covers
            // only about 54% of a full 2048 px page, so the 0.30 allowed in that case cannot be
            // met without a smaller page. A limit of 1.0 asks for nothing.
            EXPECT_LE(1.0 - double(used[p]) / pixels, c.wasteAtMost)
                << "page " << p << " is " << pages[p].width << "x" << pages[p].height;
        }
    }
}

TEST(RectPacker, SamePicturesGiveTheSamePagesAndRefuseWhatCannotFit) {
    const std::vector<Size> sizes = {{300, 120, 7}, {90, 400, 5}, {64, 64, 30}};
    std::vector<tools::PackRect> a = rectsOf(sizes), b = rectsOf(sizes);
    std::vector<tools::PackPage> pa, pb;
    ASSERT_TRUE(tools::RectPacker(1024, 1).pack(a, pa, false));
    ASSERT_TRUE(tools::RectPacker(1024, 1).pack(b, pb, false));
    // The page counts are compared first, then the positions frame by frame. An order that
    // depended on addresses or hashing would show up here.
    ASSERT_EQ(pa.size(), pb.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].x, b[i].x);
        EXPECT_EQ(a[i].y, b[i].y);
    }

    // Too large for a page, or for one page when the pages may not split.
    std::vector<tools::PackRect> huge = rectsOf({{1023, 10, 1}});
    std::vector<tools::PackPage> pages;
    // 1023 px and a padding of 1 on both sides make 1025, one pixel more than the page, so the
    // padding has to count in the test for what fits.
    EXPECT_FALSE(tools::RectPacker(1024, 1).pack(huge, pages, true));
    std::vector<tools::PackRect> many = rectsOf({{600, 600, 3}});
    // Two padded frames of 602 px need 1204, so a 1024 px page holds just one of the three.
    // Without leave to split, the packer has to refuse.
    EXPECT_FALSE(tools::RectPacker(1024, 1).pack(many, pages, false));
}
