// The visible ground: the ten strata under the outline, their half-scale textures, and the
// decorations on the surface points.
#include "game/gamePlay/utils/GroundFactory.hpp"
#include "game/gamePlay/utils/WorldCommonElemsData.hpp"
#include "platform/clips/ClipLibrary.hpp"
#include "platform/clips/EditorClip.hpp"
#include "platform/core/Random.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/vector/ShapeRasterizer.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace {

using game::GroundFactory;
using game::WorldCommonElemsData;

std::vector<platform::GraphicsItem> allItems(const std::array<platform::Graphics, 10>& strata) {
    std::vector<platform::GraphicsItem> items;
    for (const auto& s : strata)
        for (auto& i : s.items()) items.push_back(i);
    return items;
}

// The colour index of each band straight down from the outline: 2 px of 0, 18 of 1, 3 of 2, ...
int expectedStratum(int depth) {
    const int starts[] = {0, 2, 20, 23, 41, 44, 62, 65, 83, 86};
    int k = 0;
    for (int i = 0; i < 10; ++i)
        if (depth >= starts[i]) k = i;
    return k;
}

TEST(GroundDrawing, StrataStraightDownFromTheOutlineForEveryColourSet) {
    const std::vector<vo::GroundPoint> flat = {{0, 1000}, {3210, 1000}};
    const auto sets = WorldCommonElemsData::getGroundColors();
    for (size_t set = 0; set < sets.size(); ++set) {
        SCOPED_TRACE("set " + std::to_string(set));
        std::array<platform::Graphics, 10> strata;
        GroundFactory::drawGround(flat, strata, sets[set], WorldCommonElemsData::foregroundLayersDistanceArr());
        // Full scale, one column: the window from 5 px above the outline to 140 px below it.
        platform::ShapeRasterizer::Matrix m;
        m.tx = -500;
        m.ty = -995;
        const auto image = platform::ShapeRasterizer::rasterize(allItems(strata), 1, 145, m);
        EXPECT_EQ(image.pixelArgb(0, 4) >> 24, 0u) << "nothing above the outline";
        for (int depth = 0; depth < 140; ++depth) {
            const auto argb = image.pixelArgb(0, 5 + depth);
            // Sets 6 to 8 repeat colours in neighbouring bands, so compare colours, not indices.
            EXPECT_EQ(argb, 0xFF000000u | sets[set][expectedStratum(depth)]) << "depth " << depth;
        }
    }
}

TEST(GroundDrawing, BandsFollowACurvedOutlineAndTheTexturesAgreeWithinATexel) {
    const std::vector<vo::GroundPoint> hills = {{0, 1100}, {600, 950}, {1300, 1150}, {2100, 1000}, {3210, 1120}};
    const auto colours = WorldCommonElemsData::getGroundColors()[3];
    std::array<platform::Graphics, 10> strata;
    GroundFactory::drawGround(hills, strata, colours, WorldCommonElemsData::foregroundLayersDistanceArr());
    auto decorations = platform::Sprite::make();
    const auto full = platform::ShapeRasterizer::rasterize(allItems(strata), 3210, 1415, {});
    const auto left = GroundFactory::renderGround(strata, *decorations, 0);
    const auto right = GroundFactory::renderGround(strata, *decorations, 2048);
    ASSERT_EQ(left->width(), 1024);
    ASSERT_EQ(left->height(), 1024);
    // Drawn side by side on two threads, the pair is the same two pictures.
    const auto pair = GroundFactory::renderGroundPair(strata, *decorations);
    EXPECT_TRUE(pair[0]->data() == left->data());
    EXPECT_TRUE(pair[1]->data() == right->data());
    for (const auto& p : hills) {
        const int x = std::min(int(p.x), 3209);
        const int top = int(std::lround(p.y));
        // In the middle of each wide band the full drawing shows the band's colour exactly.
        for (int band : {1, 3, 5, 7}) {
            const int starts[] = {0, 2, 20, 23, 41, 44, 62, 65, 83, 86};
            const int y = top + starts[band] + 9;
            EXPECT_EQ(full.pixelArgb(x, y), 0xFF000000u | colours[band]) << "x " << x << " band " << band;
        }
        EXPECT_EQ(full.pixelArgb(x, top + 200), 0xFF000000u | colours[9]);
        // Every full-scale pixel of the wide bands (colours 1, 3, 5, 7, 9) is found in the texture
        // within one texel of its place; the 2 and 3 px bands blend with their neighbours at half scale.
        const auto& texture = x < 2048 ? *left : *right;
        const int tx = (x - (x < 2048 ? 0 : 2048)) / 2;
        for (int depth = 3; depth < 120; ++depth) {
            const int y = top + depth;
            const std::uint32_t want = full.pixelArgb(x, y);
            const auto band = std::find(colours.begin(), colours.end(), want & 0xFFFFFF) - colours.begin();
            if (band >= 10 || band % 2 == 0 || (want >> 24) != 0xFF) continue;
            bool found = false;
            for (int dy = -1; dy <= 1 && !found; ++dy)
                for (int dx = -1; dx <= 1 && !found; ++dx) found = texture.getPixel32(tx + dx, y / 2 + dy) == want;
            EXPECT_TRUE(found) << "x " << x << " depth " << depth << std::hex << " want " << want << " got "
                               << texture.getPixel32(tx, y / 2);
        }
    }
}

TEST(GroundDrawing, DecorationsOnEveryTenthPointFromTheFourth) {
    auto& library = platform::ClipLibrary::shared();
    if (!library->hasClass("ExtraOnElem1")) library->loadDocument(std::string(BRUM_ASSETS_OUT) + "/clips/groundelems.xml");
    for (const char* name : {"ExtraOnElem1", "ExtraOnElem2", "ExtraOnElem3"}) {
        auto clip = library->create(name);
        ASSERT_TRUE(clip);
        EXPECT_GE(clip->totalFrames(), 6) << name;
        // Origin on the surface: nothing more than 4 px below it in any frame.
        for (int f = 1; f <= clip->totalFrames(); ++f) {
            clip->gotoAndStop(f);
            const auto bounds = clip->getBounds(clip.get());
            EXPECT_LE(bounds.y + bounds.height, 4.01) << name << " frame " << f;
            EXPECT_LT(bounds.y, 0) << name << " frame " << f << " stands above the surface";
        }
    }
    auto container = platform::Sprite::make();
    platform::Random random;
    for (size_t count : {0, 3, 4, 34, 35}) {
        std::vector<GroundFactory::SurfacePoint> points;
        for (size_t i = 0; i < count; ++i) points.push_back({double(i * 100), 1000.0 + (i % 2) * 50});
        std::set<int> slots;
        for (int run = 0; run < 60; ++run) {
            random.reset(run);
            GroundFactory::generateOnGroundelems(*container, 10, points, "ExtraOnElem1", random);
            for (int i = 0; i < container->numChildren(); ++i) {
                auto clip = std::dynamic_pointer_cast<platform::EditorClip>(container->getChildAt(i));
                ASSERT_TRUE(clip);
                const int slot = int(std::lround(clip->x() / 100));
                slots.insert(slot);
                EXPECT_EQ(clip->y(), points[slot].y);
                EXPECT_LT(clip->currentFrame(), 0.8 * clip->totalFrames());
                const double slope = std::atan((points[slot - 1].y - points[slot].y) / -100.0);
                EXPECT_NEAR(clip->rotation(), slope, 1e-5);
            }
        }
        std::set<int> expected;
        for (size_t i = 3; i < count; i += 10) expected.insert(int(i));
        EXPECT_EQ(slots, expected) << count << " points";
    }
    // One draw decides both: the same seed places the same clips on the same frames.
    std::vector<GroundFactory::SurfacePoint> points(34, {0, 900});
    for (size_t i = 0; i < points.size(); ++i) points[i].x = double(i) * 100;
    auto frames = [&](std::uint64_t seed) {
        random.reset(seed);
        GroundFactory::generateOnGroundelems(*container, 10, points, "ExtraOnElem2", random);
        std::vector<std::pair<float, int>> out;
        for (int i = 0; i < container->numChildren(); ++i) {
            auto clip = std::dynamic_pointer_cast<platform::EditorClip>(container->getChildAt(i));
            out.emplace_back(clip->x(), clip->currentFrame());
        }
        return out;
    };
    EXPECT_EQ(frames(7), frames(7));
    random.reset(7);
    std::vector<std::pair<float, int>> byHand;
    for (int slot : {3, 13, 23, 33}) {
        const double r = random.nextDouble();
        if (r < 0.8) byHand.emplace_back(float(slot * 100), std::max(1, int(std::floor(r * 7))));
    }
    EXPECT_EQ(frames(7), byHand);
    // A class the library lacks leaves the ground bare.
    GroundFactory::generateOnGroundelems(*container, 10, points, "NoSuchDecoration", random);
    EXPECT_EQ(container->numChildren(), 0);
}

} // namespace
