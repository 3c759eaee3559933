/*
 * Runs the global clocks together through the program loop, then resets them and checks that
 * nothing scheduled earlier still fires. A second test destroys private clocks from inside their
 * own callbacks. Both tests schedule several things for the same moment, so the order of the
 * calls, or their absence, shows in a log or counter.
 */
#include "platform/core/CoreReset.hpp"

#include "platform/core/FrameLoop.hpp"
#include "platform/core/ITweenable.hpp"
#include "platform/core/Juggler.hpp"
#include "platform/core/RuntimeClock.hpp"
#include "platform/core/RuntimeTimer.hpp"
#include "platform/core/TimeSource.hpp"
#include "platform/core/Tweener.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace platform;

namespace {
// Has the single property "v". Any other name reads as nullopt and is refused on writing.
struct Value : ITweenable {
    double v = 0;
    std::optional<double> getTweenProperty(std::string_view n) const override {
        return n == "v" ? std::optional<double>(v) : std::nullopt;
    }
    bool setTweenProperty(std::string_view n, double x) override {
        if (n != "v") return false;
        v = x;
        return true;
    }
};
} // namespace

TEST(CoreReset, TheProgramLoopDrivesTheGlobalClocksAndResetForgetsEverything) {
    // The clocks are shared by the whole process, so the test first clears whatever was left on
    // them.
    CoreReset::all(3);
    auto& loop = FrameLoop::instance();
    ASSERT_TRUE(loop.setFrameRate(30));
    std::vector<std::string> log;
    auto timer = RuntimeTimer::make(100, 1);
    auto sub = timer->addEventListener(RuntimeTimer::TIMER, [&](Event&) { log.push_back("timer"); });
    timer->start();
    Juggler::main().delayCall([&] { log.push_back("animation"); }, 0.1);
    auto value = std::make_shared<Value>();
    Tweener::instance().to(value, 0.1, {{"v", 1}}, TweenOptions().onComplete([&] { log.push_back("tween"); }));
    loop.setEnterFrameHook([&] { log.push_back("frame"); });
    // Three frames at 30 fps make 0.1 s, so the 100 ms timer, the delayed call and the tween all
    // come due in the third step. The enter-frame hook logs last in each step, after the clocks
    // have moved.
    for (int f = 0; f < 3; ++f) loop.step();
    EXPECT_EQ(log, (std::vector<std::string>{"frame", "frame", "timer", "animation", "tween", "frame"}));

    log.clear();
    Juggler::main().delayCall([&] { log.push_back("stale animation"); }, 0.1);
    Tweener::instance().delayedCall(0.1, [&] { log.push_back("stale tween"); });
    RuntimeClock::instance().setTimeout([&] { log.push_back("stale timeout"); }, 100);
    timer->start();
    loop.setRenderingStopped(true);
    CoreReset::all(3);
    EXPECT_EQ(TimeSource::instance().elapsedTicks(), 0);
    EXPECT_EQ(loop.frameRate(), TimeSource::DEFAULT_FRAME_RATE);
    EXPECT_FALSE(loop.renderingStopped());
    // The test still owns the timer, so the reset has to stop it and cannot count on it being
    // destroyed.
    EXPECT_FALSE(timer->running());
    for (int f = 0; f < 30; ++f) loop.step();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(Random::global().seed(), 3u);
}

TEST(Clocks, SurviveBeingDestroyedByTheirOwnCalls) {
    auto juggler = std::make_unique<Juggler>();
    int after = 0;
    juggler->delayCall([&] { juggler.reset(); }, 0.1);
    // Due at the same moment as the call before it, which destroys the clock, so it must not run.
    // The same counter serves all three clocks and is checked once at the end.
    juggler->delayCall([&] { ++after; }, 0.1);
    juggler->advanceTime(0.1);
    EXPECT_EQ(juggler, nullptr);

    auto tweener = std::make_unique<Tweener>();
    tweener->delayedCall(0.1, [&] { tweener.reset(); });
    tweener->delayedCall(0.1, [&] { ++after; });
    tweener->advanceTime(0.1);
    EXPECT_EQ(tweener, nullptr);

    auto clock = std::make_unique<RuntimeClock>();
    auto timer = RuntimeTimer::make(*clock, 100);
    auto s = timer->addEventListener(RuntimeTimer::TIMER, [&](Event&) {
        timer.reset(); // the last owner lets go during its own tick
        clock.reset();
    });
    timer->start();
    clock->setTimeout([&] { ++after; }, 100);
    clock->advanceMilliseconds(100);
    EXPECT_EQ(clock, nullptr);
    EXPECT_EQ(timer, nullptr);
    EXPECT_EQ(after, 0);
}
