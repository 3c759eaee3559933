#include "StartupRig.hpp"

#include "game/GpuRenderer.hpp"
#include "game/gamePlay/GpuGamePlay.hpp"
#include "platform/clips/EditorClip.hpp"
#include "platform/display/Stage.hpp"

#include <gtest/gtest.h>

// The whole road from the entry to the start screen, on the frame clock.
TEST(Startup, ArrivesInMenuWithItsLinesInOrder) {
    StartupRig rig("menu");
    ASSERT_TRUE(rig.runUntil([&] { return rig.inMenu(); }, 600)) << "no \"Menu\" after 600 frames";
    const std::vector<std::string> expected = {
        "GameplayVals.DEVICE_WIDTH = 1280",
        "GameplayVals.DEVICE_HEIGHT = 720",
        "GameplayVals.DEVICE_SCALE = 0.8",
        "[Preloader] logo shown at 0.000 s",
        "Firebase Config file is not found!",
        "[Preloader] logo removed, loading clip shown at 3.000 s",
        "[Preloader] renderer created at 3.200 s",
        "UI loading",
        "BootCheck run",
        "------- bootcheck done -------",
        "Game init called",
        "Game assetsLoaded",
        "parts loading",
        "fb texts should be parsed",
        "dataLoadedInit",
        "[GpuGamePlay] init",
    };
    int at = 0;
    for (const std::string& line : expected) {
        const int found = rig.lineIndex(line, at);
        ASSERT_GE(found, 0) << "missing or out of order: " << line;
        at = found + 1;
    }
    // The state is announced twice: none, then "Menu" by the start screen.
    ASSERT_EQ(rig.states.size(), 2u);
    EXPECT_FALSE(rig.states[0]);
    EXPECT_EQ(rig.states[1], std::optional<std::string>("Menu"));
    // The loading clip is gone; the screens are on the loading screen with the start screen.
    EXPECT_EQ(rig.screen->preloader, nullptr);
    EXPECT_EQ(rig.screen->sepia_logo_mc, nullptr);
    auto& screens = game::ScreensManager::instance();
    ASSERT_TRUE(screens.container());
    EXPECT_EQ(screens.container()->parent(), rig.screen.get());
    ASSERT_EQ(screens.fullScreens()->numChildren(), 1);
    EXPECT_EQ(std::dynamic_pointer_cast<platform::EditorClip>(screens.fullScreens()->getChildAt(0))->className(),
              "StartScreenPlaceholder");
    // The battle root is the battle layer's first child.
    ASSERT_TRUE(game::Game::instance().gpuGamePlay);
    EXPECT_EQ(rig.app->stage()->battleLayer()->getChildAt(0), std::static_pointer_cast<platform::DisplayObject>(game::Game::instance().gpuGamePlay));
    EXPECT_TRUE(rig.screen->failure().empty());
}
