/*
 * Steps a runtime clock by hand and checks the timers and timeouts that hang on it. A time source
 * turns a frame rate into ticks for the table of timer cases; the other tests pass milliseconds
 * directly. Listeners and callbacks note what ran and when, and the tests compare these notes with
 * the expected frames or order.
 */
#include "platform/core/RuntimeTimer.hpp"

#include "platform/core/RuntimeClock.hpp"
#include "platform/core/TimeSource.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

using namespace platform;

TEST(RuntimeTimer, TicksCountsAndCompletionOnASteppedClock) {
    enum Action { Start, Stop, Reset };
    struct Case {
        const char* name;
        int fps;
        double periodMs;
        int repeatCount;
        int frames;
        std::map<int, Action> afterFrame; // frame 0 = before the first frame
        std::vector<int> tickFrames;
        int completeFrame; // 0: never
        int finalCount;
        bool finallyRunning;
    };
    // Three frames make 100 ms at 30 fps, six at 60 fps. In the stop case the timer ticks at frame
    // 3, stops after 4 and starts after 10, so the next tick falls on 10 + 3 = 13: the frame run
    // before the stop is not credited.
    const std::vector<Case> cases = {
        {"1000 ms without end at 30 fps", 30, 1000, 0, 90, {{0, Start}}, {30, 60, 90}, 0, 3, true},
        {"100 ms three times at 30 fps", 30, 100, 3, 20, {{0, Start}}, {3, 6, 9}, 9, 3, false},
        {"100 ms twice at 60 fps", 60, 100, 2, 20, {{0, Start}}, {6, 12}, 12, 2, false},
        {"stop keeps the count, start counts a whole period", 30, 100, 0, 17,
         {{0, Start}, {4, Stop}, {10, Start}}, {3, 13, 16}, 0, 3, true},
        {"reset clears the count", 30, 100, 0, 12, {{0, Start}, {7, Reset}, {8, Start}}, {3, 6, 11}, 0, 1, true},
        {"restart after completion runs again from 0", 30, 100, 1, 12, {{0, Start}, {5, Start}}, {3, 8}, 8, 1, false},
        {"never started", 30, 100, 0, 12, {}, {}, 0, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TimeSource time(c.fps);
        RuntimeClock clock;
        auto timer = RuntimeTimer::make(clock, c.periodMs, c.repeatCount);
        int frame = 0;
        std::vector<int> ticks;
        int completed = 0;
        auto t = timer->addEventListener(RuntimeTimer::TIMER, [&](Event& e) {
            EXPECT_EQ(e.target(), timer.get());
            ticks.push_back(frame);
        });
        // Keeps the latest completion only. The restart case completes at frame 3 and again at 8,
        // and expects 8.
        auto done = timer->addEventListener(RuntimeTimer::TIMER_COMPLETE, [&](Event&) { completed = frame; });
        auto act = [&](int f) {
            auto it = c.afterFrame.find(f);
            if (it == c.afterFrame.end()) return;
            if (it->second == Start) timer->start();
            if (it->second == Stop) timer->stop();
            if (it->second == Reset) timer->reset();
        };
        act(0);
        // The loop uses the outer variable because the listeners read it by reference. An action
        // follows the advance of its frame, so a tick due in that frame comes before the stop,
        // start or reset.
        for (frame = 1; frame <= c.frames; ++frame) {
            clock.advanceTicks(time.advanceFrame());
            act(frame);
        }
        EXPECT_EQ(ticks, c.tickFrames);
        EXPECT_EQ(completed, c.completeFrame);
        EXPECT_EQ(timer->currentCount(), c.finalCount);
        EXPECT_EQ(timer->running(), c.finallyRunning);
    }
}

TEST(RuntimeTimer, StoppedInItsFirstTickFiresOnceAndDroppedTimerEnds) {
    RuntimeClock clock;
    auto loading = RuntimeTimer::make(clock, 200, 0);
    int ticks = 0;
    auto s = loading->addEventListener(RuntimeTimer::TIMER, [&](Event&) {
        ++ticks;
        loading->stop();
    });
    loading->start();
    // About 1000 ms pass, room for several periods of 200 ms, so a single tick shows that stop()
    // works from inside the listener.
    for (int f = 0; f < 30; ++f) clock.advanceMilliseconds(1000.0 / 30);
    EXPECT_EQ(ticks, 1);

    auto dropped = RuntimeTimer::make(clock, 100);
    int droppedTicks = 0;
    // Without detach() the listener would go with the temporary subscription, and the count of 0
    // would say nothing about the timer.
    dropped->addEventListener(RuntimeTimer::TIMER, [&](Event&) { ++droppedTicks; }).detach();
    dropped->start();
    // The clock does not keep a running timer alive: dropping this pointer ends it and takes it
    // off the clock's count.
    dropped.reset();
    clock.advanceMilliseconds(500);
    EXPECT_EQ(droppedTicks, 0);
    EXPECT_EQ(clock.runningTimerCount(), 0u);

    // A new delay on a running timer starts the current period over.
    auto slower = RuntimeTimer::make(clock, 100);
    int slowerTicks = 0;
    auto s2 = slower->addEventListener(RuntimeTimer::TIMER, [&](Event&) { ++slowerTicks; });
    slower->start();
    clock.advanceMilliseconds(80);
    slower->setDelay(200);
    // The tick is due 200 ms after the change. If the 80 ms already run still counted, it would
    // come after 120 ms, inside this advance.
    clock.advanceMilliseconds(190);
    EXPECT_EQ(slowerTicks, 0);
    clock.advanceMilliseconds(10);
    EXPECT_EQ(slowerTicks, 1);
    EXPECT_EQ(slower->delay(), 200.0);
}

TEST(RuntimeClock, TimeoutsRunOnceAfterTheirDelayAndCanBeCancelled) {
    RuntimeClock clock;
    std::vector<std::string> log;
    // The returned handle is dropped and the timeout still runs, unlike a listener whose
    // subscription is dropped.
    clock.setTimeout([&] { log.push_back("3s"); }, 3000);
    auto cancelled = clock.setTimeout([&] { log.push_back("cancelled"); }, 100);
    auto group = newCallGroup();
    clock.setTimeout([&] { log.push_back("grouped"); }, 100, CallOptions::inGroup(group));
    clock.setTimeout([&] {
        log.push_back("rearm");
        clock.setTimeout([&] { log.push_back("rearmed"); }, 0); // next advance, not this one
    }, 1000);
    cancelled.cancel();
    clock.cancelGroup(group);
    clock.advanceMilliseconds(1000);
    EXPECT_EQ(log, (std::vector<std::string>{"rearm"}));
    // Brings the clock to 2999 ms, one short of the first timeout, so the next single millisecond
    // tests the exact edge.
    clock.advanceMilliseconds(1999);
    EXPECT_EQ(log, (std::vector<std::string>{"rearm", "rearmed"}));
    clock.advanceMilliseconds(1);
    EXPECT_EQ(log, (std::vector<std::string>{"rearm", "rearmed", "3s"}));
    EXPECT_EQ(clock.pendingTimeoutCount(), 0u);
}
