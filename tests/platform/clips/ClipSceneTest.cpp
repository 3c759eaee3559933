#include "platform/clips/ClipLibrary.hpp"
#include "platform/display/Renderer.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/Texture.hpp"
#include "platform/encode/ImageEncoder.hpp"
#include "platform/vector/Shape.hpp"

#include <gtest/gtest.h>

#include <filesystem>

using namespace platform;

namespace {

const char* DOC = R"(<clips>
  <class name="Panel">
    <frame>
      <shape name="plate"><rect width="80" height="50" radius="8" fill="#3A6EA5" stroke="#102030" strokeWidth="3"/></shape>
      <image name="badge" texture="Gold" x="30" y="15"/>
      <shape name="hole" x="60" y="35" alpha="0"><circle r="5" fill="#000"/></shape>
    </frame>
  </class>
</clips>)";

} // namespace

// A scene of a vector shape with a curve and a clip from a clip document, drawn headless; the
// picture is written to the build folder for a look.
TEST(ClipScene, HeadlessFrameShowsTheShapeAndTheClip) {
    auto renderer = Renderer::createHeadless(200, 150);
    ASSERT_TRUE(renderer);
    auto stage = Stage::make(200, 150);
    stage->setColor(0x000000);

    auto lens = Shape::make();
    lens->graphics().beginFill(0xE0B040);
    lens->graphics().moveTo(0, 50);
    lens->graphics().cubicCurveTo(0, -10, 100, -10, 100, 50);
    lens->graphics().lineTo(0, 50);
    lens->graphics().endFill();
    lens->setPosition(10, 10);
    stage->menuLayer()->addChild(lens);

    auto lib = ClipLibrary::make();
    lib->addDocument(ClipDocument::parse(DOC, "scene.xml"));
    auto gold = Texture::fromColor(20, 20, 0xFFFFD700);
    lib->setTextureResolver([gold](const std::string&) { return gold; });
    auto panel = lib->create("Panel");
    panel->setPosition(110, 90);
    stage->menuLayer()->addChild(panel);

    renderer->renderFrame(*stage);
    const auto png = std::string(BRUM_BUILD_DIR) + "/clip_scene.png";
    EXPECT_TRUE(renderer->writePng(png));

    struct Probe {
        int x, y;
        uint32_t rgb;
    };
    const Probe probes[] = {
        {60, 40, 0xE0B040},  // inside the curve
        {60, 58, 0xE0B040},
        {15, 18, 0x000000},  // above the curve near its left end: background
        {60, 12, 0x000000},  // just above the curve's top (y 15)
        {120, 130, 0x3A6EA5}, // the panel's plate
        {150, 115, 0xFFD700}, // the badge image
        {170, 125, 0x3A6EA5}, // the transparent hole shows the plate
        {195, 145, 0x000000}, // outside the panel
    };
    for (const auto& p : probes) {
        SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
        EXPECT_EQ(renderer->readPixel(p.x, p.y) & 0xFFFFFF, p.rgb);
    }
    EXPECT_FLOAT_EQ(panel->getBounds(panel.get()).width, 83.0f); // the plate with its stroke
}
