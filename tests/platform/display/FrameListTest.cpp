#include "platform/display/BitmapData.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Renderer.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/Texture.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

using namespace platform;

namespace {

// A picture file of one colour (its pixels are read from the file when it is drawn).
std::shared_ptr<Texture> pictureFile(const std::filesystem::path& path, int w, int h, uint32_t argb) {
    EXPECT_TRUE(BitmapData::make(w, h, argb)->writePng(path.string()));
    return Texture::fromFile(path.string());
}

// A picture of every shade of alpha, for blending that rounds one way or another to show;
// opaque but for a rim `rim` pixels wide when one is given.
std::shared_ptr<Texture> shadedPicture(int w, int h, int rim = -1) {
    auto bmp = BitmapData::make(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool core = rim >= 0 && x >= rim && y >= rim && x < w - rim && y < h - rim;
            const uint32_t alpha = core ? 255 : uint32_t((x * 37 + y * 11) % 256);
            bmp->setPixel32(x, y, (alpha << 24) | uint32_t(x * 2399 + y * 7919) % 0xFFFFFFu);
        }
    return Texture::fromBitmapData(bmp);
}

bool inside(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// A frame changed in one place is drawn again there only, what an opaque picture hides is not drawn
// at all, and every frame shows what drawing it whole shows.
TEST(RecordedFrames, OnlyWhatChangedIsDrawnAgainAndHiddenDrawsAreLeftOut) {
    const auto dir = std::filesystem::temp_directory_path() / ("brum-recorded-frames-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    auto stage = Stage::make(200, 100);
    stage->setColor(0x101010);
    auto hidden = Quad::make(40, 40, 0xFF0000);
    hidden->setPosition(10, 10);
    auto cover = Image::make(pictureFile(dir / "cover.png", 100, 100, 0xFF00FF00));
    auto under = Quad::make(20, 20, 0x0000FF);
    under->setPosition(130, 30);
    auto glass = Image::make(pictureFile(dir / "glass.png", 50, 50, 0x80FFFFFF));
    glass->setPosition(120, 20);
    auto spinner = Quad::make(10, 10, 0xFFFF00);
    spinner->setPosition(180, 80);
    // Scaled see-through pictures, one inside the screen and one across its edge, over quads.
    auto underScaled = Quad::make(6, 6, 0x00FFFF);
    underScaled->setPosition(64, 60);
    auto scaledGlass = Image::make(shadedPicture(25, 15));
    scaledGlass->setPosition(60, 55);
    scaledGlass->setScale(1.6f);
    auto underEdge = Quad::make(6, 6, 0xFF00FF);
    underEdge->setPosition(190, 5);
    auto edgeGlass = Image::make(shadedPicture(20, 15));
    edgeGlass->setPosition(175, 2);
    edgeGlass->setScale(1.5f);
    // A scaled picture opaque but for its rim, over a quad.
    auto underCore = Quad::make(8, 8, 0x80FF80);
    underCore->setPosition(120, 75);
    auto coreGlass = Image::make(shadedPicture(30, 20, 4));
    coreGlass->setPosition(105, 65);
    coreGlass->setScale(1.6f);
    auto onCover = Quad::make(10, 10, 0x2040C0);
    onCover->setPosition(60, 20);
    onCover->setAlpha(0.5f);
    const std::vector<std::shared_ptr<DisplayObject>> children{
        hidden, cover, onCover, under, glass, spinner, underScaled, scaledGlass, underEdge, edgeGlass, underCore, coreGlass};
    for (const auto& child : children) stage->menuLayer()->addChild(child);

    auto renderer = Renderer::createHeadless(200, 100);
    auto reference = Renderer::createHeadless(200, 100);
    reference->setDirectDrawing(true);
    renderer->renderFrame(*stage);
    EXPECT_EQ(renderer->hiddenLastFrame(), 1) << "the red quad lies under the opaque picture";
    // A picture drawn scaled on a second frame is kept at that size.
    renderer->invalidate();
    renderer->renderFrame(*stage);

    const SDL_Rect whole{0, 0, 200, 100}, nothing{0, 0, 0, 0};
    struct Case {
        const char* what;
        std::function<void()> change;
        SDL_Rect within;  // the part drawn again lies inside
        SDL_Rect covers;  // and covers this
    };
    const Case cases[] = {
        {"the hidden quad moves", [&] { hidden->setX(15); }, nothing, nothing},
        {"a see-through quad over the opaque picture moves", [&] { onCover->setY(25); }, {59, 19, 12, 17}, {60, 20, 10, 15}},
        {"a quad under a see-through picture moves", [&] { under->setX(135); }, {120, 20, 50, 50}, {130, 30, 25, 20}},
        {"a small quad elsewhere turns", [&] { spinner->setRotation(0.5f); }, {160, 60, 40, 40}, {181, 81, 8, 8}},
        // Scaled pictures are kept at their drawn size, so that a part of them can be drawn again.
        {"a quad under a scaled see-through picture moves", [&] { underScaled->setX(70); }, {62, 58, 16, 10}, {65, 61, 10, 4}},
        {"a quad under a scaled picture across the edge moves", [&] { underEdge->setY(9); }, {188, 3, 10, 14}, {191, 6, 4, 8}},
        {"a scaled see-through picture moves", [&] { scaledGlass->setX(61); }, {59, 54, 43, 27}, {61, 55, 40, 24}},
        {"a quad under a scaled picture's opaque core moves", [&] { underCore->setX(125); }, nothing, nothing},
        {"a scaled picture with an opaque core moves", [&] { coreGlass->setX(106); }, {104, 64, 51, 35}, {106, 65, 48, 32}},
        {"the opaque picture goes", [&] { cover->setVisible(false); }, {0, 0, 101, 101}, {15, 10, 40, 40}},
        {"the opaque picture comes back", [&] { cover->setVisible(true); }, {0, 0, 101, 101}, {0, 0, 100, 100}},
        {"everything", [&] { renderer->invalidate(); }, whole, whole},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        renderer->renderFrame(*stage);
        reference->renderFrame(*stage);
        const SDL_Rect drawn = renderer->redrawnLastFrame();
        if (c.within.w == 0) {
            EXPECT_TRUE(drawn.w == 0 || drawn.h == 0) << drawn.x << "," << drawn.y << " " << drawn.w << "x" << drawn.h;
        } else {
            EXPECT_TRUE(inside(c.within, drawn)) << drawn.x << "," << drawn.y << " " << drawn.w << "x" << drawn.h;
            EXPECT_TRUE(inside(drawn, c.covers)) << drawn.x << "," << drawn.y << " " << drawn.w << "x" << drawn.h;
        }
        int differing = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 200; ++x) differing += renderer->readPixel(x, y) != reference->readPixel(x, y);
        EXPECT_EQ(differing, 0);
    }
    std::filesystem::remove_all(dir);
}

} // namespace
