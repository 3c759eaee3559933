/*
 * Draws the packaged start-up clips with a headless renderer and checks single pixels along with
 * the state of the clips. Each test builds a library whose images come from the start-up atlas,
 * puts a clip on a stage the size of the renderer, so stage units equal pixels, and advances it by
 * hand where time matters. The tests read the built assets folder, and each writes a PNG into the
 * build folder.
 */
#include "platform/clips/ClipLibrary.hpp"
#include "platform/display/Renderer.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/text/TextField.hpp"

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

using namespace platform;

namespace {

// The atlas is handed back through the parameter so that a test can assert on it. A fatal
// assertion cannot be used here, since it returns without a value and this function has one to
// return; a failed load is recorded and the library is still built.
std::shared_ptr<ClipLibrary> startupLibrary(std::shared_ptr<TextureAtlas>& atlas) {
    std::string error;
    atlas = TextureAtlas::load(std::string(BRUM_ASSETS_OUT) + "/gpu/scale1/Startup.xml", 1.0f, error);
    EXPECT_TRUE(atlas) << error;
    auto lib = ClipLibrary::make();
    lib->loadFolder(std::string(BRUM_ASSETS_OUT) + "/clips");
    // Holds its own share of the atlas, so textures can be looked up for as long as the resolver
    // lives. Without an atlas it finds none.
    lib->setTextureResolver([atlas](const std::string& name) { return atlas ? atlas->getTexture(name) : nullptr; });
    return lib;
}

// Registers a baked font of the packaged fonts folder for text fields.
void registerFont(const std::string& name) {
    const std::string base = std::string(BRUM_ASSETS_OUT) + "/gpu/fonts/" + name;
    std::ifstream in(base + ".fnt");
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    auto font = BitmapFont::parse(text.str(), error);
    // A fatal failure leaves only this helper, before anything is registered; the calling test
    // goes on.
    ASSERT_TRUE(font) << error;
    font->setTexture(Texture::fromFile(base + ".png"));
    TextField::registerBitmapFont(font, name);
}

// Expects 0xAARRGGBB. Green must beat red and lead blue by more than 40: 0xFF80C040 passes with
// 192 against 128 and 64, while black and greys fail because no channel leads.
bool greenish(uint32_t argb) {
    const int r = (argb >> 16) & 0xFF, g = (argb >> 8) & 0xFF, b = argb & 0xFF;
    return g > r && g > b + 40;
}

} // namespace

// The loading screen as the start-up shows it: the bar's mask at half width shows half the bar.
TEST(StartupClips, LoadingScreenBarFollowsItsMaskWidth) {
    std::shared_ptr<TextureAtlas> atlas;
    auto lib = startupLibrary(atlas);
    ASSERT_TRUE(atlas);
    auto renderer = Renderer::createHeadless(760, 590);
    ASSERT_TRUE(renderer);
    auto stage = Stage::make(760, 590);
    auto preloader = lib->create("QuillmarkPreloader");
    ASSERT_TRUE(preloader);
    stage->menuLayer()->addChild(preloader);
    EXPECT_NEAR(preloader->width(), 760, 1);
    EXPECT_NEAR(preloader->height(), 590, 1);
    auto mask = preloader->getChildByName("_mask");
    ASSERT_TRUE(mask);
    // The mask's full width; the widths set below are 0, half of it and all of it.
    EXPECT_FLOAT_EQ(mask->width(), 180);
    registerFont("BrumvaleDisplay");
    auto txt = std::dynamic_pointer_cast<TextField>(preloader->getChildByName("TXT"));
    ASSERT_TRUE(txt);
    EXPECT_EQ(txt->fontName(), "BrumvaleDisplay");
    txt->setText("LOADING SOUNDS...");
    auto spinner = preloader->getClipByName("startupPreloader");
    ASSERT_TRUE(spinner);
    spinner->stop();
    spinner->setTouchable(false);
    spinner->setVisible(false);

    mask->setWidth(0); // the loader starts the bar at 0
    renderer->renderFrame(*stage);
    EXPECT_FALSE(greenish(renderer->readPixel(292, 470)));

    mask->setWidth(90);
    renderer->renderFrame(*stage);
    renderer->writePng(std::string(BRUM_BUILD_DIR) + "/startup_preloader.png");
    // Between them these four readings place the end of the half bar from 375 to 390. A strip 90
    // wide then starts between 285 and 300, and at the full 180 it reaches at least 465, which is
    // why 460 turns green only in the last step.
    EXPECT_TRUE(greenish(renderer->readPixel(300, 470)));
    EXPECT_TRUE(greenish(renderer->readPixel(375, 470)));
    EXPECT_FALSE(greenish(renderer->readPixel(390, 470)));
    EXPECT_FALSE(greenish(renderer->readPixel(460, 470)));

    mask->setWidth(180);
    renderer->renderFrame(*stage);
    EXPECT_TRUE(greenish(renderer->readPixel(460, 470)));
    // Registered fonts are held by TextField itself and would otherwise carry over into later
    // tests.
    TextField::resetRegisteredFonts();
}

// The logo, centred on its registration point, has faded in after two seconds and stays.
TEST(StartupClips, LogoFadesInAndHolds) {
    std::shared_ptr<TextureAtlas> atlas;
    auto lib = startupLibrary(atlas);
    ASSERT_TRUE(atlas);
    auto renderer = Renderer::createHeadless(760, 590);
    auto stage = Stage::make(760, 590);
    auto logo = lib->create("StartLogoSepia");
    ASSERT_TRUE(logo);
    // The middle of the 760 x 590 stage, and the pixel read below.
    logo->setPosition(380, 295);
    stage->menuLayer()->addChild(logo);
    renderer->renderFrame(*stage);
    // The mask drops alpha, so only the colour is compared with the black background.
    EXPECT_EQ(renderer->readPixel(380, 295) & 0xFFFFFF, 0u); // frame 1: nothing shows yet
    // Three seconds, longer than the fade, so the clip must have stopped by itself on its last
    // frame.
    for (int i = 0; i < 90; ++i) logo->advanceTime(1.0 / 30);
    EXPECT_FALSE(logo->isPlaying());
    EXPECT_EQ(logo->currentFrame(), logo->totalFrames());
    renderer->renderFrame(*stage);
    renderer->writePng(std::string(BRUM_BUILD_DIR) + "/startup_logo.png");
    EXPECT_NE(renderer->readPixel(380, 295) & 0xFFFFFF, 0u);
    const Rectangle b = logo->getBounds(logo.get());
    EXPECT_NEAR(b.x + b.width / 2, 0, 30); // centred on its origin
    EXPECT_NEAR(b.y + b.height / 2, 0, 30);
}

// The busy indicator: the bright shell goes round and the loop comes back to its start.
TEST(StartupClips, BusyIndicatorChasesRoundAndLoops) {
    std::shared_ptr<TextureAtlas> atlas;
    auto lib = startupLibrary(atlas);
    auto loader = lib->create("IngameLoader");
    ASSERT_TRUE(loader);
    const int frames = loader->totalFrames();
    // Starts below zero so that even a fully transparent child can be chosen. On equal alpha the
    // first child wins, and a clip without children gives an empty name.
    auto brightest = [&] {
        std::string name;
        float best = -1;
        for (const auto& c : loader->children())
            if (c->alpha() > best) best = c->alpha(), name = c->name();
        return name;
    };
    EXPECT_EQ(brightest(), "dot0");
    auto dot0 = loader->getChildByName("dot0");
    for (int i = 0; i < 3; ++i) loader->advanceTime(1.0 / 30);
    EXPECT_EQ(brightest(), "dot1");
    EXPECT_EQ(loader->getChildByName("dot0"), dot0); // the same shells, only their alpha changes
    // Carries on from the three steps already made, so the total equals the frame count: the last
    // of them wraps from the final frame to frame 1.
    for (int i = 3; i < frames; ++i) loader->advanceTime(1.0 / 30);
    EXPECT_EQ(loader->currentFrame(), 1);
    EXPECT_EQ(brightest(), "dot0");

    auto renderer = Renderer::createHeadless(120, 120);
    auto stage = Stage::make(120, 120);
    // A known background colour lets the two readings below tell a shell from empty stage.
    stage->setColor(0x3E2816);
    loader->setPosition(60, 60);
    loader->setScale(1.2f);
    stage->menuLayer()->addChild(loader);
    for (int i = 0; i < 7; ++i) loader->advanceTime(1.0 / 30);
    renderer->renderFrame(*stage);
    renderer->writePng(std::string(BRUM_BUILD_DIR) + "/startup_busy.png");
    // 34 pixels above the centre is about 28 units in the clip's own coordinates at scale 1.2.
    EXPECT_NE(renderer->readPixel(60, 60 - 34) & 0xFFFFFF, 0x3E2816u); // a shell at the top
    EXPECT_EQ(renderer->readPixel(60, 60) & 0xFFFFFF, 0x3E2816u);      // the middle stays clear
}
