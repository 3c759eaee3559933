#include "platform/app/App.hpp"
#include "platform/clips/ClipDocument.hpp"
#include "platform/clips/ClipLibrary.hpp"
#include "platform/core/FrameLoop.hpp"
#include "platform/core/Juggler.hpp"
#include "platform/core/RuntimeClock.hpp"
#include "platform/core/TimeSource.hpp"
#include "platform/display/BitmapData.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Matrix.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Renderer.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/Texture.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/text/BitmapFont.hpp"
#include "platform/text/TextField.hpp"
#include "platform/vector/Shape.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

using namespace platform;
namespace fs = std::filesystem;

namespace {

const fs::path ATLASES = fs::path(BRUM_BUILD_DIR) / "test-assets" / "gpu";
const fs::path FONTS = fs::path(BRUM_ASSETS_OUT) / "gpu" / "fonts";
const fs::path SCENE_DOC = fs::path(BRUM_SOURCE_DIR) / "tests" / "fixtures" / "clips" / "scene.xml";

std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::shared_ptr<TextureAtlas> loadAtlas(const std::string& folder, float scale) {
    std::string error;
    auto atlas = TextureAtlas::load((ATLASES / folder / "TestItems.xml").string(), scale, error);
    EXPECT_TRUE(atlas) << error;
    return atlas;
}

std::shared_ptr<BitmapFont> loadFont(const std::string& name) {
    std::string error;
    auto font = BitmapFont::parse(readText(FONTS / (name + ".fnt")), error, 1.0f);
    EXPECT_TRUE(font) << error;
    if (!font) return nullptr;
    font->setName(name);
    font->setTexture(Texture::fromFile((FONTS / font->pageFile()).string(), 1.0f));
    return font;
}

Point centreOf(const DisplayObject& object, const DisplayObject* space) {
    const Rectangle b = object.getBounds(space);
    return Point(b.x + b.width / 2, b.y + b.height / 2);
}

bool isTextColour(uint32_t argb) {
    const uint32_t r = (argb >> 16) & 0xFF, g = (argb >> 8) & 0xFF, b = argb & 0xFF;
    return r > 200 && g > 200 && b < 60;
}

class SceneScreenshot : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        _dir = fs::temp_directory_path() / ("brum_scene_" + std::string(info->name()) + "_" + std::to_string(getpid()));
        fs::remove_all(_dir);
        fs::create_directories(_dir / "profile");
    }
    void TearDown() override {
        TextField::resetRegisteredFonts();
        fs::remove_all(_dir);
    }

    fs::path _dir;
    TimeSource _time;
    RuntimeClock _timers;
    Juggler _animation;
    FrameLoop _loop{_time, _timers, _animation, nullptr};
};

} // namespace

// One headless scene of every kind of picture the display layer draws, taken as the App's
// screenshot of its last frame and checked at points whose colours follow from the scene.
TEST_F(SceneScreenshot, EveryKindOfPictureLandsWhereItShould) {
    CommandLine options;
    options.headless = true;
    options.width = 320;
    options.height = 240;
    options.frames = 13;
    options.profileDir = (_dir / "profile").string();
    options.screenshotFile = (_dir / "scene.png").string();
    auto app = App::make(options, _loop);
    ASSERT_TRUE(app->start()) << app->startError();
    app->stage()->setColor(0x000000);
    auto scene = Sprite::make();
    app->stage()->menuLayer()->addChild(scene);

    // The same atlas frame from the full-size and the double-size atlas: the same size on screen.
    auto full = loadAtlas("scale1", 1.0f);
    auto twice = loadAtlas("scale2", 2.0f);
    ASSERT_TRUE(full && twice);
    auto box1 = Image::make(full->getTexture("Box"));
    auto box2 = Image::make(twice->getTexture("Box"));
    EXPECT_FLOAT_EQ(box2->texture()->scale(), 2.0f);
    EXPECT_FLOAT_EQ(box1->width(), box2->width());
    box1->setPosition(40, 35);
    box2->setPosition(120, 35);
    scene->addChild(box1);
    scene->addChild(box2);

    // A frame clip of the Item1 family at 12 frames a second on the animation clock: 13 frames at
    // 60 a second are 2.6 of its frames, so it shows its third.
    auto frames = full->getTextures("Item1");
    ASSERT_EQ(frames.size(), 7u);
    auto clip = MovieClip::make(frames, 12);
    clip->setPosition(180, 10);
    scene->addChild(clip);
    _animation.add(clip);
    const uint32_t frameColours[] = {0x0064C8, 0x1E64C8, 0x3C64C8, 0x5A64C8, 0x7864C8, 0x9664C8, 0xB464C8};

    // A text field in a baked font.
    auto font = loadFont("BrumvaleText");
    ASSERT_TRUE(font);
    TextField::registerBitmapFont(font, "BrumvaleText");
    auto text = TextField::make(140, 30, "Brumvale 123", "BrumvaleText", 20, 0xFFFF00);
    text->setPosition(10, 80);
    scene->addChild(text);

    // A vector shape with a cubic curve: a lens standing on its flat side.
    auto lens = Shape::make();
    lens->graphics().beginFill(0xE0B040);
    lens->graphics().moveTo(0, 50);
    lens->graphics().cubicCurveTo(0, -10, 100, -10, 100, 50);
    lens->graphics().lineTo(0, 50);
    lens->graphics().endFill();
    lens->setPosition(170, 70);
    scene->addChild(lens);

    // A green square seen through a smaller square mask.
    auto masked = Sprite::make();
    auto green = Quad::make(80, 80, 0x00A000);
    masked->addChild(green);
    auto window = Quad::make(40, 40, 0xFFFFFF);
    window->setPosition(20, 20);
    masked->setMask(window);
    masked->setPosition(10, 130);
    scene->addChild(masked);

    // A white image tinted orange.
    auto tinted = Image::make(Texture::fromColor(40, 40, 0xFFFFFFFF));
    tinted->setColor(0xFF8000);
    tinted->setPosition(110, 150);
    scene->addChild(tinted);

    // A clip from a clip document, its image served from the atlas.
    auto library = ClipLibrary::make();
    library->addDocument(ClipDocument::parse(readText(SCENE_DOC), "scene.xml"));
    library->setTextureResolver([full](const std::string& name) { return full->getTexture(name); });
    auto panel = library->create("ScenePanel");
    ASSERT_TRUE(panel);
    panel->setPosition(250, 170);
    scene->addChild(panel);

    EXPECT_EQ(app->run(), 0);
    EXPECT_EQ(clip->currentFrame(), 2);
    auto shot = BitmapData::load(options.screenshotFile);
    ASSERT_TRUE(shot) << "no screenshot at " << options.screenshotFile;
    EXPECT_EQ(shot->width(), 320);
    EXPECT_EQ(shot->height(), 240);
    if (const char* keep = std::getenv("BRUM_SCENE_PNG")) fs::copy_file(options.screenshotFile, keep, fs::copy_options::overwrite_existing);

    const Point c1 = centreOf(*box1, scene.get());
    const Point c2 = centreOf(*box2, scene.get());
    const Point cc = centreOf(*clip, scene.get());
    const Point ct = centreOf(*tinted, scene.get());
    struct Probe {
        const char* what;
        float x, y;
        uint32_t rgb;   // expected colour on screen
        bool drawn;     // whether the scene itself covers the point
    };
    const Probe probes[] = {
        {"full-size box", c1.x, c1.y, 0xFF0000, true},
        {"double-size box", c2.x, c2.y, 0xFF0000, true},
        {"frame clip on its third frame", cc.x, cc.y, frameColours[2], true},
        {"inside the curve", 220, 110, 0xE0B040, true},
        {"inside the lens near its foot", 175, 118, 0xE0B040, true},
        {"above the curve's left end", 173, 73, 0x000000, false},
        {"inside the mask", 50, 170, 0x00A000, true},
        {"masked off", 15, 135, 0x000000, false},
        {"masked off, lower right", 85, 205, 0x000000, false},
        {"tinted image", ct.x, ct.y, 0xFF8000, true},
        {"the clip's plate", 255, 215, 0x3A6EA5, true},
        {"the clip's atlas image", 280, 195, 0xB464C8, true},
        {"the clip's transparent hole shows the plate", 300, 210, 0x3A6EA5, true},
        {"between the pictures", 160, 60, 0x000000, false},
        {"bottom right corner", 318, 238, 0x000000, false},
    };
    for (const auto& p : probes) {
        SCOPED_TRACE(p.what);
        EXPECT_EQ(shot->getPixel(int(p.x), int(p.y)), p.rgb) << "at " << p.x << "," << p.y;
    }

    // The text: glyph pixels inside the field, none of that colour anywhere else.
    int inside = 0, outside = 0;
    for (int y = 0; y < shot->height(); ++y) {
        for (int x = 0; x < shot->width(); ++x) {
            if (!isTextColour(shot->getPixel32(x, y))) continue;
            const bool inField = x >= 10 && x < 150 && y >= 80 && y < 110;
            (inField ? inside : outside) += 1;
        }
    }
    EXPECT_GT(inside, 40);
    EXPECT_EQ(outside, 0);

    // Drawn by itself into a transparent bitmap, the scene leaves every uncovered point transparent.
    auto alone = app->renderer()->drawToBitmap(*scene, Matrix(), false, 320, 240);
    ASSERT_TRUE(alone);
    for (const auto& p : probes) {
        SCOPED_TRACE(p.what);
        const uint32_t argb = alone->getPixel32(int(p.x), int(p.y));
        if (p.drawn) EXPECT_EQ(argb, 0xFF000000u | p.rgb);
        else EXPECT_EQ(argb >> 24, 0u);
    }
}

// A clip from a document, drawn into a bitmap at four fifths of its size twice (smoothed), gives
// the same bytes both times; drawn on the stage with the same placement, the screen reads back what
// an unsmoothed bitmap holds wherever that bitmap is opaque.
TEST_F(SceneScreenshot, DocumentClipDrawnAtFourFifthsIsRepeatableAndMatchesTheScreen) {
    auto full = loadAtlas("scale1", 1.0f);
    ASSERT_TRUE(full);
    auto library = ClipLibrary::make();
    library->addDocument(ClipDocument::parse(readText(SCENE_DOC), "scene.xml"));
    library->setTextureResolver([full](const std::string& name) { return full->getTexture(name); });
    auto panel = library->create("ScenePanel");
    ASSERT_TRUE(panel);
    auto renderer = Renderer::createHeadless(80, 80);
    ASSERT_TRUE(renderer);

    const Matrix m = Matrix::scaling(0.8f, 0.8f).then(Matrix::translation(5, 7));
    auto first = renderer->drawToBitmap(*panel, m, true, 80, 80);
    auto second = renderer->drawToBitmap(*panel, m, true, 80, 80);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->data(), second->data());
    // The 60x50 plate becomes 48x40 at (5,7); the badge's square 12.8 wide at (23,21).
    EXPECT_EQ(first->getPixel32(10, 12), 0xFF3A6EA5u);
    EXPECT_EQ(first->getPixel32(29, 27), 0xFFB464C8u);
    EXPECT_EQ(first->getPixel32(50, 44), 0xFF3A6EA5u);  // under the transparent hole
    EXPECT_EQ(first->getPixel32(60, 60) >> 24, 0u);     // past the plate
    EXPECT_EQ(first->getPixel32(2, 2) >> 24, 0u);       // before it

    auto plain = renderer->drawToBitmap(*panel, m, false, 80, 80);
    ASSERT_TRUE(plain);
    auto stage = Stage::make(80, 80);
    stage->setColor(0x000000);
    panel->setPosition(5, 7);
    panel->setScale(0.8f);
    stage->menuLayer()->addChild(panel);
    renderer->renderFrame(*stage);
    int compared = 0;
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 80; ++x) {
            const uint32_t c = plain->getPixel32(x, y);
            if ((c >> 24) != 255) continue;
            ++compared;
            EXPECT_EQ(renderer->readPixel(x, y), c) << x << "," << y;
        }
    EXPECT_GT(compared, 1500);
}
