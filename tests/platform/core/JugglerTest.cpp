/*
 * Exercises the animation clock, first stepped through a frame loop and then advanced by hand, and
 * finally the frame loop itself. Delayed and repeating calls are checked for the frame they fire
 * on, for cancelling, and for changing, resetting or destroying the clock from inside a call.
 * Animatables are checked for weak ownership, removal and idling. Most tests use private clocks;
 * the one that needs the main clock resets it before and after.
 */
#include "platform/core/Juggler.hpp"

#include "platform/core/FrameLoop.hpp"
#include "platform/core/RuntimeClock.hpp"
#include "platform/core/TimeSource.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace platform;

namespace {

// A loop over private clocks, stepped frame by frame.
struct SteppedClocks {
    // The loop is built from the three clocks, so they must stay declared before it: members are
    // constructed in declaration order, whatever the order written here.
    explicit SteppedClocks(int fps) : time(fps), loop(time, timers, juggler, nullptr) {}
    TimeSource time;
    RuntimeClock timers;
    Juggler juggler;
    FrameLoop loop;

    // Steps `frames` frames and answers the frame numbers (from 1) on which `fired` grew.
    std::vector<int> framesOfCalls(int frames, const int& fired) {
        std::vector<int> at;
        for (int f = 1; f <= frames; ++f) {
            const int before = fired;
            loop.step();
            for (int k = before; k < fired; ++k) at.push_back(f);
        }
        return at;
    }
};

// Records how often it was advanced and by how much in total, so that a skipped advance and a
// doubled one both show.
struct Counter : IAnimatable {
    double total = 0;
    int calls = 0;
    void advanceTime(double seconds) override {
        total += seconds;
        ++calls;
    }
};

} // namespace

TEST(Juggler, DelayedAndRepeatingCallsFireOnTheirFrames) {
    struct Case {
        const char* name;
        int fps;
        double seconds;
        bool repeating;
        int repeatCount;
        int frames;
        std::vector<int> expected;
    };
    // At 30 fps a frame lasts 33.3 ms. A 0.2 s interval is therefore 6 frames, and a 0.03 s delay
    // is over within the first one. An interval of 0.01 s is due three times by the end of frame 1
    // (10, 20 and 30 ms) and twice more by frame 2 (40 and 50 ms), which uses up its five calls.
    const std::vector<Case> cases = {
        {"1 s delay at 30 fps", 30, 1.0, false, 1, 40, {30}},
        {"1 s delay at 60 fps", 60, 1.0, false, 1, 70, {60}},
        {"0.2 s x4 at 30 fps", 30, 0.2, true, 4, 40, {6, 12, 18, 24}},
        {"0.03 s delay runs on the next frame", 30, 0.03, false, 1, 5, {1}},
        {"world step repeated every frame", 30, 1.0 / 30, true, 3, 10, {1, 2, 3}},
        {"interval shorter than a frame catches up", 30, 0.01, true, 5, 3, {1, 1, 1, 2, 2}},
        {"zero delay runs on the next advance", 60, 0.0, false, 1, 3, {1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SteppedClocks clocks(c.fps);
        int fired = 0;
        auto call = [&] { ++fired; };
        if (c.repeating) clocks.juggler.repeatCall(call, c.seconds, c.repeatCount);
        else clocks.juggler.delayCall(call, c.seconds);
        // Every case steps past its last expected frame, so a call too many would show up in the
        // list.
        EXPECT_EQ(clocks.framesOfCalls(c.frames, fired), c.expected);
        EXPECT_EQ(clocks.juggler.pendingCallCount(), 0u);
    }
}

TEST(Juggler, CancelledCallsGoneTargetsAndCancelledGroupsNeverFire) {
    SteppedClocks clocks(30);
    // Each call adds a different power of ten, so a wrong total names the one that fired.
    int fired = 0;
    auto handle = clocks.juggler.delayCall([&] { fired += 1; }, 0.5);
    auto target = std::make_shared<int>(7);
    // Bound to target, which must be held weakly: the test drops its own pointer below, and a
    // strong one inside the clock would keep the call running.
    clocks.juggler.repeatCall([&] { fired += 10; }, 0.1, 0, {target});
    const CallGroup level = newCallGroup();
    clocks.juggler.delayCall([&] { fired += 100; }, 0.5, CallOptions::inGroup(level));
    clocks.juggler.repeatCall([&] { fired += 1000; }, 0.2, 0, CallOptions::inGroup(level));
    int kept = 0;
    // Belongs to a group of its own, so cancelling level must leave it alone.
    clocks.juggler.delayCall([&] { ++kept; }, 0.5, CallOptions::inGroup(newCallGroup()));

    EXPECT_TRUE(handle.pending());
    handle.cancel();
    EXPECT_FALSE(handle.pending());
    target.reset();
    clocks.juggler.cancelGroup(level);
    // Sixty frames at 30 fps are 2 s, well past the longest delay of 0.5 s.
    for (int f = 0; f < 60; ++f) clocks.loop.step();
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(kept, 1);
    EXPECT_EQ(clocks.juggler.pendingCallCount(), 0u);
}

TEST(Juggler, CallCancellingItselfOrAnotherAndSchedulingDuringAdvance) {
    Juggler j;
    std::vector<std::string> log;
    // The handles are declared ahead of the calls because the callbacks capture them by reference
    // and cancel through them.
    CallHandle repeating, victim;
    repeating = j.repeatCall([&] {
        log.push_back("repeat");
        repeating.cancel(); // a repeating call that ends itself runs once
    }, 0.1);
    // Due at the same moment as victim but scheduled before it, so it runs first and can still
    // cancel it.
    j.delayCall([&] {
        log.push_back("killer");
        victim.cancel();
        // Even with no delay, a call scheduled during an advance waits for the next one. That
        // keeps a call that reschedules itself from looping for ever within one advance.
        j.delayCall([&] { log.push_back("scheduled-late"); }, 0.0);
    }, 0.1);
    victim = j.delayCall([&] { log.push_back("victim"); }, 0.1);
    j.advanceTime(0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"repeat", "killer"}));
    j.advanceTime(0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"repeat", "killer", "scheduled-late"}));
}

TEST(Juggler, CallsThatAdvanceResetOrDestroyTheirOwnClock) {
    // A call that advances its clock again: every entry moves on in the inner advance and again in
    // the outer one (the time passed twice), a call runs once, and what the inner one adds waits
    // for the next advance.
    {
        Juggler j;
        std::vector<std::string> log;
        j.delayCall([&] {
            log.push_back("outer");
            // The inner advance brings "later" to 0.1 of its 0.2 s and the counter to 0.1. When
            // the outer advance goes on it adds another 0.1 to both, so "later" fires although the
            // test has advanced only once.
            j.advanceTime(0.1);
            j.delayCall([&] { log.push_back("added"); }, 0.0);
        }, 0.1);
        auto counter = std::make_shared<Counter>();
        j.add(counter);
        j.delayCall([&] { log.push_back("later"); }, 0.2);
        j.advanceTime(0.1);
        EXPECT_EQ(log, (std::vector<std::string>{"outer", "later"}));
        EXPECT_EQ(counter->calls, 2);
        EXPECT_DOUBLE_EQ(counter->total, 0.2);
        EXPECT_EQ(j.pendingCallCount(), 1u);
        j.advanceTime(0.1);
        EXPECT_EQ(log, (std::vector<std::string>{"outer", "later", "added"}));
        EXPECT_EQ(counter->calls, 3);
        // Only the counter is left, since all three calls have run.
        EXPECT_EQ(j.entryCount(), 1u);
    }
    // A call that destroys its clock: the advance stops there, quietly.
    {
        auto j = std::make_unique<Juggler>();
        std::vector<std::string> log;
        j->delayCall([&] {
            log.push_back("last");
            // Destroys the clock while its advanceTime is still on the stack, so the advance must
            // not touch its own members after this call returns.
            j.reset();
        }, 0.1);
        j->delayCall([&] { log.push_back("never"); }, 0.1);
        j->advanceTime(0.1);
        EXPECT_EQ(log, (std::vector<std::string>{"last"}));
    }
    // The main clock reset from a call: nothing scheduled before runs again, what is scheduled after
    // runs from the next advance on.
    {
        // The main clock is shared by the process, so the test starts and ends with it empty.
        Juggler::resetMain();
        Juggler& j = Juggler::main();
        std::vector<std::string> log;
        j.delayCall([&] {
            log.push_back("reset");
            Juggler::resetMain();
            // j was obtained before the reset and is still used after it, so resetMain must empty
            // the clock in place and not replace the object.
            j.delayCall([&] { log.push_back("after"); }, 0.0);
        }, 0.1);
        j.delayCall([&] { log.push_back("before"); }, 0.1);
        j.repeatCall([&] { log.push_back("repeat"); }, 0.1);
        j.advanceTime(0.1);
        EXPECT_EQ(log, (std::vector<std::string>{"reset"}));
        EXPECT_EQ(j.pendingCallCount(), 1u);
        j.advanceTime(0.1);
        // A second advance shows that "after" ran only once and that the old repeating call is
        // really gone.
        j.advanceTime(0.1);
        EXPECT_EQ(log, (std::vector<std::string>{"reset", "after"}));
        Juggler::resetMain();
    }
}

TEST(Juggler, AnimatablesAreHeldWeaklyAndRemovableDuringAdvance) {
    Juggler j;
    auto a = std::make_shared<Counter>();
    auto b = std::make_shared<Counter>();
    j.add(a);
    j.add(a); // once only
    j.add(b);
    j.advanceTime(0.5);
    EXPECT_EQ(a->calls, 1);
    EXPECT_DOUBLE_EQ(a->total, 0.5);

    // Takes another animatable off the clock from inside its own advance. The raw pointers hold
    // because the test keeps both the clock and the victim alive.
    struct Remover : IAnimatable {
        Juggler* j;
        IAnimatable* victim;
        void advanceTime(double) override { j->remove(victim); }
    };
    auto c = std::make_shared<Counter>();
    auto remover = std::make_shared<Remover>();
    remover->j = &j;
    remover->victim = c.get();
    // The remover has to be added before c, so that its turn comes first and c is gone before it
    // is advanced.
    j.add(remover);
    j.add(c);
    b.reset(); // the owner let go: the clock drops it
    j.advanceTime(0.25);
    EXPECT_EQ(a->calls, 2);
    EXPECT_EQ(c->calls, 0);
    EXPECT_FALSE(j.contains(c.get()));
    EXPECT_EQ(j.entryCount(), 2u); // a and the remover
}

TEST(Juggler, IdleAnimatablesArePassedByUntilWokenAndDroppedWhenGone) {
    // Starts idle and is advanced only once idle is false. The hook runs after the count goes up,
    // so it sees 1 on the first advance.
    struct Sleeper : IAnimatable {
        bool idle = true;
        int calls = 0;
        std::function<void()> onAdvance;
        void advanceTime(double) override {
            ++calls;
            if (onAdvance) onAdvance();
        }
        bool isIdle() const override { return idle; }
    };
    Juggler j;
    auto waker = std::make_shared<Sleeper>();
    auto sleeper = std::make_shared<Sleeper>();
    auto gone = std::make_shared<Sleeper>();
    j.add(waker);
    j.add(sleeper);
    j.add(gone);
    j.advanceTime(0.1);
    j.advanceTime(0.1);
    EXPECT_EQ(sleeper->calls, 0);
    // Idle entries are passed over but stay registered.
    EXPECT_EQ(j.entryCount(), 3u);

    // Woken by an entry before it, it moves in that same advance.
    waker->idle = false;
    // wake() follows each change of idle to false. It is static, so it does not say which
    // animatable woke up.
    IAnimatable::wake();
    // Captures waker by reference; a copied shared_ptr stored inside the object itself would keep
    // it alive for ever.
    waker->onAdvance = [&] {
        if (waker->calls == 1) {
            sleeper->idle = false;
            IAnimatable::wake();
        }
    };
    j.advanceTime(0.1);
    EXPECT_EQ(waker->calls, 1);
    EXPECT_EQ(sleeper->calls, 1);

    // Idle and let go by its owner: dropped like any other.
    gone.reset();
    j.advanceTime(0.1);
    EXPECT_EQ(j.entryCount(), 2u);
    EXPECT_EQ(sleeper->calls, 2);
}

TEST(FrameLoop, StepsInOrderAndAnimationClockStandsStillWhileRenderingIsStopped) {
    SteppedClocks clocks(30);
    std::vector<std::string> log;
    clocks.loop.setInputHook([&] { log.push_back("input"); });
    clocks.timers.setTimeout([&] { log.push_back("timer"); }, 0);
    clocks.juggler.delayCall([&] { log.push_back("animation"); }, 0);
    clocks.loop.setEnterFrameHook([&] { log.push_back("enterFrame"); });
    clocks.loop.setRenderHook([&] { log.push_back("render"); });
    clocks.loop.step();
    EXPECT_EQ(log, (std::vector<std::string>{"input", "timer", "animation", "enterFrame", "render"}));

    int animationFired = 0, timerFired = 0;
    clocks.juggler.delayCall([&] { ++animationFired; }, 0.1);
    clocks.timers.setTimeout([&] { ++timerFired; }, 100);
    // Ten frames at 30 fps are about 333 ms. The 100 ms timeout fires in that time, while the 0.1
    // s animation call does not move at all.
    clocks.loop.setRenderingStopped(true);
    for (int f = 0; f < 10; ++f) clocks.loop.step();
    EXPECT_EQ(animationFired, 0);
    EXPECT_EQ(timerFired, 1);
    clocks.loop.setRenderingStopped(false);
    // Three frames make up the whole 0.1 s, so none of the stopped time was counted.
    for (int f = 0; f < 3; ++f) clocks.loop.step();
    EXPECT_EQ(animationFired, 1);
}

TEST(FrameLoop, FrameRateSwitchesFromTheNextFrameAndBadRatesAreRefused) {
    SteppedClocks clocks(30);
    clocks.loop.step();
    EXPECT_TRUE(clocks.loop.setFrameRate(60));
    clocks.loop.step();
    clocks.loop.step();
    // One frame of 1/30 s and two of 1/60 s add up to 2/30 s, which shows that the new rate
    // applied from the first step after the switch.
    EXPECT_EQ(clocks.time.elapsedTicks(), TimeSource::TICKS_PER_SECOND / 30 * 2);
    EXPECT_FALSE(clocks.loop.setFrameRate(7));
    EXPECT_FALSE(clocks.loop.setFrameRate(0));
    // A refused rate leaves the last good one in force.
    EXPECT_EQ(clocks.loop.frameRate(), 60);
    EXPECT_EQ(clocks.loop.run(5, FramePacer::Mode::AsFastAsPossible), 5u);
    // Three single steps and the five frames of run() make eight.
    EXPECT_EQ(clocks.loop.frameCount(), 8u);
}
