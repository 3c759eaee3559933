// The tank's battle furniture as packed: the joystick, the aim arrow, the firing effects, the
// parachute and the fire image's gradient (written by tools/tankfx/generate.py).

#include "game/mvc/data/GameplayVals.hpp"
#include "platform/clips/ClipLibrary.hpp"
#include "platform/clips/EditorClip.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Renderer.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TextureAtlas.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

using namespace platform;

namespace {

std::shared_ptr<TextureAtlas> atlas(const std::string& name, const std::string& folder, float scale) {
    std::string error;
    auto a = TextureAtlas::load(std::string(BRUM_ASSETS_OUT) + "/gpu/" + folder + "/" + name + ".xml", scale, error);
    EXPECT_TRUE(a) << name << " " << folder << ": " << error;
    return a;
}

int red(uint32_t argb) { return (argb >> 16) & 0xFF; }
int green(uint32_t argb) { return (argb >> 8) & 0xFF; }
int blue(uint32_t argb) { return argb & 0xFF; }

bool near(uint32_t a, uint32_t b, int tolerance) {
    return std::abs(red(a) - red(b)) <= tolerance && std::abs(green(a) - green(b)) <= tolerance &&
           std::abs(blue(a) - blue(b)) <= tolerance;
}

constexpr uint32_t BACKDROP = 0x3050A0;

} // namespace

// Every picture at both scales, the same size in points; the sequences long enough for their
// 24 fps play from the second frame, each ending on an empty frame (the clips stay on their last
// frame), with the registration points where the tank view puts them.
TEST(TankFxArt, PicturesAtBothScalesWithTheirPivots) {
    for (const auto& [folder, scale] : {std::pair<std::string, float>{"scale1", 1.0f}, {"scale2", 2.0f}}) {
        SCOPED_TRACE(folder);
        auto controls = atlas("Controls", folder, scale);
        auto fire = atlas("TankFire", folder, scale);
        ASSERT_TRUE(controls && fire);
        struct Picture {
            std::shared_ptr<TextureAtlas> in;
            std::string name;
            float width, height;
        };
        for (const auto& p : {Picture{controls, "joypad", 360, 360}, Picture{controls, "fire_button", 150, 150},
                              Picture{controls, "default_stick", 150, 150}, Picture{fire, "AimArrow", 64, 56},
                              Picture{fire, "AimCorpus", 64, 24}, Picture{fire, "topSpot1", 84, 84}}) {
            auto t = p.in->getTexture(p.name);
            ASSERT_TRUE(t) << p.name;
            EXPECT_FLOAT_EQ(t->width(), p.width) << p.name;
            EXPECT_FLOAT_EQ(t->height(), p.height) << p.name;
        }
        ASSERT_TRUE(fire->getTexture("topSpot1")->pivot());
        EXPECT_FLOAT_EQ(fire->getTexture("topSpot1")->pivot()->x, 42);
        EXPECT_FLOAT_EQ(fire->getTexture("topSpot1")->pivot()->y, 42);
        // The stick is a knob smaller than the holder's well, and the holder's rim stays whole on
        // screen when the joystick sits 1.5 minimum offsets from the corner.
        EXPECT_LT(controls->getTexture("fire_button")->width(), controls->getTexture("joypad")->width() / 2);

        struct Sequence {
            std::string prefix;
            float pivotX, pivotY; // as shares of the picture's size
        };
        for (const auto& s : {Sequence{"bottomDust", 0.5f, 0.8f}, Sequence{"topDust", 0, 0.5f},
                              Sequence{"fireFlame", 0, 0.5f}}) {
            SCOPED_TRACE(s.prefix);
            const auto frames = fire->getTextures(s.prefix);
            ASSERT_GE(frames.size(), 8u);
            for (size_t i = 0; i < frames.size(); ++i) {
                const auto& t = frames[i];
                ASSERT_TRUE(t->pivot()) << i;
                EXPECT_FLOAT_EQ(t->pivot()->x, s.pivotX * t->width()) << i;
                EXPECT_FLOAT_EQ(t->pivot()->y, s.pivotY * t->height()) << i;
                EXPECT_FLOAT_EQ(t->width(), frames[0]->width()) << i;
                const bool empty = t->nativeWidth() <= 1 && t->nativeHeight() <= 1;
                EXPECT_EQ(empty, i + 1 == frames.size()) << "only the last frame is empty: " << i;
            }
        }
    }
}

// The pictures drawn as the battle uses them, written as build/test-output/tank_fx_art.png for
// review: the aim tool tinted 0x48FF00 at three powers (its shaft's right half stretched), the
// joystick, the muzzle spot, the parachute over a tank-wide bar and the fire gradient.
TEST(TankFxArt, AimToolStretchesEvenlyAndTheClipsReadAsDrawn) {
    auto fire = atlas("TankFire", "scale1", 1);
    auto controls = atlas("Controls", "scale1", 1);
    ASSERT_TRUE(fire && controls);
    auto renderer = Renderer::createHeadless(1200, 700);
    ASSERT_TRUE(renderer);
    auto stage = Stage::make(1200, 700);
    auto gpu = stage->battleLayer();
    gpu->addChild(Quad::make(1200, 700, BACKDROP));

    // Aim tools at fractions 0.3, 0.6 and 1, as the tank lays them out: arrow at 250 f behind the
    // shaft, which shows the right half of its texture over 252 f.
    const float fractions[] = {0.3f, 0.6f, 1.0f};
    for (int i = 0; i < 3; ++i) {
        const float f = fractions[i];
        auto tool = Sprite::make();
        tool->setPosition(40, 60 + 80 * i);
        auto arrow = Image::make(fire->getTexture("AimArrow"));
        auto corpus = Image::make(fire->getTexture("AimCorpus"));
        corpus->setTexCoords(0, 0.5f, 0);
        corpus->setTexCoords(1, 1, 0);
        corpus->setTexCoords(2, 0.5f, 1);
        corpus->setTexCoords(3, 1, 1);
        arrow->setY(-arrow->height() / 2);
        corpus->setY(-corpus->height() / 2);
        arrow->setX(250 * f);
        corpus->setWidth(252 * f);
        arrow->setColor(0x48FF00);
        corpus->setColor(0x48FF00);
        tool->addChild(arrow);
        tool->addChild(corpus);
        gpu->addChild(tool);
    }
    auto pad = Sprite::make();
    pad->setPosition(560, 40);
    pad->addChild(Image::make(controls->getTexture("joypad")));
    auto knob = Image::make(controls->getTexture("fire_button"));
    knob->setPosition(180 - 75 + 50, 180 - 75 - 30);
    pad->addChild(knob);
    gpu->addChild(pad);
    auto spot = Image::make(fire->getTexture("topSpot1"));
    spot->setPosition(480, 120);
    gpu->addChild(spot);

    auto lib = ClipLibrary::make();
    lib->loadFolder(std::string(BRUM_ASSETS_OUT) + "/clips");
    auto chute = lib->create("Parashoot");
    auto gradient = lib->create("FireGradient");
    ASSERT_TRUE(chute && gradient);
    const Rectangle cb = chute->getBounds(chute.get());
    EXPECT_FLOAT_EQ(cb.width, 440);
    EXPECT_FLOAT_EQ(cb.height, 400);
    // Wider than the widest tank: every body picture is 400 px wide at full size.
    EXPECT_GT(cb.width, 400 * game::GameplayVals::TANK_SCALE + 60);
    chute->setPosition(20, 270);
    stage->menuLayer()->addChild(chute);
    auto tankBar = Quad::make(400 * float(game::GameplayVals::TANK_SCALE), 20, 0x5B6B2F);
    tankBar->setPosition(20 + 220 - tankBar->width() / 2, 270 + 400);
    stage->menuLayer()->addChild(tankBar);
    const Rectangle gb = gradient->getBounds(gradient.get());
    EXPECT_FLOAT_EQ(gb.width, 100);
    EXPECT_FLOAT_EQ(gb.height, 400);
    gradient->setPosition(960, 250);
    gradient->setScaleX(2);
    stage->menuLayer()->addChild(gradient);

    renderer->renderFrame(*stage);
    const std::filesystem::path out = std::filesystem::path(BRUM_BUILD_DIR) / "test-output";
    std::filesystem::create_directories(out);
    EXPECT_TRUE(renderer->writePng((out / "tank_fx_art.png").string()));

    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(fractions[i]);
        const int y = 60 + 80 * i;
        const int end = 40 + int(252 * fractions[i]);
        // The shaft: the same colour all along its middle, green under the tint.
        const uint32_t first = renderer->readPixel(44, y);
        EXPECT_GT(green(first), 150);
        EXPECT_LT(blue(first), 30);
        EXPECT_GT(green(first), red(first) + 60);
        for (int x = 44; x < end - 4; x += 7) EXPECT_TRUE(near(renderer->readPixel(x, y), first, 3)) << x;
        // The outline runs above and below it.
        EXPECT_LT(green(renderer->readPixel(60, y - 11)), 60);
        // The arrow head beyond it, tinted too, then nothing past its tip.
        const uint32_t head = renderer->readPixel(end + 20, y - 6);
        EXPECT_GT(green(head), 150);
        EXPECT_LT(blue(head), 30);
        EXPECT_TRUE(near(renderer->readPixel(end + 70, y), BACKDROP, 2));
    }
    // The parachute: khaki canopy at the crown, the cords meeting dark at the bottom centre.
    const uint32_t crown = renderer->readPixel(20 + 220, 270 + 60);
    EXPECT_GT(red(crown), blue(crown) + 40);
    EXPECT_GT(green(crown), blue(crown) + 30);
    EXPECT_LT(red(renderer->readPixel(20 + 220, 270 + 380)), 120);
    EXPECT_TRUE(near(renderer->readPixel(20 + 5, 270 + 300), BACKDROP, 2)); // beside the cords: nothing
    // The gradient: yellow-white at the top, orange in the middle, gone at the bottom.
    const uint32_t top = renderer->readPixel(1000, 255), middle = renderer->readPixel(1000, 250 + 240),
                   bottom = renderer->readPixel(1000, 250 + 395);
    EXPECT_GT(red(top), 235);
    EXPECT_GT(green(top), 225);
    EXPECT_GT(red(middle), green(middle) + 40);
    EXPECT_LT(blue(middle), 90);
    EXPECT_TRUE(near(bottom, BACKDROP, 2));
}
