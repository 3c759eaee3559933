// Frame costs of the runtime core: a frame of 2000 running tweens, a frame of 2000 repeating calls
// on the animation clock, and one bubbling event through a ten-deep chain of dispatchers.
#include "platform/core/EventDispatcher.hpp"
#include "platform/core/Juggler.hpp"
#include "platform/core/Tweener.hpp"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

using namespace platform;

namespace {

struct Box : ITweenable {
    double x = 0, y = 0, alpha = 1;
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

struct Node : EventDispatcher {
    Node* parent = nullptr;
    EventDispatcher* eventParent() const override { return parent; }
};

void BM_TweenFrame(benchmark::State& state) {
    Tweener tweener;
    std::vector<std::shared_ptr<Box>> boxes;
    for (int i = 0; i < state.range(0); ++i) {
        boxes.push_back(std::make_shared<Box>());
        tweener.to(boxes.back(), 2.0, {{"x", 100.0 + i}, {"y", 50}, {"alpha", 0}},
                   TweenOptions().repeat(-1).yoyo().ease(Easing::sineInOut));
    }
    for (auto _ : state) tweener.advanceTime(1.0 / 60);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TweenFrame)->Arg(2000);

void BM_RepeatCallFrame(benchmark::State& state) {
    Juggler juggler;
    long calls = 0;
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
        chain.push_back(std::make_unique<Node>());
        if (i > 0) chain[i]->parent = chain[i - 1].get();
        for (int k = 0; k < 5; ++k) subs.push_back(chain[i]->addEventListener("touch", [&](Event&) { ++heard; }));
    }
    Event event("touch", true);
    for (auto _ : state) chain.back()->dispatchEvent(event);
    benchmark::DoNotOptimize(heard);
}
BENCHMARK(BM_BubblingDispatch);

} // namespace

BENCHMARK_MAIN();
