// Frame costs of the runtime core: a frame of 2000 running tweens, a frame of 2000 repeating calls
// on the animation clock, one bubbling event through a ten-deep chain of dispatchers, and the
// stage's frame (enter-frame) over a tree of 2000 objects of which 20 listen.
#include "platform/core/EventDispatcher.hpp"
#include "platform/core/Juggler.hpp"
#include "platform/core/Tweener.hpp"
#include "platform/display/DisplayEvents.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

using namespace platform;

namespace {

// Measures steady-state frames: each benchmark builds its tweens, calls, dispatcher chain or
// display tree before the loop, so that only the advance or dispatch is timed. Listeners and
// repeating calls bump a local counter captured by reference, which is handed to DoNotOptimize
// after the loop so that their work has a visible result. Subscriptions are held in vectors that
// outlive the loop.
struct Box : ITweenable {
    double x = 0, y = 0, alpha = 1;
    // An unknown name gives nullopt here and false from the setter, so a missing property can be
    // told apart from one whose value is 0.
    std::optional<double> getTweenProperty(std::string_view n) const override {
        if (n == "x") return x;
        if (n == "y") return y;
        if (n == "alpha") return alpha;
        return std::nullopt;
    }
    bool setTweenProperty(std::string_view n, double v) override {
        if (n == "x") x = v;
        else if (n == "y") y = v;
        else if (n == "alpha") alpha = v;
        else return false;
        return true;
    }
};

// Bubbling climbs through eventParent, and the null parent of the first node ends the climb.
struct Node : EventDispatcher {
    Node* parent = nullptr;
    EventDispatcher* eventParent() const override { return parent; }
};

void BM_TweenFrame(benchmark::State& state) {
    Tweener tweener;
    std::vector<std::shared_ptr<Box>> boxes;
    for (int i = 0; i < state.range(0); ++i) {
        boxes.push_back(std::make_shared<Box>());
        // One leg of 2 s lasts 120 steps of 1/60 s, and the loop may run far more than that;
        // repeating with yoyo keeps the values moving. End values differ per box: box 7 heads for
        // x = 107.
        tweener.to(boxes.back(), 2.0, {{"x", 100.0 + i}, {"y", 50}, {"alpha", 0}},
                   TweenOptions().repeat(-1).yoyo().ease(Easing::sineInOut));
    }
    for (auto _ : state) tweener.advanceTime(1.0 / 60);
    // Counts one item per tween per frame, so the reported rate is tweens advanced and not frames.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TweenFrame)->Arg(2000);

void BM_RepeatCallFrame(benchmark::State& state) {
    Juggler juggler;
    long calls = 0;
    // The interval equals the step used in the loop, so the calls come due at the pace of the
    // frames.
    for (int i = 0; i < state.range(0); ++i) juggler.repeatCall([&] { ++calls; }, 1.0 / 60);
    for (auto _ : state) juggler.advanceTime(1.0 / 60);
    benchmark::DoNotOptimize(calls);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RepeatCallFrame)->Arg(2000);

void BM_BubblingDispatch(benchmark::State& state) {
    std::vector<std::unique_ptr<Node>> chain;
    std::vector<Subscription> subs;
    long heard = 0;
    for (int i = 0; i < 10; ++i) {
        // Nodes are held by unique_ptr, so the raw parent pointers stay valid when the vector
        // grows.
        chain.push_back(std::make_unique<Node>());
        if (i > 0) chain[i]->parent = chain[i - 1].get();
        for (int k = 0; k < 5; ++k) subs.push_back(chain[i]->addEventListener("touch", [&](Event&) { ++heard; }));
    }
    Event event("touch", true);
    // Dispatching from the deepest node passes all ten, with five listeners each: 50 calls per
    // event. The same Event object is reused throughout.
    for (auto _ : state) chain.back()->dispatchEvent(event);
    benchmark::DoNotOptimize(heard);
}
BENCHMARK(BM_BubblingDispatch);

void BM_StageFrame(benchmark::State& state) {
    auto stage = Stage::make();
    std::vector<Subscription> subs;
    long heard = 0;
    // 100 groups of 20 quads, every 100th quad listening: a field of pieces under a few clips.
    for (int g = 0; g < 100; ++g) {
        auto group = Sprite::make();
        (g % 2 ? stage->menuLayer() : stage->battleLayer())->addChild(group);
        for (int i = 0; i < 20; ++i) {
            auto quad = Quad::make(4, 4, 0xFFFFFF);
            group->addChild(quad);
            // Numbers the quads 0 to 1999 across groups. Only the first quad of every fifth group
            // matches, for example g = 5, i = 0 gives 100, so ten listeners end up under each
            // layer.
            if ((g * 20 + i) % 100 == 0)
                subs.push_back(quad->addEventListener(DisplayEvents::ENTER_FRAME, [&](Event&) { ++heard; }));
        }
    }
    for (auto _ : state) stage->advanceFrame(1.0 / 30);
    benchmark::DoNotOptimize(heard);
    state.counters["listeners"] = double(subs.size());
}
BENCHMARK(BM_StageFrame);

} // namespace

BENCHMARK_MAIN();
