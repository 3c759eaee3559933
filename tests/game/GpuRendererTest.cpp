#include "game/GpuRenderer.hpp"

#include "platform/core/CoreReset.hpp"
#include "platform/core/FrameLoop.hpp"
#include "platform/core/RuntimeClock.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"

#include <gtest/gtest.h>

// Made, the renderer waits; started, its context and root come at the next runtime advance; stopped
// with rendering suspended, the frame loop's drawing and animation clock stand still until a start.
TEST(GpuRenderer, StartsAtTheNextAdvanceAndStopsTheLoop) {
    platform::CoreReset::all();
    platform::FrameLoop::resetInstance();
    auto stage = platform::Stage::make(1280, 720);
    auto existing = platform::Sprite::make();
    stage->battleLayer()->addChild(existing);
    int made = 0;
    auto& loop = platform::FrameLoop::instance();
    game::GpuRenderer renderer(stage, loop, [&] { ++made; return platform::Sprite::make(); }, {}, "opengl");
    platform::RuntimeClock::instance().advanceMilliseconds(100);
    EXPECT_FALSE(renderer.isStarted());
    EXPECT_EQ(made, 0);
    renderer.start();
    EXPECT_FALSE(renderer.isStarted()) << "the context comes later";
    platform::RuntimeClock::instance().advanceMilliseconds(1);
    EXPECT_TRUE(renderer.isStarted());
    ASSERT_TRUE(renderer.root());
    EXPECT_EQ(stage->battleLayer()->getChildAt(0), renderer.root());
    renderer.stop(true);
    EXPECT_FALSE(renderer.isStarted());
    EXPECT_TRUE(loop.renderingStopped());
    renderer.start();
    EXPECT_TRUE(renderer.isStarted()) << "a context once had stays";
    EXPECT_FALSE(loop.renderingStopped());
    EXPECT_EQ(made, 1);
    // A device that never gives a context never runs.
    game::GpuRenderer none(stage, loop, [] { return platform::Sprite::make(); }, {}, "opengl");
    none.setContextAvailable(false);
    none.start();
    platform::RuntimeClock::instance().advanceMilliseconds(10000);
    EXPECT_FALSE(none.isStarted());
    EXPECT_FALSE(none.root());
    platform::CoreReset::all();
    platform::FrameLoop::resetInstance();
}
