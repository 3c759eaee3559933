// The scenery as the game shows it at 1280 x 720: the menu backdrop around the start screen's card,
// and a level's sky and ground strata on screen.
#include "../../../StartupRig.hpp"

#include "game/gamePlay/GpuGamePlay.hpp"
#include "game/gamePlay/mvc/background/BackgroundView.hpp"
#include "game/gamePlay/mvc/foreground/ForegroundController.hpp"
#include "game/gamePlay/mvc/view/GamePlayView.hpp"
#include "game/gamePlay/utils/GroundFactory.hpp"
#include "game/gamePlay/utils/WorldCommonElemsData.hpp"
#include "platform/display/Renderer.hpp"

namespace {

std::uint32_t screen(int x, int y) { return platform::Renderer::current()->readPixel(x, y) & 0xFFFFFF; }

TEST(SceneryOnScreen, MenuBackdropAroundTheStartScreenCard) {
    StartupRig rig("scenery-menu");
    ASSERT_TRUE(rig.runUntil([&] { return rig.inMenu(); }, 600));
    rig.runTo(rig.app->frameCount() + 3);
    auto& battle = *game::Game::instance().gpuGamePlay;
    ASSERT_EQ(battle.parallaxLayers.size(), 7u) << "six backdrop layers and the bush strip";
    for (int i = 0; i < 3; ++i) ASSERT_EQ(battle.backgroundView->layers[i]->numChildren(), 1);
    // Above the card the menu sky shows, no longer the placeholder's dark back.
    EXPECT_NE(screen(640, 20), 0x2B2118u);
    EXPECT_NE(screen(20, 700), 0x2B2118u);
}

TEST(SceneryOnScreen, ALevelsSkyAndStrataOnScreen) {
    StartupRig::Options options;
    options.level = "F1M1L2";
    StartupRig rig("scenery-level", options);
    ASSERT_TRUE(rig.runUntil([&] { return rig.log.contains("[mission] levelCreated"); }, 600));
    rig.runTo(rig.app->frameCount() + 30);
    auto& battle = *game::Game::instance().gpuGamePlay;
    const vo::LevelVO& level = *battle.gamePlayModel->currentLevelVO();
    const auto sky = game::WorldCommonElemsData::getSkyColors()[level.timeOfDay];
    // The top row, above the clouds, between the HUD's panels (enemies left, shells, XP).
    for (int x : {560, 800, 900}) EXPECT_EQ(screen(x, 12), sky) << "x " << x;
    // 10 and 100 battlefield pixels under the flat surface beside the bunker's left edge.
    const auto colours = game::WorldCommonElemsData::getGroundColors()[size_t(level.location)];
    const auto& ground = *battle.foregroundController;
    auto& world = *battle.gamePlayView->gamePlayContainer;
    int checked = 0;
    for (int x = 300; x < 3000 && checked < 3; x += 100) {
        const double top = game::GroundFactory::getFirstYPosFromBitmapShape(*ground.foregroundBMD, x);
        const double left = game::GroundFactory::getFirstYPosFromBitmapShape(*ground.foregroundBMD, x - 30);
        const double right = game::GroundFactory::getFirstYPosFromBitmapShape(*ground.foregroundBMD, x + 30);
        if (std::abs(left - top) > 1 || std::abs(right - top) > 1) continue;  // flat ground only
        const auto near = world.localToGlobal({float(x), float(top + 10)});
        const auto deep = world.localToGlobal({float(x), float(top + 100)});
        if (top + 100 >= 1290 || near.x < 0 || near.x >= 1280 || deep.y >= 720) continue;  // on screen, above the bushes
        SCOPED_TRACE("x " + std::to_string(x));
        EXPECT_EQ(screen(int(near.x), int(near.y)), colours[1]);
        EXPECT_EQ(screen(int(deep.x), int(deep.y)), colours[9]);
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

} // namespace
