#include "platform/core/Log.hpp"
#include "platform/display/GlowFilter.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/RenderSupport.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/PictureStore.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Renderer.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TextureAtlas.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <numbers>
#include <unistd.h>

using namespace platform;

namespace {

constexpr uint32_t RED = 0xFFFF0000, GREEN = 0xFF00FF00, BLUE = 0xFF0000FF, WHITE = 0xFFFFFFFF;
constexpr uint32_t YELLOW = 0xFFFFFF00, BLACK = 0xFF000000;

// A tiny atlas: a 16x16 red square, two 8x8 clip frames (green, blue) and an 8x8 white square.
// At half size every region has half the pixels and the same size in points.
std::shared_ptr<TextureAtlas> makeAtlas(float scale) {
    const int u = scale == 1.0f ? 8 : 4;
    auto bmp = BitmapData::make(4 * u, 2 * u);
    bmp->fillRect(Rectangle(0, 0, 2 * u, 2 * u), RED);
    bmp->fillRect(Rectangle(2 * u, 0, u, u), GREEN);
    bmp->fillRect(Rectangle(3 * u, 0, u, u), BLUE);
    bmp->fillRect(Rectangle(2 * u, u, u, u), WHITE);
    const std::string xml = "<TextureAtlas imagePath=\"Tiny.png\">"
                            "<SubTexture name=\"Red\" x=\"0\" y=\"0\" width=\"" + std::to_string(2 * u) +
                            "\" height=\"" + std::to_string(2 * u) + "\"/>"
                            "<SubTexture name=\"Anim_00\" x=\"" + std::to_string(2 * u) + "\" y=\"0\" width=\"" +
                            std::to_string(u) + "\" height=\"" + std::to_string(u) + "\"/>"
                            "<SubTexture name=\"Anim_01\" x=\"" + std::to_string(3 * u) + "\" y=\"0\" width=\"" +
                            std::to_string(u) + "\" height=\"" + std::to_string(u) + "\"/>"
                            "<SubTexture name=\"White\" x=\"" + std::to_string(2 * u) + "\" y=\"" + std::to_string(u) +
                            "\" width=\"" + std::to_string(u) + "\" height=\"" + std::to_string(u) + "\"/>"
                            "</TextureAtlas>";
    std::string error;
    auto atlas = TextureAtlas::fromXml(Texture::fromBitmapData(bmp, scale), xml, error);
    EXPECT_TRUE(atlas) << error;
    return atlas;
}

std::string tempPath(const std::string& name) {
    const auto dir = std::filesystem::temp_directory_path() /
                     ("brum_display_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                      "_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    return (dir / name).string();
}

} // namespace

TEST(Renderer, HeadlessSceneShowsPredictablePixels) {
    auto renderer = Renderer::createHeadless(200, 150);
    ASSERT_TRUE(renderer);
    auto stage = Stage::make(200, 150);
    auto full = makeAtlas(1.0f), half = makeAtlas(0.5f);

    auto red = Image::make(full->getTexture("Red"));
    red->setPosition(10, 10);
    auto redHalf = Image::make(half->getTexture("Red"));
    redHalf->setPosition(40, 10);
    auto clip = MovieClip::make(full->getTextures("Anim"), 10);
    ASSERT_TRUE(clip);
    clip->setPosition(70, 10);
    clip->advanceTime(0.1);  // second frame: blue
    auto tinted = Image::make(full->getTexture("White"));
    tinted->setColor(0x00FF00);
    tinted->setPosition(90, 10);
    tinted->setScale(2);
    auto masked = Sprite::make();
    masked->setPosition(120, 10);
    masked->addChild(Quad::make(30, 30, 0xFFFF00));
    auto window = Quad::make(10, 10);
    window->setPosition(5, 5);
    masked->setMask(window);
    stage->battleLayer()->addChild(red);
    stage->battleLayer()->addChild(redHalf);
    stage->menuLayer()->addChild(clip);
    stage->menuLayer()->addChild(tinted);
    stage->menuLayer()->addChild(masked);
    // The menu layer draws over the battle layer.
    auto cover = Quad::make(6, 6, 0xFFFFFF);
    cover->setPosition(20, 20);
    stage->menuLayer()->addChild(cover);

    renderer->renderFrame(*stage);
    struct Probe {
        const char* what;
        int x, y;
        uint32_t expected;
    };
    const Probe probes[] = {
        {"atlas image", 17, 17, RED},           {"atlas image edge", 10, 10, RED},
        {"left of atlas image", 9, 17, BLACK},  {"half-size atlas, same size", 55, 25, RED},
        {"past half-size image", 56, 25, BLACK}, {"clip's second frame", 73, 13, BLUE},
        {"past clip frame", 78, 13, BLACK},     {"tinted image", 97, 17, GREEN},
        {"tinted image corner", 105, 25, GREEN}, {"masked sprite, inside mask", 130, 20, YELLOW},
        {"masked sprite, outside mask", 122, 12, BLACK}, {"masked sprite, past mask", 136, 20, BLACK},
        {"menu layer over battle layer", 22, 22, WHITE}, {"empty stage", 190, 140, BLACK},
    };
    for (const Probe& p : probes) {
        SCOPED_TRACE(p.what);
        EXPECT_EQ(renderer->readPixel(p.x, p.y), p.expected);
    }
    const std::string png = tempPath("scene.png");
    ASSERT_TRUE(renderer->writePng(png));
    auto back = BitmapData::load(png);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width(), 200);
    EXPECT_EQ(back->height(), 150);
    EXPECT_EQ(back->getPixel32(17, 17), RED);
    EXPECT_EQ(back->getPixel32(130, 20), YELLOW);
    std::filesystem::remove_all(std::filesystem::path(png).parent_path());

    // The same objects drawn into a bitmap are transparent outside.
    auto bmp = renderer->drawToBitmap(*masked, Matrix(), false, 40, 40);
    EXPECT_EQ(bmp->getPixel32(10, 10), YELLOW);
    EXPECT_EQ(bmp->getPixel32(2, 2), 0x00000000u);
    EXPECT_EQ(bmp->getPixel32(39, 39), 0x00000000u);
}

TEST(Renderer, DrawingIntoABitmapIsRepeatableAndMatchesTheScreen) {
    auto renderer = Renderer::createHeadless(120, 120);
    auto atlas = makeAtlas(1.0f);
    auto tank = Sprite::make();
    auto body = Image::make(atlas->getTexture("Red"));
    body->setScale(3);
    auto barrel = Image::make(atlas->getTexture("White"));
    barrel->setPosition(30, 10);
    barrel->setRotation(0.3f);
    barrel->setScaleX(4);
    barrel->setColor(0x3366CC);
    tank->addChild(body);
    tank->addChild(barrel);

    const Matrix m = Matrix::scaling(0.8f, 0.8f).then(Matrix::translation(3, 4));
    auto first = renderer->drawToBitmap(*tank, m, true, 80, 80);
    auto second = renderer->drawToBitmap(*tank, m, true, 80, 80);
    EXPECT_EQ(first->data(), second->data());
    EXPECT_EQ(first->getPixel32(20, 20), RED);
    EXPECT_EQ(first->getPixel32(79, 79), 0u);

    // Shown on the stage unscaled, the bitmap reads back the same where it is opaque.
    auto stage = Stage::make(120, 120);
    auto shown = Image::make(Texture::fromBitmapData(first));
    shown->setPosition(10, 10);
    shown->setSmoothing(TextureSmoothing::None);
    stage->battleLayer()->addChild(shown);
    renderer->renderFrame(*stage);
    int compared = 0;
    for (int y = 0; y < 80; y += 3)
        for (int x = 0; x < 80; x += 3) {
            const uint32_t c = first->getPixel32(x, y);
            if ((c >> 24) != 255) continue;
            ++compared;
            EXPECT_EQ(renderer->readPixel(x + 10, y + 10), c) << x << "," << y;
        }
    EXPECT_GT(compared, 100);
}

TEST(Renderer, BatchingKeepsDrawCallsFarBelowTheImageCount) {
    auto renderer = Renderer::createHeadless(320, 240);
    auto stage = Stage::make(320, 240);
    auto atlas = makeAtlas(1.0f);
    const char* frames[] = {"Red", "Anim_00", "Anim_01", "White"};
    for (int i = 0; i < 2000; ++i) {
        auto img = Image::make(atlas->getTexture(frames[i % 4]));
        img->setPosition(float(i % 40) * 8, float(i / 40) * 4);
        img->setRotation(float(i % 7) * 0.1f);
        img->setAlpha(i % 3 == 0 ? 0.5f : 1.0f);
        stage->battleLayer()->addChild(img);
    }
    renderer->renderFrame(*stage);
    EXPECT_EQ(renderer->drawCallsLastFrame(), 1);
    // A plain quad, another texture and a different blend mode each break the batch.
    stage->menuLayer()->addChild(Quad::make(5, 5));
    stage->menuLayer()->addChild(Image::make(Texture::fromColor(4, 4, WHITE)));
    auto added = Image::make(atlas->getTexture("Red"));
    added->setBlendMode(BlendMode::Add);
    stage->menuLayer()->addChild(added);
    renderer->renderFrame(*stage);
    EXPECT_EQ(renderer->drawCallsLastFrame(), 4);
}

TEST(Renderer, TexturesComeBackAfterALostDeviceAndFollowTheirSource) {
    auto renderer = Renderer::createHeadless(40, 40);
    auto stage = Stage::make(40, 40);
    auto source = BitmapData::make(10, 10, GREEN);
    auto texture = Texture::fromBitmapData(source);
    auto img = Image::make(texture);
    stage->battleLayer()->addChild(img);
    renderer->renderFrame(*stage);
    EXPECT_EQ(renderer->readPixel(5, 5), GREEN);
    EXPECT_EQ(renderer->uploadedTextureCount(), 1);

    SDL_Event reset{};
    reset.type = SDL_RENDER_DEVICE_RESET;
    renderer->handleEvent(reset);
    EXPECT_EQ(renderer->uploadedTextureCount(), 0);
    renderer->renderFrame(*stage);
    EXPECT_EQ(renderer->readPixel(5, 5), GREEN);

    source->fillRect(Rectangle(0, 0, 10, 10), BLUE);
    renderer->renderFrame(*stage);
    EXPECT_EQ(renderer->readPixel(5, 5), BLUE);

    // A texture that is gone is released after the frame.
    img->removeFromParent();
    img.reset();
    texture.reset();
    renderer->renderFrame(*stage);
    EXPECT_EQ(renderer->uploadedTextureCount(), 0);
}

TEST(Renderer, APictureFileIsDecodedWhenFirstDrawnAndAgainOnlyAfterALostDevice) {
    const std::string path = tempPath("Sheet.png");
    auto sheet = BitmapData::make(20, 10, GREEN);
    sheet->fillRect(Rectangle(10, 0, 10, 10), BLUE);
    ASSERT_TRUE(sheet->writePng(path));
    auto renderer = Renderer::createHeadless(40, 40);
    auto stage = Stage::make(40, 40);
    auto texture = Texture::fromPictureFile(path, 20, 10);
    ASSERT_TRUE(texture);
    auto right = Texture::fromTexture(texture, Rectangle(10, 0, 10, 10));
    EXPECT_FALSE(texture->sourceDecoded());
    EXPECT_EQ(texture->width(), 20);
    auto img = Image::make(right);
    stage->battleLayer()->addChild(img);
    EXPECT_EQ(texture->decodeCount(), 0);

    // Drawn: decoded once, uploaded, and the pixels given back.
    renderer->renderFrame(*stage);
    EXPECT_EQ(renderer->readPixel(5, 5), BLUE);
    EXPECT_EQ(texture->decodeCount(), 1);
    EXPECT_FALSE(texture->sourceDecoded());
    img->setX(1);
    renderer->renderFrame(*stage);
    EXPECT_EQ(renderer->readPixel(6, 5), BLUE);
    EXPECT_EQ(texture->decodeCount(), 1);

    SDL_Event reset{};
    reset.type = SDL_RENDER_DEVICE_RESET;
    renderer->handleEvent(reset);
    renderer->renderFrame(*stage);
    EXPECT_EQ(renderer->readPixel(6, 5), BLUE);
    EXPECT_EQ(texture->decodeCount(), 2);

    // Pixels asked for are there; once written to they stay in memory and are uploaded again.
    EXPECT_EQ(right->source()->getPixel32(0, 0), GREEN);
    texture->source()->fillRect(Rectangle(10, 0, 10, 10), RED);
    renderer->renderFrame(*stage);
    EXPECT_EQ(renderer->readPixel(6, 5), RED);
    EXPECT_TRUE(texture->sourceDecoded());
    EXPECT_FALSE(texture->releaseSource());
    EXPECT_EQ(texture->decodeCount(), 3);

    // A file that is gone by the time its picture is drawn: one log line, nothing drawn, no retry.
    std::filesystem::remove(path);
    auto lost = Texture::fromPictureFile(path, 20, 10);
    img->setTexture(lost);
    Log::Capture capture;
    renderer->renderFrame(*stage);
    img->setX(2);
    renderer->renderFrame(*stage);
    EXPECT_EQ(renderer->readPixel(6, 5), BLACK);
    EXPECT_EQ(lost->decodeCount(), 1);
    EXPECT_FALSE(lost->hasSource());
    EXPECT_TRUE(capture.contains("cannot read image"));
    std::filesystem::remove_all(std::filesystem::path(path).parent_path());
}

TEST(Renderer, APictureGivenBackToItsFileLeavesMemoryAndComesBackWhenShownAgain) {
    const std::string path = tempPath("Backdrop.png");
    ASSERT_TRUE(BitmapData::make(20, 10, BLUE)->writePng(path));
    auto renderer = Renderer::createHeadless(40, 40);
    auto stage = Stage::make(40, 40);
    auto texture = Texture::fromPictureFile(path, 20, 10);
    auto img = Image::make(Texture::fromTexture(texture, Rectangle(0, 0, 10, 10)));
    stage->battleLayer()->addChild(img);
    renderer->renderFrame(*stage);
    ASSERT_EQ(renderer->uploadedTextureCount(), 1);

    // Off the screen and given back: its upload goes with the frame; the texture stays usable.
    img->removeFromParent();
    texture->returnToFile();
    renderer->renderFrame(*stage);
    EXPECT_EQ(renderer->uploadedTextureCount(), 0);
    EXPECT_FALSE(texture->sourceDecoded());

    // Asked for ahead and given back before it was taken: the decoded pixels are not kept.
    texture->decodeAhead(true);
    EXPECT_TRUE(PictureStore::instance().holds(texture->pictureFile()));
    for (int i = 0; i < 1000 && !PictureStore::instance().ready(texture->pictureFile()); ++i) usleep(1000);
    texture->returnToFile();
    renderer->renderFrame(*stage);
    renderer->renderFrame(*stage);
    EXPECT_FALSE(texture->sourceDecoded());

    // Shown again: read from its file once more and drawn as before.
    stage->battleLayer()->addChild(img);
    renderer->renderFrame(*stage);
    EXPECT_EQ(renderer->readPixel(5, 5), BLUE);
    EXPECT_EQ(renderer->uploadedTextureCount(), 1);
    EXPECT_EQ(texture->decodeCount(), 2);

    // Pixels written at run time have no file to go back to: they stay, uploaded.
    texture->source()->fillRect(Rectangle(0, 0, 10, 10), RED);
    renderer->renderFrame(*stage);
    texture->returnToFile();
    renderer->renderFrame(*stage);
    EXPECT_TRUE(texture->sourceDecoded());
    EXPECT_EQ(renderer->uploadedTextureCount(), 1);
    EXPECT_EQ(renderer->readPixel(5, 5), RED);
    std::filesystem::remove_all(std::filesystem::path(path).parent_path());
}

TEST(Renderer, StageOfAnotherShapeIsLetterboxedOnTheDevice) {
    auto renderer = Renderer::createHeadless(200, 100);
    auto stage = Stage::make(100, 100);
    stage->setColor(0xFFFFFF);
    auto q = Quad::make(10, 10, 0xFF0000);
    stage->battleLayer()->addChild(q);
    renderer->renderFrame(*stage);
    EXPECT_EQ(renderer->readPixel(10, 50), BLACK);   // bar
    EXPECT_EQ(renderer->readPixel(55, 5), RED);      // stage (0, 0) lands at device (50, 0)
    EXPECT_EQ(renderer->readPixel(100, 50), WHITE);  // stage colour
    EXPECT_EQ(renderer->readPixel(160, 50), BLACK);
}

TEST(Renderer, WindowedRendererKeepsScreenshotsOfItsFrames) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("test", 0, 0, 64, 48, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    {
        auto renderer = Renderer::createWindowed(window, false);
        ASSERT_TRUE(renderer);
        EXPECT_FALSE(renderer->headless());
        EXPECT_EQ(renderer->width(), 64);
        auto stage = Stage::make(64, 48);
        stage->setColor(0x0000FF);
        auto q = Quad::make(10, 10, 0x00FF00);
        q->setPosition(5, 5);
        stage->menuLayer()->addChild(q);
        renderer->renderFrame(*stage);
        // Drawn again offscreen after the frame was presented.
        auto again = renderer->lastFrame();
        EXPECT_EQ(again->getPixel32(8, 8), GREEN);
        EXPECT_EQ(again->getPixel32(40, 40), BLUE);
        // Kept from the frame itself when asked for beforehand.
        q->setColor(0xFF0000);
        renderer->captureNextFrame();
        renderer->renderFrame(*stage);
        auto kept = renderer->lastFrame();
        EXPECT_EQ(kept->getPixel32(8, 8) | 0xFF000000u, RED);
        EXPECT_EQ(renderer->readPixel(40, 40) | 0xFF000000u, BLUE);
        // A frame in which nothing changed shows the kept picture without drawing it.
        const uint64_t drawn = renderer->framesDrawn();
        renderer->captureNextFrame();
        renderer->renderFrame(*stage);
        EXPECT_EQ(renderer->framesDrawn(), drawn);
        EXPECT_EQ(renderer->lastFrame()->getPixel32(8, 8) | 0xFF000000u, RED);
    }
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST(Renderer, MagnifiedTexelsKeepTheirPlaceAndAtlasFramesDoNotBleed) {
    auto renderer = Renderer::createHeadless(400, 400);
    // Four texels across, two down, each a different colour.
    auto bmp = BitmapData::make(4, 2);
    for (int i = 0; i < 8; ++i) bmp->setPixel32(i % 4, i / 4, 0xFF000000u | uint32_t(i + 1) * 0x10);
    auto img = Image::make(Texture::fromBitmapData(bmp));
    img->setSmoothing(TextureSmoothing::None);
    auto out = renderer->drawToBitmap(*img, Matrix::scaling(100, 200), false, 400, 400);
    struct Probe {
        int x, y, texel;
    };
    const Probe probes[] = {{0, 0, 0},     {99, 199, 0},  {100, 0, 1},  {199, 100, 1}, {200, 0, 2},
                            {300, 0, 3},   {399, 199, 3}, {0, 200, 4},  {250, 300, 6}, {399, 399, 7}};
    for (const Probe& p : probes) {
        SCOPED_TRACE(std::to_string(p.x) + "," + std::to_string(p.y));
        EXPECT_EQ(out->getPixel32(p.x, p.y), 0xFF000000u | uint32_t(p.texel + 1) * 0x10);
    }
    // A frame at the atlas's right edge, magnified, shows none of its neighbour.
    auto sheet = BitmapData::make(8, 4, GREEN);
    sheet->fillRect(Rectangle(4, 0, 4, 4), BLUE);
    auto atlas = std::make_shared<TextureAtlas>(Texture::fromBitmapData(sheet));
    atlas->addRegion("Left", Rectangle(0, 0, 4, 4));
    atlas->addRegion("Right", Rectangle(4, 0, 4, 4));
    for (const char* name : {"Left", "Right"}) {
        SCOPED_TRACE(name);
        auto frame = Image::make(atlas->getTexture(name));
        frame->setSmoothing(TextureSmoothing::None);
        auto big = renderer->drawToBitmap(*frame, Matrix::scaling(50, 50), false, 200, 200);
        const uint32_t expected = std::string(name) == "Left" ? GREEN : BLUE;
        for (int x : {0, 1, 100, 198, 199}) EXPECT_EQ(big->getPixel32(x, 100), expected) << x;
    }
}

TEST(Renderer, SmoothingSoftensEdgesWhenDrawingIntoABitmap) {
    auto renderer = Renderer::createHeadless(16, 16);
    auto square = Quad::make(20, 20, 0xFF0000);
    const Matrix m = Matrix::rotation(std::numbers::pi_v<float> / 5).then(Matrix::translation(30, 5));
    auto partial = [](const BitmapData& b) {
        int n = 0;
        for (uint32_t c : b.data()) n += (c >> 24) > 0 && (c >> 24) < 255;
        return n;
    };
    auto hard = renderer->drawToBitmap(*square, m, false, 60, 60);
    auto soft = renderer->drawToBitmap(*square, m, true, 60, 60);
    EXPECT_EQ(partial(*hard), 0);
    EXPECT_GT(partial(*soft), 20);
    // Edge pixels keep the colour: no dark fringe from the transparent side.
    for (uint32_t c : soft->data())
        if (c >> 24) {
            EXPECT_EQ(c & 0xFFFFFFu, 0xFF0000u);
        }
}

TEST(Renderer, BadNumbersAndOversizedBitmapsAreHandled) {
    auto renderer = Renderer::createHeadless(40, 40);
    auto stage = Stage::make(40, 40);
    auto img = Image::make(Texture::fromColor(10, 10, RED));
    img->setPosition(5, 5);
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    // Numbers read as not-a-number (or infinite) leave the placement as it was.
    img->setX(nan);
    img->setScaleY(inf);
    img->setAlpha(nan);
    img->setPivotX(-inf);
    EXPECT_FLOAT_EQ(img->x(), 5);
    EXPECT_FLOAT_EQ(img->scaleY(), 1);
    EXPECT_FLOAT_EQ(img->alpha(), 1);
    EXPECT_FLOAT_EQ(img->pivotX(), 0);
    img->setFilter(std::make_shared<GlowFilter>());
    stage->battleLayer()->addChild(img);
    renderer->renderFrame(*stage);
    EXPECT_EQ(renderer->readPixel(8, 8), RED);
    // A matrix full of NaN draws nothing at all.
    const Matrix bad(nan, 0, 0, nan, nan, nan);
    auto empty = renderer->drawToBitmap(*img, bad, true, 8, 8);
    for (uint32_t c : empty->data()) EXPECT_EQ(c, 0u);
    // An oversized bitmap is refused with a message and drawn at the largest size.
    Log::Capture capture;
    auto capped = renderer->drawToBitmap(*img, Matrix(), false, 20000, 4);
    EXPECT_EQ(capped->width(), RenderSupport::MAX_BITMAP_SIDE);
    EXPECT_TRUE(capture.contains("20000x4"));
    EXPECT_EQ(capped->getPixel32(2, 2), RED);
}

// SDL's software renderer takes two triangles that share an edge and cover an upright rectangle
// for a plain copy of the texture, ignoring how the texture lies on them: a picture turned by a
// right angle came out unturned and squashed. Both ends of a two-colour picture must land where
// its transform puts them, on the screen and in a bitmap.
TEST(Renderer, PicturesTurnedByRightAnglesKeepTheirEnds) {
    constexpr float PI = std::numbers::pi_v<float>;
    auto bmp = BitmapData::make(30, 150);
    bmp->fillRect(Rectangle(0, 0, 30, 75), RED);
    bmp->fillRect(Rectangle(0, 75, 30, 75), BLUE);
    bmp->markChanged();
    auto texture = Texture::fromBitmapData(bmp);
    struct Case {
        const char* what;
        float rotation;
        float scaleX;
    };
    const Case cases[] = {
        {"upright", 0, 1},           {"quarter turn", PI / 2, 1}, {"half turn", PI, 1},
        {"three quarters", -PI / 2, 1}, {"mirrored, quarter turn", PI / 2, -1},
    };
    // Placed where the turned corners land on exactly the same rows and columns, as they do for
    // the beams of a bunker.
    auto renderer = Renderer::createHeadless(300, 300);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto stage = Stage::make(300, 300);
        auto picture = Image::make(texture);
        picture->setPivot(15, 75);
        picture->setPosition(150, 150);
        picture->setRotation(c.rotation);
        picture->setScaleX(c.scaleX);
        stage->battleLayer()->addChild(picture);
        renderer->renderFrame(*stage);
        auto drawn = renderer->drawToBitmap(*stage, Matrix(), false, 300, 300);
        struct Probe {
            Point local;
            uint32_t colour;
        };
        // Near both ends and just inside both long sides.
        const Probe probes[] = {{{15, 8}, RED}, {{15, 142}, BLUE}, {{3, 20}, RED}, {{27, 20}, RED},
                                {{3, 130}, BLUE}, {{27, 130}, BLUE}};
        for (const Probe& p : probes) {
            const Point at = picture->localToGlobal(p.local);
            const int x = int(std::floor(at.x)), y = int(std::floor(at.y));
            EXPECT_EQ(renderer->readPixel(x, y), p.colour) << "screen at " << x << "," << y;
            EXPECT_EQ(drawn->getPixel32(x, y), p.colour) << "bitmap at " << x << "," << y;
        }
        // Nothing is drawn across the picture's short side, where a squashed copy would lie.
        const Point across = picture->localToGlobal(Point(15 + 40, 75));
        EXPECT_EQ(renderer->readPixel(int(across.x), int(across.y)), BLACK);
    }
}

// A frame is drawn again only when something it shows changed; otherwise the last one is shown.
TEST(Renderer, FramesAreDrawnOnlyWhenSomethingOnScreenChanged) {
    auto renderer = Renderer::createHeadless(80, 60);
    auto stage = Stage::make(80, 60);
    auto bmp = BitmapData::make(10, 10, RED);
    auto picture = Image::make(Texture::fromBitmapData(bmp));
    picture->setPosition(5, 5);
    auto glowing = Quad::make(10, 10, 0xFFFFFF);
    glowing->setPosition(40, 20);
    auto glow = std::make_shared<GlowFilter>(0x00FF00, 1.0f, 4.0f, 4.0f);
    glowing->setFilter(glow);
    auto loose = Quad::make(10, 10);
    auto masked = Sprite::make();
    masked->addChild(Quad::make(20, 20, 0x0000FF));
    masked->setMask(loose);
    masked->setPosition(60, 5);
    auto inner = Sprite::make();
    auto deep = Quad::make(4, 4, 0xFFFF00);
    inner->addChild(deep);
    stage->battleLayer()->addChild(picture);
    stage->battleLayer()->addChild(glowing);
    stage->menuLayer()->addChild(masked);
    stage->menuLayer()->addChild(inner);
    renderer->renderFrame(*stage);

    struct Case {
        const char* what;
        std::function<void()> change;
        bool redrawn;
    };
    const Case cases[] = {
        {"nothing", [] {}, false},
        {"a position deep in the tree", [&] { deep->setX(30); }, true},
        {"the same position again", [&] { deep->setX(30); }, false},
        {"a colour", [&] { deep->setColor(0x00FFFF); }, true},
        {"visibility", [&] { inner->setVisible(false); }, true},
        {"a child added", [&] { inner->addChild(Quad::make(2, 2)); }, true},
        {"the pixels of a texture", [&] { bmp->fillRect(Rectangle(0, 0, 10, 10), BLUE); }, true},
        {"a glow filter", [&] { glow->setStrength(2); }, true},
        {"a mask without a parent", [&] { loose->setX(5); }, true},
        {"the stage colour", [&] { stage->setColor(0x202020); }, true},
        {"something everywhere (a font registered)", [] { DisplayObject::everythingChanged(); }, true},
        {"invalidated", [&] { renderer->invalidate(); }, true},
        {"nothing, at the end", [] {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const uint64_t drawn = renderer->framesDrawn(), presented = renderer->framesRendered();
        c.change();
        renderer->renderFrame(*stage);
        EXPECT_EQ(renderer->framesRendered(), presented + 1);
        EXPECT_EQ(renderer->framesDrawn(), drawn + (c.redrawn ? 1 : 0));
    }
    // The frame shown is the last one drawn, with every change in it.
    EXPECT_EQ(renderer->readPixel(8, 8), BLUE);
    EXPECT_EQ(renderer->readPixel(67, 7), BLUE);  // the mask moved right by 5
    EXPECT_EQ(renderer->readPixel(62, 7), 0xFF202020u);
    EXPECT_EQ(renderer->readPixel(75, 40), 0xFF202020u);
    // A new stage in the place of an old one is drawn.
    stage.reset();
    auto other = Stage::make(80, 60);
    const uint64_t drawn = renderer->framesDrawn();
    renderer->renderFrame(*other);
    EXPECT_EQ(renderer->framesDrawn(), drawn + 1);
    EXPECT_EQ(renderer->readPixel(8, 8), BLACK);
}

// Drawn on demand, frames are presented without being drawn until one is read, and the read shows
// the frame presented last, in every way it is read and after each change; a frame drawn over the
// one read before shows the same pixels as a renderer drawing every frame.
TEST(Renderer, OnDemandFramesAreDrawnWhenReadAndShowTheLastFramePresented) {
    auto lazy = Renderer::createHeadless(40, 30);
    auto eager = Renderer::createHeadless(40, 30);
    lazy->setDrawOnDemand(true);
    auto stage = Stage::make(40, 30);
    auto q = Quad::make(10, 10, 0xFF0000);
    stage->menuLayer()->addChild(q);
    const auto both = [&] {
        lazy->renderFrame(*stage);
        eager->renderFrame(*stage);
    };
    for (int x = 0; x < 5; ++x) {
        q->setX(float(x * 5));
        both();
    }
    EXPECT_EQ(lazy->framesRendered(), 5u);
    EXPECT_EQ(lazy->framesDrawn(), 0u) << "nothing read yet";
    const std::string png = tempPath("on-demand.png");
    struct Read {
        const char* how;
        uint32_t colour;                  // given to the quad in the frame read
        std::function<uint32_t()> pixel;  // at (22, 5), under the quad standing at x 20
    };
    const Read reads[] = {
        {"a pixel", 0x00FF00, [&] { return lazy->readPixel(22, 5); }},
        {"the frame", 0x0000FF, [&] { return lazy->lastFrame()->getPixel32(22, 5) | 0xFF000000u; }},
        {"a PNG", 0xFFFF00, [&] {
             EXPECT_TRUE(lazy->writePng(png));
             return BitmapData::load(png)->getPixel32(22, 5) | 0xFF000000u;
         }},
    };
    for (const Read& r : reads) {
        SCOPED_TRACE(r.how);
        q->setColor(r.colour);
        both();
        EXPECT_EQ(r.pixel(), 0xFF000000u | r.colour);
        EXPECT_EQ(r.pixel(), eager->readPixel(22, 5));
    }
    EXPECT_EQ(lazy->framesDrawn(), 3u) << "one frame drawn for each read";
    EXPECT_EQ(lazy->readPixel(22, 5), eager->readPixel(22, 5));
    EXPECT_EQ(lazy->framesDrawn(), 3u) << "a frame read twice is drawn once";
    // Frames drawn over the one read before, each as a renderer drawing every frame gives it.
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        q->setX(float(3 + 7 * k));
        if (k == 2) stage->setColor(0x202020);
        both();
        const auto got = lazy->lastFrame(), want = eager->lastFrame();
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x) ASSERT_EQ(got->getPixel32(x, y), want->getPixel32(x, y)) << x << "," << y;
    }
    // Turned off, the frame due is drawn at once and every frame after it.
    q->setX(0);
    both();
    const uint64_t drawn = lazy->framesDrawn();
    lazy->setDrawOnDemand(false);
    EXPECT_EQ(lazy->framesDrawn(), drawn + 1);
    q->setX(25);
    both();
    EXPECT_EQ(lazy->framesDrawn(), drawn + 2);
}

// One texture drawn tinted and untinted, upright (a copy on the software renderer) and turned
// (triangles), in either order within a frame: each picture shows its own tint only.
TEST(Renderer, TintsStayWithTheirPicturesWhicheverWayTheyAreDrawn) {
    auto texture = Texture::fromColor(20, 20, 0xFFFFFFFFu);
    struct Case {
        const char* what;
        uint32_t first, second;  // tints, first drawn upright, second turned
        bool turnedFirst;
    };
    const Case cases[] = {
        {"tinted copy, then plain triangles", 0xFF0000, 0xFFFFFF, false},
        {"plain copy, then tinted triangles", 0xFFFFFF, 0x00FF00, false},
        {"tinted triangles, then plain copy", 0xFFFFFF, 0x0000FF, true},
        {"plain triangles, then tinted copy", 0xFF0000, 0xFFFFFF, true},
    };
    auto renderer = Renderer::createHeadless(100, 60);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto stage = Stage::make(100, 60);
        auto upright = Image::make(texture);
        upright->setPosition(10, 10);
        upright->setColor(c.first);
        auto turned = Image::make(texture);
        turned->setPivot(10, 10);
        turned->setPosition(70, 30);
        turned->setRotation(0.3f);
        turned->setColor(c.second);
        if (c.turnedFirst) stage->battleLayer()->addChild(turned);
        stage->battleLayer()->addChild(upright);
        if (!c.turnedFirst) stage->battleLayer()->addChild(turned);
        renderer->renderFrame(*stage);
        EXPECT_EQ(renderer->readPixel(20, 20), 0xFF000000u | c.first);
        EXPECT_EQ(renderer->readPixel(70, 30), 0xFF000000u | c.second);
    }
}
