/*
 * Exercises the tween engine: easing, repeats, delays, takeovers, pauses, cancelling and callbacks
 * that change the engine in mid-advance. A typical test makes its own Tweener, starts tweens on a
 * target held by shared_ptr, steps time by hand and then compares the target's values and the
 * callbacks seen. Nothing waits for real time: a frame is 1/30 s, so 15 frames are 0.5 s. One
 * block works on the shared instance instead, and resets it before and after.
 */
#include "platform/core/Tweener.hpp"

#include "platform/core/FrameLoop.hpp"
#include "platform/core/Juggler.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/RuntimeClock.hpp"
#include "platform/core/TimeSource.hpp"
#include "platform/core/TweenAccessors.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace platform;

namespace {

// A stand-in for a display object: a bag of named numbers.
class Box : public ITweenable {
public:
    // std::less<> lets find() take a string_view without building a string. There is no "scale"
    // entry, yet a tween of that name moves scaleX and scaleY.
    std::map<std::string, double, std::less<>> values{{"x", 0}, {"y", 0}, {"scaleX", 1}, {"scaleY", 1},
                                                      {"rotation", 0}, {"alpha", 1}};
    // An empty optional marks a name the box does not have, so 0 stays an ordinary value.
    std::optional<double> getTweenProperty(std::string_view name) const override {
        auto it = values.find(name);
        if (it == values.end()) return std::nullopt;
        return it->second;
    }
    bool setTweenProperty(std::string_view name, double value) override {
        auto it = values.find(name);
        // Going through find() keeps an unknown name from being added to the map; the false return
        // reports it instead.
        if (it == values.end()) return false;
        it->second = value;
        return true;
    }
    // at() throws on a misspelt name, where the map's own operator[] would quietly add a 0 and
    // could not be used in a const method.
    double operator[](const std::string& name) const { return values.at(name); }
};

constexpr double FRAME = 1.0 / 30;

// Takes n separate steps, not one long one, so that starts, takeovers and callbacks fall on the
// frame they would have in a running program.
void frames(Tweener& t, int n) {
    for (int i = 0; i < n; ++i) t.advanceTime(FRAME);
}

} // namespace

TEST(Easing, EveryCurveHasExactEndsAndItsKnownMiddleInATween) {
    struct Case {
        const char* name;
        double middle; // eased value at t = 0.5
    };
    // An In curve and its Out curve mirror each other, so their middles add up to 1: 0.25 and 0.75
    // for quad, -0.0876975 and 1.0876975 for back. Back and elastic leave the range 0 to 1 on the
    // way, so eased values must not be clamped.
    const std::vector<Case> cases = {
        {"linear", 0.5},
        {"quadIn", 0.25}, {"quadOut", 0.75}, {"quadInOut", 0.5},
        {"cubicIn", 0.125}, {"cubicOut", 0.875}, {"cubicInOut", 0.5},
        {"quartIn", 0.0625}, {"quartOut", 0.9375}, {"quartInOut", 0.5},
        {"quintIn", 0.03125}, {"quintOut", 0.96875}, {"quintInOut", 0.5},
        {"sineIn", 0.2928932188}, {"sineOut", 0.7071067812}, {"sineInOut", 0.5},
        {"expoIn", 0.03125}, {"expoOut", 0.96875}, {"expoInOut", 0.5},
        {"circIn", 0.1339745962}, {"circOut", 0.8660254038}, {"circInOut", 0.5},
        {"backIn", -0.0876975}, {"backOut", 1.0876975}, {"backInOut", 0.5},
        {"elasticIn", -0.015625}, {"elasticOut", 1.015625}, {"elasticInOut", 0.5},
        {"bounceIn", 0.234375}, {"bounceOut", 0.765625}, {"bounceInOut", 0.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const EaseFunction ease = Easing::byName(c.name);
        ASSERT_NE(ease, nullptr);
        // The ends are compared exactly. The plain power formula of an expo curve, 2^(10(t - 1)),
        // would give about 0.001 at t = 0.
        EXPECT_EQ(ease(0.0), 0.0);
        EXPECT_EQ(ease(1.0), 1.0);
        EXPECT_NEAR(ease(0.5), c.middle, 1e-9);

        Tweener tweener;
        auto box = std::make_shared<Box>();
        box->values["x"] = 10;
        int completed = 0;
        tweener.to(box, 1.0, {{"x", 110}}, TweenOptions().ease(ease).onComplete([&] { ++completed; }));
        frames(tweener, 15);
        // Half of the 30 frames have run, so t is 0.5. For quadOut, x stands at 10 + 100 * 0.75 =
        // 85.
        EXPECT_NEAR((*box)["x"], 10 + 100 * c.middle, 1e-7);
        EXPECT_EQ(completed, 0);
        frames(tweener, 15);
        EXPECT_EQ((*box)["x"], 110.0); // exactly the end value
        EXPECT_EQ(completed, 1);
        EXPECT_EQ(tweener.activeCount(), 0u);
    }
    EXPECT_EQ(Easing::byName("wobbly"), nullptr);
    EXPECT_EQ(Easing::DEFAULT, &Easing::quadOut);
}

TEST(Tweener, RepeatAndYoyoVisitTheRightValuesAndEndWhereTheLastRunEnds) {
    struct Case {
        const char* name;
        int repeat;
        bool yoyo;
        std::vector<std::pair<int, double>> frameValues; // value after that many frames
        int completeFrame;
        int repeats;
    };
    // A run takes 30 frames and the whole tween (repeat + 1) * 30. With yoyo every second run goes
    // backwards, so repeat 1 ends after 60 frames at 0 and repeat 2 after 90 at 100. Entries past
    // the end show that the value then stays put.
    const std::vector<Case> cases = {
        {"yoyo with repeat 2", 2, true, {{15, 50}, {30, 100}, {45, 50}, {60, 0}, {75, 50}, {90, 100}, {120, 100}}, 90, 2},
        {"yoyo with repeat 1 ends at the start", 1, true, {{30, 100}, {45, 50}, {60, 0}, {90, 0}}, 60, 1},
        {"repeat 2 without yoyo", 2, false, {{15, 50}, {45, 50}, {75, 50}, {90, 100}}, 90, 2},
        {"no repeat", 0, false, {{15, 50}, {30, 100}, {45, 100}}, 30, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Tweener tweener;
        auto box = std::make_shared<Box>();
        int frame = 0, completeFrame = 0, repeats = 0, starts = 0;
        tweener.to(box, 1.0, {{"x", 100}},
                   TweenOptions().ease(Easing::linear).repeat(c.repeat).yoyo(c.yoyo)
                       .onStart([&] { ++starts; })
                       .onRepeat([&] { ++repeats; })
                       .onComplete([&] { completeFrame = frame; }));
        // The frame numbers are totals, not steps, and have to rise within a case because the loop
        // can only go forward.
        for (const auto& [at, value] : c.frameValues) {
            while (frame < at) {
                // Counted before the advance, so that onComplete reads the number of the frame it
                // runs in.
                ++frame;
                tweener.advanceTime(FRAME);
            }
            EXPECT_NEAR((*box)["x"], value, 1e-9) << "after frame " << at;
        }
        EXPECT_EQ(completeFrame, c.completeFrame);
        EXPECT_EQ(repeats, c.repeats);
        EXPECT_EQ(starts, 1);
    }
}

TEST(Tweener, EndlessYoyoWithRepeatDelaySwingsForEver) {
    Tweener tweener;
    auto box = std::make_shared<Box>();
    int repeats = 0;
    tweener.to(box, 0.5, {{"rotation", 1}},
               TweenOptions().ease(Easing::linear).repeat(-1).yoyo().repeatDelay(0.5).onRepeat([&] { ++repeats; }));
    frames(tweener, 15);
    EXPECT_DOUBLE_EQ((*box)["rotation"], 1.0);
    frames(tweener, 15); // resting at the turn
    EXPECT_DOUBLE_EQ((*box)["rotation"], 1.0);
    frames(tweener, 15);
    EXPECT_DOUBLE_EQ((*box)["rotation"], 0.0);
    frames(tweener, 30 * 60);
    EXPECT_TRUE(tweener.isTweening(box));
    // A run and its rest take 30 frames together. After 45 + 1800 = 1845 frames, 61 whole cycles
    // have passed, with one repeat for each.
    EXPECT_EQ(repeats, 61);
}

TEST(Tweener, KillingOneTargetsTweensLeavesTheOthers) {
    Tweener tweener;
    auto a = std::make_shared<Box>();
    auto b = std::make_shared<Box>();
    std::vector<std::string> done;
    tweener.to(a, 1.0, {{"x", 100}}, TweenOptions().ease(Easing::linear).onComplete([&] { done.push_back("a.x"); }));
    tweener.to(a, 1.0, {{"y", 100}}, TweenOptions().onComplete([&] { done.push_back("a.y"); }));
    // The last argument ties the call to a target, so killing the tweens of a takes this call with
    // it.
    tweener.delayedCall(0.8, [&] { done.push_back("a.call"); }, {a});
    tweener.to(b, 1.0, {{"x", 100}}, TweenOptions().onComplete([&] { done.push_back("b.x"); }));
    frames(tweener, 15);
    EXPECT_TRUE(tweener.isTweening(a));
    tweener.killTweensOf(a);
    EXPECT_FALSE(tweener.isTweening(a));
    EXPECT_TRUE(tweener.isTweening(b));
    // Runs on to 1.5 s, past the end of everything started above, so whatever survived the kill
    // would show up in the list.
    frames(tweener, 30);
    EXPECT_DOUBLE_EQ((*a)["x"], 50.0); // stays where it was stopped
    EXPECT_DOUBLE_EQ((*b)["x"], 100.0);
    EXPECT_EQ(done, std::vector<std::string>{"b.x"});
}

TEST(Tweener, NewestTweenTakesOverSharedPropertiesWhenItStarts) {
    Tweener tweener;
    auto box = std::make_shared<Box>();
    std::vector<std::string> done;
    auto first = tweener.to(box, 1.0, {{"x", 100}, {"alpha", 0}},
                            TweenOptions().ease(Easing::linear).onComplete([&] { done.push_back("first"); }));
    frames(tweener, 15);
    // Shares only x with the first tween, which therefore goes on with alpha and completes at its
    // own time.
    auto onlyX = tweener.to(box, 1.0, {{"x", 300}}, TweenOptions().ease(Easing::linear).onComplete([&] {
        done.push_back("onlyX");
    }));
    // Waiting out its delay, this one leaves the others alone until it starts (15 frames on).
    auto delayed = tweener.to(box, 0.5, {{"x", -100}},
                              TweenOptions().delay(0.5).ease(Easing::linear).onComplete([&] { done.push_back("delayed"); }));
    frames(tweener, 1);
    // The first tween wrote its x once more, then the second started from there and took x over.
    const double s = 100.0 * 16 / 30;
    // s is about 53.33. One thirtieth of the way from there to 300 adds about 8.22, which gives
    // 61.56.
    EXPECT_NEAR((*box)["x"], s + (300 - s) / 30, 1e-9);
    EXPECT_TRUE(first.active()); // it keeps alpha
    frames(tweener, 14);
    EXPECT_EQ(done, std::vector<std::string>{"first"});
    EXPECT_DOUBLE_EQ((*box)["alpha"], 0.0);
    EXPECT_FALSE(onlyX.active()); // its only property went to the delayed tween
    // In frame 30 this tween still writes its halfway value, about 176.67, and then the delayed
    // one starts from it and takes x over.
    EXPECT_NEAR((*box)["x"], s + (300 - s) / 2, 1e-9);
    frames(tweener, 15);
    EXPECT_DOUBLE_EQ((*box)["x"], -100.0);
    // A tween that loses its last property ends without onComplete, so "onlyX" is missing here.
    EXPECT_EQ(done, (std::vector<std::string>{"first", "delayed"}));
    EXPECT_FALSE(delayed.active());
}

TEST(Tweener, StartValuesAreReadWhenTheDelayEndsFromSetsAtOnce) {
    Tweener tweener;
    auto box = std::make_shared<Box>();
    int started = 0;
    tweener.to(box, 0.5, {{"x", 100}}, TweenOptions().delay(0.5).ease(Easing::linear).onStart([&] { ++started; }));
    // Stops one frame short of the 0.5 s delay; onStart has to come with the next frame.
    frames(tweener, 14);
    box->values["x"] = 50; // moved by someone else during the delay
    EXPECT_EQ(started, 0);
    frames(tweener, 1);
    EXPECT_EQ(started, 1);
    frames(tweener, 15);
    EXPECT_DOUBLE_EQ((*box)["x"], 100.0);

    auto other = std::make_shared<Box>();
    other->values["x"] = 40;
    // The given values are where the tween begins, and the box's present ones are where it ends:
    // alpha goes from 0 to 1, both scales from 3 to 1.
    tweener.from(other, 0.5, {{"alpha", 0}, {"scale", 3}}, TweenOptions().delay(1));
    EXPECT_EQ((*other)["alpha"], 0.0); // set at once, delay or not
    EXPECT_EQ((*other)["scaleX"], 3.0);
    EXPECT_EQ((*other)["scaleY"], 3.0);
    // Runs beside the tween above without taking anything from it, as the two have no property in
    // common.
    tweener.fromTo(other, 0.5, {{"x", 0}}, {{"x", 20}});
    EXPECT_EQ((*other)["x"], 0.0);
    // 45 frames are 1.5 s: the delay of 1 s and the 0.5 s of the tween.
    frames(tweener, 45);
    EXPECT_EQ((*other)["alpha"], 1.0);
    EXPECT_EQ((*other)["scaleY"], 1.0);
    EXPECT_EQ((*other)["x"], 20.0);
}

TEST(Tweener, PauseAndResumeOneTargetOrAll) {
    Tweener tweener;
    auto a = std::make_shared<Box>();
    auto b = std::make_shared<Box>();
    tweener.to(a, 1.0, {{"x", 30}}, TweenOptions().ease(Easing::linear));
    tweener.to(b, 1.0, {{"x", 30}}, TweenOptions().ease(Easing::linear));
    int called = 0;
    tweener.delayedCall(0.5, [&] { ++called; });
    frames(tweener, 3);
    // Both tweens move x by 1 a frame, so a stands at 3 from here on while b goes on to 6.
    tweener.pauseTweensOf(a);
    frames(tweener, 3);
    EXPECT_DOUBLE_EQ((*a)["x"], 3.0);
    EXPECT_DOUBLE_EQ((*b)["x"], 6.0);
    tweener.pauseAll();
    frames(tweener, 30);
    EXPECT_DOUBLE_EQ((*b)["x"], 6.0);
    EXPECT_EQ(called, 0); // delayed calls pause with everything else
    tweener.resumeAll();
    // Paused frames do not count. By the end of these nine, a has run 3 + 9 = 12 frames, b 6 + 9 =
    // 15, and the call its 15 frames or 0.5 s. resumeAll() also woke a, which had been paused on
    // its own.
    frames(tweener, 9);
    EXPECT_EQ(called, 1);
    EXPECT_DOUBLE_EQ((*a)["x"], 12.0);
    EXPECT_DOUBLE_EQ((*b)["x"], 15.0);
    auto handle = tweener.to(a, 1.0, {{"y", 10}}, TweenOptions().paused());
    frames(tweener, 30);
    EXPECT_EQ((*a)["y"], 0.0);
    // The paused frames used up none of its length, so it needs the full 30 frames from here.
    handle.resume();
    frames(tweener, 30);
    EXPECT_EQ((*a)["y"], 10.0);
}

TEST(Tweener, GoneTargetsKilledTweensAndGroupsCallNothingFurther) {
    Tweener tweener;
    auto box = std::make_shared<Box>();
    std::vector<std::string> log;
    tweener.to(box, 1.0, {{"x", 100}}, TweenOptions().onUpdate([&] { log.push_back("update"); }).onComplete([&] {
        log.push_back("complete");
    }));
    tweener.delayedCall(0.5, [&] { log.push_back("targeted call"); }, {box});
    frames(tweener, 1);
    // The engine does not keep its targets alive. Once the last owner lets go, the tween and the
    // call tied to the box end with no further callback.
    box.reset();
    frames(tweener, 40);
    EXPECT_EQ(log, std::vector<std::string>{"update"});
    EXPECT_EQ(tweener.activeCount(), 0u);

    auto other = std::make_shared<Box>();
    // Declared before the tween so that the callback can capture it by reference; it is filled
    // before the first advance runs that callback.
    TweenHandle self;
    self = tweener.to(other, 1.0, {{"x", 100}}, TweenOptions().onUpdate([&] {
        log.push_back("killed in update");
        self.kill();
    }).onComplete([&] { log.push_back("never"); }));
    const CallGroup level = newCallGroup();
    tweener.delayedCall(0.1, [&] { log.push_back("grouped"); }, CallOptions::inGroup(level));
    tweener.to(other, 0.1, {{"y", 5}}, TweenOptions().group(level).onComplete([&] { log.push_back("grouped tween"); }));
    // Cancelled before the first advance, so neither callback runs and y is never written.
    tweener.cancelGroup(level);
    frames(tweener, 40);
    EXPECT_EQ(log, (std::vector<std::string>{"update", "killed in update"}));
    EXPECT_EQ((*other)["y"], 0.0);
}

TEST(Tweener, UnknownPropertiesAreLoggedAndLeftOutCustomTargetsWork) {
    Tweener tweener;
    auto box = std::make_shared<Box>();
    Log::Capture capture;
    tweener.to(box, 0.1, {{"glow", 3}, {"x", 4}});
    frames(tweener, 3);
    EXPECT_TRUE(capture.contains("unknown property 'glow'"));
    EXPECT_EQ((*box)["x"], 4.0);

    struct Score {
        double shown = 0;
    };
    auto score = std::make_shared<Score>();
    // The accessors capture a plain pointer. A captured shared_ptr would keep the score alive for
    // as long as the tween holds them. The pointer is good only while score lives.
    Score* raw = score.get();
    tweener.to(TweenTarget::custom(
                   score, [raw](std::string_view n) -> std::optional<double> {
                       if (n == "value") return raw->shown;
                       return std::nullopt;
                   },
                   [raw](std::string_view n, double v) {
                       if (n != "value") return false;
                       raw->shown = v;
                       return true;
                   }),
               0.5, {{"value", 250}}, TweenOptions().ease(Easing::linear));
    frames(tweener, 15);
    EXPECT_DOUBLE_EQ(score->shown, 250.0);
}

TEST(FrameLoop, TweensAndTheirDelayedCallsGoOnWhileTheAnimationClockStandsStill) {
    TimeSource time(30);
    RuntimeClock timers;
    Juggler juggler;
    Tweener tweener;
    FrameLoop loop(time, timers, juggler, &tweener);
    auto box = std::make_shared<Box>();
    int animationCalls = 0, tweenCalls = 0;
    juggler.delayCall([&] { ++animationCalls; }, 0.25);
    tweener.delayedCall(0.25, [&] { ++tweenCalls; });
    tweener.to(box, 0.5, {{"x", 100}}, TweenOptions().ease(Easing::linear));
    // This holds back the juggler but not the tweener: 15 steps finish the 0.5 s tween while the
    // juggler's time stays at 0.
    loop.setRenderingStopped(true);
    for (int f = 0; f < 15; ++f) loop.step();
    EXPECT_EQ(tweenCalls, 1);
    EXPECT_EQ((*box)["x"], 100.0);
    EXPECT_EQ(animationCalls, 0);
    EXPECT_EQ(juggler.elapsedTime(), 0.0);
    loop.setRenderingStopped(false);
    // The juggler's 0.25 s begin to count only now. Seven frames make about 0.233 s, still too
    // short, and eight make 0.267 s.
    for (int f = 0; f < 7; ++f) loop.step();
    EXPECT_EQ(animationCalls, 0);
    loop.step(); // the 8th frame reaches 0.25 s
    EXPECT_EQ(animationCalls, 1);
}

TEST(Tweener, AbsurdTimesNeitherOverflowNorEndEarly) {
    Tweener tweener;
    auto box = std::make_shared<Box>();
    int completed = 0;
    // The full length, 1e300 s times 2147483648 runs, is about 2e309 and beyond the largest
    // double, and repeat + 1 does not fit a 32-bit int.
    tweener.to(box, 1e300, {{"x", 1}}, TweenOptions().repeat(2147483647).onComplete([&] { ++completed; }));
    tweener.to(box, std::nan(""), {{"y", 7}}); // no length: lands at once
    tweener.delayedCall(-5, [&] { ++completed; });
    frames(tweener, 2);
    EXPECT_TRUE(tweener.isTweening(box));
    EXPECT_EQ((*box)["y"], 7.0);
    EXPECT_EQ(completed, 1); // the delayed call with a negative delay ran at the first advance
}

namespace {
// Offers one property through an int getter and setter and one as a bare float, to cover both ways
// of registering.
class Gauge {
public:
    int level() const { return _level; }
    void setLevel(int v) { _level = v; }
    float needle = 0;

private:
    int _level = 0;
};
} // namespace

TEST(TweenAccessors, RegisteredMembersAreTweenedAndUnknownNamesReported) {
    // The table belongs to the type, not to an engine or object, so entries would outlast this
    // test without the clear() at both ends.
    TweenAccessors<Gauge>::clear();
    TweenAccessors<Gauge>::add("level", &Gauge::level, &Gauge::setLevel);
    TweenAccessors<Gauge>::add("needle", [](const Gauge& g) { return double(g.needle); },
                               [](Gauge& g, double v) { g.needle = float(v); });
    Tweener tweener;
    auto gauge = std::make_shared<Gauge>();
    Log::Capture capture;
    tweener.to(TweenAccessors<Gauge>::target(gauge), 0.5, {{"level", 100}, {"needle", 0.5}, {"colour", 1}},
               TweenOptions().ease(Easing::linear));
    // Six of 15 frames bring level to 100 * 0.4 = 40. The setter takes an int, so a value a hair
    // below 40 would become 39 if it were cut and not rounded.
    frames(tweener, 6);
    EXPECT_EQ(gauge->level(), 40); // whole numbers for an int property
    frames(tweener, 9);
    EXPECT_EQ(gauge->level(), 100);
    EXPECT_EQ(gauge->needle, 0.5f);
    EXPECT_TRUE(capture.contains("unknown property 'colour'"));
    EXPECT_TRUE(TweenAccessors<Gauge>::has("needle"));
    TweenAccessors<Gauge>::clear();
    EXPECT_FALSE(TweenAccessors<Gauge>::has("needle"));
}

// Callbacks that make tweens, advance the engine again, reset it or end it while it advances: what
// is made waits for the next advance (a nested one included), every tween steps once per advance,
// and an engine that is gone stops quietly.
TEST(Tweener, CallbacksThatMakeAdvanceResetOrEndTheEngineDuringAnAdvance) {
    {
        Tweener tweener;
        auto box = std::make_shared<Box>();
        int made = 0, nested = 0;
        tweener.delayedCall(FRAME, [&] {
            tweener.delayedCall(0, [&] { ++made; });
            tweener.advanceTime(FRAME); // the tween below and the call just made step here
        });
        tweener.to(box, 3 * FRAME, {{"x", 30}}, TweenOptions().ease(Easing::linear).onUpdate([&] { ++nested; }));
        tweener.advanceTime(FRAME);
        EXPECT_EQ(made, 1);
        // The tween steps in the nested advance, to x = 10, and again in the outer one, to 20. One
        // outer call thus uses two of its three frames.
        EXPECT_EQ(nested, 2);
        EXPECT_DOUBLE_EQ((*box)["x"], 20);
        tweener.advanceTime(FRAME);
        EXPECT_EQ(made, 1);
        EXPECT_EQ(nested, 3);
        EXPECT_DOUBLE_EQ((*box)["x"], 30);
        EXPECT_EQ(tweener.activeCount(), 0u);
    }
    {
        // A reset in a callback ends the tweens after it as well.
        std::vector<std::string> log;
        // The reference stays in use across the resets, so resetInstance() has to empty this
        // engine in place and not put another in its stead.
        auto& tweener = Tweener::instance();
        Tweener::resetInstance();
        tweener.delayedCall(FRAME, [&] {
            log.push_back("reset");
            Tweener::resetInstance();
            tweener.delayedCall(0, [&] { log.push_back("made after the reset"); });
        });
        // Due in the same advance as the resetting call but after it, so the reset drops it before
        // its turn.
        tweener.delayedCall(FRAME, [&] { log.push_back("never"); });
        frames(tweener, 3);
        EXPECT_EQ(log, (std::vector<std::string>{"reset", "made after the reset"}));
        EXPECT_EQ(tweener.activeCount(), 0u);
        Tweener::resetInstance();
    }
    {
        auto tweener = std::make_unique<Tweener>();
        int after = 0;
        tweener->delayedCall(FRAME, [&] { tweener.reset(); });
        tweener->delayedCall(FRAME, [&] { ++after; });
        // The callback destroys the engine and nulls the unique_ptr during the advance. The plain
        // pointer serves for that one call and dangles afterwards.
        Tweener* raw = tweener.get();
        raw->advanceTime(FRAME);
        EXPECT_EQ(tweener, nullptr);
        EXPECT_EQ(after, 0);
    }
}
