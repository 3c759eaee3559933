// Frames of the booted game as the renderer draws them (recorded, covered draws left out, opaque
// pictures copied, scaled pictures kept at their size, only what changed drawn again) against the
// same frames drawn whole, every draw sent as it comes.
#include "StartupRig.hpp"

#include "platform/display/BitmapData.hpp"
#include "platform/display/Renderer.hpp"
#include "platform/display/Stage.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace {

std::string readScript(const std::string& name) {
    std::ifstream in(std::filesystem::path(BRUM_SOURCE_DIR) / "tests" / "fixtures" / "scripts" / name);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Pixels whose channels differ by more than `tolerance`.
int differing(const platform::BitmapData& a, const platform::BitmapData& b, int tolerance, std::string* first) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const uint32_t p = a.getPixel32(x, y) | 0xFF000000u, q = b.getPixel32(x, y) | 0xFF000000u;
            bool off = false;
            for (int shift = 0; shift <= 16; shift += 8)
                off |= std::abs(int((p >> shift) & 255) - int((q >> shift) & 255)) > tolerance;
            if (off && n++ == 0) {
                std::ostringstream s;
                s << "first at (" << x << ", " << y << "): " << std::hex << p << " against " << q;
                *first = s.str();
            }
        }
    return n;
}

TEST(DrawnFrames, MatchTheSameFramesDrawnWhole) {
    struct Case {
        const char* what;
        std::string size;
        std::string level;
        std::string script;
        std::vector<std::int64_t> at;  // frames after which four frames in a row are compared
    };
    const std::string levelMap = "units design\n820 tap 600 300\n900 tap 380 285\n980 tap 150 230\n";
    const Case cases[] = {
        // The start screen settled, a panel sliding in, the level map.
        {"menus", "1280x720", "", levelMap, {700, 905, 1100}},
        {"the start screen, larger than its pictures", "2560x1440", "", "", {700}},
        // A battle starting, then the victory.
        {"a battle won", "1280x720", "F1M1L1", readScript("F1M1L1-victory.txt"), {120, 760}},
        {"the densest battle, at an odd scale", "1600x900", "F3M6L19", "", {200}},
    };
    // How far a channel may be off: the frames come out alike to the last bit.
    constexpr int TOLERANCE = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartupRig::Options options;
        options.size = c.size;
        options.level = c.level;
        options.script = c.script;
        options.drawEveryFrame = true;
        StartupRig rig("drawn-frames", options);
        platform::Renderer& drawn = *rig.app->renderer();
        for (const std::int64_t at : c.at) {
            rig.runTo(at);
            ASSERT_EQ(rig.app->frameCount(), at);
            auto reference = platform::Renderer::createHeadless(drawn.width(), drawn.height());
            reference->setDirectDrawing(true);
            // Frames in a row, so that frames drawn in part over the one before are compared too.
            for (int k = 0; k < 4; ++k) {
                ASSERT_TRUE(rig.app->runFrame());
                reference->renderFrame(*rig.app->stage());
                const auto want = reference->lastFrame();
                const auto got = drawn.lastFrame();
                std::string first;
                EXPECT_EQ(differing(*got, *want, TOLERANCE, &first), 0)
                    << "frame " << rig.app->frameCount() << ", " << first;
            }
        }
    }
}

} // namespace
