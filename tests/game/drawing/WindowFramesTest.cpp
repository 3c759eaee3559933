// The frames of a battle drawn in a real window (by its GPU driver, with filtered textures) against
// the same frames drawn headless: a seam (a texture's edge sampled from its neighbours, a picture
// off the pixel grid) shows as a row or column of the window's frame that differs along nearly its
// whole length, while filtering and the software renderer's nearest texels differ only here and
// there. Runs where a display is given and asked for (scripts/window-frames-check); skipped
// elsewhere.
#include "StartupRig.hpp"

#include "platform/display/BitmapData.hpp"
#include "platform/display/Renderer.hpp"
#include "platform/display/Stage.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Rows and columns of `window` along which more than `share` of the pixels are off by more than
// `tolerance` in a channel from `headless`, as "row 150" or "column 0".
std::vector<std::string> differingLines(const platform::BitmapData& window, const platform::BitmapData& headless,
                                        int tolerance, double share) {
    const int w = window.width(), h = window.height();
    std::vector<int> rows(size_t(h), 0), columns(size_t(w), 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint32_t p = window.getPixel32(x, y), q = headless.getPixel32(x, y);
            bool off = false;
            for (int shift = 0; shift <= 16; shift += 8)
                off |= std::abs(int((p >> shift) & 255) - int((q >> shift) & 255)) > tolerance;
            rows[size_t(y)] += off;
            columns[size_t(x)] += off;
        }
    std::vector<std::string> lines;
    for (int y = 0; y < h; ++y)
        if (rows[size_t(y)] > share * w) lines.push_back("row " + std::to_string(y));
    for (int x = 0; x < w; ++x)
        if (columns[size_t(x)] > share * h) lines.push_back("column " + std::to_string(x));
    return lines;
}

TEST(WindowFrames, MatchTheHeadlessFramesAlongEveryLine) {
    if (!std::getenv("BRUM_WINDOW_FRAMES") || !std::getenv("DISPLAY")) GTEST_SKIP() << "no display asked for";
    std::ifstream in(std::filesystem::path(BRUM_SOURCE_DIR) / "tests" / "fixtures" / "scripts" / "F1M1L1-victory.txt");
    std::ostringstream script;
    script << in.rdbuf();
    StartupRig::Options options;
    options.level = "F1M1L1";
    options.script = script.str();
    StartupRig rig("window-frames", options);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* sdlWindow = SDL_CreateWindow("frames", 0, 0, 1280, 720, SDL_WINDOW_SHOWN);
    ASSERT_NE(sdlWindow, nullptr) << SDL_GetError();
    {
        auto window = platform::Renderer::createWindowed(sdlWindow, false);
        ASSERT_TRUE(window);
        ASSERT_EQ(window->width(), 1280);
        // The villain driving under the sky, the turn after the help, the blast and the victory.
        for (const std::int64_t at : {300, 480, 640, 760}) {
            SCOPED_TRACE("frame " + std::to_string(at));
            rig.runTo(at);
            window->captureNextFrame();
            window->renderFrame(*rig.app->stage());
            const auto got = window->lastFrame();
            const auto want = rig.app->renderer()->lastFrame();
            ASSERT_EQ(got->width(), want->width());
            // A channel off by more than 12 in nine pixels of ten along a line is a seam.
            const auto lines = differingLines(*got, *want, 12, 0.9);
            std::string named;
            for (const auto& line : lines) named += line + "; ";
            EXPECT_TRUE(lines.empty()) << named;
        }
    }
    SDL_DestroyWindow(sdlWindow);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

} // namespace
