// A large screen draws from the double-size pictures: the same layout as with the full-size ones,
// every object in the same place, and more detail. Headless, a magnified picture samples its
// nearest texels, so a full-size picture blown up 3.4 times comes out in blocks: a curved or
// slanted edge repeats itself down three or four rows before it steps. The edges of a frame that
// are not an exact copy of the edge above them count its detail; a double-size set that were only
// the full-size one blown up would count no more than the full-size one.
#include "StartupRig.hpp"

#include "platform/display/BitmapData.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Renderer.hpp"
#include "platform/display/Stage.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The pixels in `area` that step from their left neighbour (a channel off by more than 8) other
// than as the pixel and its left neighbour of the row above do.
long detail(const platform::BitmapData& frame, const platform::Rectangle& area) {
    const auto steps = [](uint32_t p, uint32_t q) {
        for (int shift = 0; shift <= 16; shift += 8)
            if (std::abs(int((p >> shift) & 255) - int((q >> shift) & 255)) > 8) return true;
        return false;
    };
    const int x0 = std::max(1, int(area.x)), y0 = std::max(1, int(area.y));
    const int x1 = std::min(frame.width(), int(area.x + area.width)), y1 = std::min(frame.height(), int(area.y + area.height));
    long n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const uint32_t p = frame.getPixel32(x, y), left = frame.getPixel32(x - 1, y);
            n += steps(p, left) && !(p == frame.getPixel32(x, y - 1) && left == frame.getPixel32(x - 1, y - 1));
        }
    return n;
}

struct Placed {
    std::string name;
    platform::Rectangle bounds;  // on the stage
};

// Every visible object below `object`, in drawing order.
void layoutOf(const platform::DisplayObject& object, const platform::DisplayObject& stage, std::vector<Placed>& out) {
    if (!object.visible()) return;
    out.push_back({object.name(), object.getBounds(&stage)});
    if (const auto* c = dynamic_cast<const platform::DisplayObjectContainer*>(&object))
        for (int i = 0; i < c->numChildren(); ++i) layoutOf(*c->getChildAt(i), stage, out);
}

struct Drawn {
    std::string pictures;  // the folder the game said it drew from
    std::vector<Placed> layout;
    long detail = 0;
};

// The frame `at` of a 2560 x 1440 screen; the detail counted inside the object named `area` (the
// whole screen when empty).
Drawn draw(const std::string& level, const std::string& script, std::int64_t at, const std::string& area,
           const std::string& assets) {
    StartupRig::Options options;
    options.size = "2560x1440";
    options.level = level;
    options.script = script;
    options.assetsDir = assets;
    StartupRig rig("crisp-art", options);
    rig.runTo(at);
    EXPECT_EQ(rig.app->frameCount(), at);
    Drawn d;
    for (const auto& line : rig.log.lines())
        if (line.rfind("[AssetsLoader] pictures of ", 0) == 0) d.pictures = line.substr(27);
    layoutOf(*rig.app->stage(), *rig.app->stage(), d.layout);
    platform::Rectangle where{0, 0, 2560, 1440};
    for (const Placed& p : d.layout)
        if (!area.empty() && p.name == area) where = p.bounds;
    auto frame = rig.app->renderer()->lastFrame();
    EXPECT_TRUE(frame);
    if (frame) d.detail = detail(*frame, where);
    return d;
}

TEST(CrispArt, LargeScreenDrawsTheDoubleSizePicturesSharperInTheSameLayout) {
    // The packaged tree without its double-size pictures: the full-size ones, magnified.
    const fs::path fullOnly = fs::temp_directory_path() / ("brum-crisp-full-only-" + std::to_string(getpid()));
    fs::remove_all(fullOnly);
    partialAssets(fullOnly, {"rsls", "clips"});
    for (const char* folder : {"scale1", "xml", "fonts", "full-bleed.txt"}) {
        fs::create_directories(fullOnly / "gpu");
        fs::create_symlink(fs::path(BRUM_ASSETS_OUT) / "gpu" / folder, fullOnly / "gpu" / folder);
    }
    struct Case {
        const char* what;
        std::string level;
        std::int64_t at;
        std::string area;
    };
    const Case cases[] = {
        {"the start screen", "", 300, ""},
        // The villain drives in: the bushes along the foot of the screen.
        {"the bushes of a battle", "F1M1L1", 240, "bushContainer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Drawn sharp = draw(c.level, "", c.at, c.area, BRUM_ASSETS_OUT);
        const Drawn magnified = draw(c.level, "", c.at, c.area, fullOnly.string());
        EXPECT_EQ(sharp.pictures, "gpu/scale2");
        EXPECT_EQ(magnified.pictures, "gpu/scale1");
        // The same objects in the same places; a bound may differ by the rounding of a picture's
        // trimmed edge, which is finer at double size.
        ASSERT_EQ(sharp.layout.size(), magnified.layout.size());
        for (std::size_t i = 0; i < sharp.layout.size(); ++i) {
            const Placed &a = sharp.layout[i], &b = magnified.layout[i];
            ASSERT_EQ(a.name, b.name) << "object " << i;
            for (const auto& [u, v] : {std::pair{a.bounds.x, b.bounds.x}, std::pair{a.bounds.y, b.bounds.y},
                                       std::pair{a.bounds.width, b.bounds.width}, std::pair{a.bounds.height, b.bounds.height}})
                EXPECT_NEAR(u, v, 1.0) << "object " << i << " \"" << a.name << "\"";
        }
        EXPECT_GT(double(sharp.detail), 1.15 * double(magnified.detail))
            << "double size " << sharp.detail << ", full size " << magnified.detail;
    }
    fs::remove_all(fullOnly);
}

} // namespace
