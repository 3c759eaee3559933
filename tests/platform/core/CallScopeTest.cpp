#include "platform/core/CallScope.hpp"

#include "platform/core/CoreReset.hpp"
#include "platform/core/EventDispatcher.hpp"
#include "platform/core/FrameLoop.hpp"
#include "platform/core/ITweenable.hpp"
#include "platform/core/Juggler.hpp"
#include "platform/core/RuntimeClock.hpp"
#include "platform/core/Tweener.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace platform;

namespace {

struct Box : ITweenable {
    double x = 0;
    std::optional<double> getTweenProperty(std::string_view n) const override {
        return n == "x" ? std::optional<double>(x) : std::nullopt;
    }
    bool setTweenProperty(std::string_view n, double v) override {
        if (n != "x") return false;
        x = v;
        return true;
    }
};

// One kind of scheduled work of an owner, started with a 0.5 s delay in `group`; `fire` runs at
// each of its beats (a call, a repeat, a tween update, a timeout).
struct Kind {
    const char* name;
    bool oneShot;  // re-armed from its own call so that it keeps running
    std::function<void(CallGroup, std::shared_ptr<Box>, std::function<void()>)> start;
};

const Kind KINDS[] = {
    {"animation clock delayCall", true,
     [](CallGroup g, std::shared_ptr<Box>, std::function<void()> fire) {
         Juggler::main().delayCall(std::move(fire), 0.5, CallOptions::inGroup(g));
     }},
    {"animation clock repeatCall", false,
     [](CallGroup g, std::shared_ptr<Box>, std::function<void()> fire) {
         Juggler::main().repeatCall(std::move(fire), 0.5, 0, CallOptions::inGroup(g));
     }},
    {"tween engine tween", false,
     [](CallGroup g, std::shared_ptr<Box> box, std::function<void()> fire) {
         Tweener::instance().to(box, 2.0, {{"x", 100}}, TweenOptions().delay(0.5).group(g).onUpdate(std::move(fire)));
     }},
    {"tween engine delayedCall", true,
     [](CallGroup g, std::shared_ptr<Box>, std::function<void()> fire) {
         Tweener::instance().delayedCall(0.5, std::move(fire), CallOptions::inGroup(g));
     }},
    {"runtime clock timeout", true,
     [](CallGroup g, std::shared_ptr<Box>, std::function<void()> fire) {
         RuntimeClock::instance().setTimeout(std::move(fire), 500, CallOptions::inGroup(g));
     }},
};

enum class Moment { BeforeStart, DuringDelay, WhileRunning, FromItsOwnCall };
const struct {
    Moment moment;
    const char* name;
} MOMENTS[] = {{Moment::BeforeStart, "before the first frame"},
               {Moment::DuringDelay, "during the delay"},
               {Moment::WhileRunning, "while running"},
               {Moment::FromItsOwnCall, "from inside its own call"}};

} // namespace

TEST(CallScope, NothingOfTheGroupRunsAfterCancelOnAnyClock) {
    for (const Kind& kind : KINDS) {
        for (const auto& m : MOMENTS) {
            SCOPED_TRACE(std::string(kind.name) + ", cancelled " + m.name);
            CoreReset::all();
            auto& loop = FrameLoop::instance();
            ASSERT_TRUE(loop.setFrameRate(30));
            auto box = std::make_shared<Box>();
            CallScope scope;
            const CallGroup group = scope.group();
            int fired = 0;
            std::function<void()> beat = [&] {
                ++fired;
                if (kind.oneShot) kind.start(group, box, beat);  // the next beat, already pending
                if (m.moment == Moment::FromItsOwnCall && fired == 1) scope.cancel();
            };
            kind.start(group, box, beat);

            if (m.moment == Moment::DuringDelay) {
                for (int i = 0; i < 6; ++i) loop.step();  // 0.2 s of the 0.5 s delay
                ASSERT_EQ(fired, 0);
            } else if (m.moment == Moment::WhileRunning || m.moment == Moment::FromItsOwnCall) {
                for (int i = 0; i < 90 && fired < 2; ++i) loop.step();
                ASSERT_GE(fired, 1) << "it never ran";
            }
            if (m.moment != Moment::FromItsOwnCall) scope.cancel();
            EXPECT_NE(scope.group(), group) << "a cancelled scope takes a fresh group";

            const int firedAtCancel = fired;
            const double xAtCancel = box->x;
            for (int i = 0; i < 150; ++i) loop.step();  // 5 s: ten delays and more than the tween
            EXPECT_EQ(fired, firedAtCancel);
            EXPECT_EQ(box->x, xAtCancel);
        }
    }
    CoreReset::all();
}

TEST(CallScope, DropsItsSubscriptionsAndCancelsWhenDestroyedOrReplaced) {
    CoreReset::all();
    EventDispatcher model;
    int heard = 0, calls = 0;
    auto listenAndCall = [&](CallScope& scope) {
        scope.keep(model.addEventListener("fire", [&](Event&) { ++heard; }));
        Juggler::main().delayCall([&] { ++calls; }, 0.1, CallOptions::inGroup(scope.group()));
    };
    {
        CallScope scope;
        listenAndCall(scope);
        EXPECT_EQ(scope.keptCount(), 1u);
        model.dispatchEventWith("fire");
        EXPECT_EQ(heard, 1);
        // A new attempt: assigning a fresh scope ends the old one's calls and listeners.
        scope = CallScope();
        EXPECT_EQ(scope.keptCount(), 0u);
        model.dispatchEventWith("fire");
        Juggler::main().advanceTime(1);
        EXPECT_EQ(heard, 1);
        EXPECT_EQ(calls, 0);

        listenAndCall(scope);
    }  // the destructor ends the second life
    model.dispatchEventWith("fire");
    Juggler::main().advanceTime(1);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(model.hasEventListener("fire"));

    // A moved-to scope carries the life on; the moved-from one starts afresh and cancels nothing of it.
    CallScope first;
    listenAndCall(first);
    CallScope second(std::move(first));
    first.cancel();
    model.dispatchEventWith("fire");
    Juggler::main().advanceTime(1);
    EXPECT_EQ(heard, 2);
    EXPECT_EQ(calls, 1);
    CoreReset::all();
}

namespace {
// Where a layer above the core notes the groups it is asked to cancel, while a test listens.
std::vector<CallGroup>* cancelledGroups = nullptr;
const CallScope::Canceller recordsCancels([](CallGroup group) {
    if (cancelledGroups) cancelledGroups->push_back(group);
});
} // namespace

// Work of other layers (the web client's requests) goes with the scope through their canceller: each
// end of a life hands it that life's group once, and a scope moved from keeps none of the life it
// gave away.
TEST(CallScope, HandsEachEndedLifeToTheRegisteredCancellers) {
    std::vector<CallGroup> cancelled;
    cancelledGroups = &cancelled;
    auto times = [&](CallGroup group) { return std::count(cancelled.begin(), cancelled.end(), group); };
    CallGroup carriedLife = 0;
    {
        CallScope scope;
        const CallGroup first = scope.group();
        scope.cancel();
        EXPECT_EQ(cancelled, std::vector<CallGroup>{first});

        const CallGroup second = scope.group();
        scope = CallScope();
        EXPECT_EQ(times(second), 1);
        carriedLife = scope.group();

        CallScope carried(std::move(scope));
        scope.cancel();
        EXPECT_EQ(times(carriedLife), 0);
        EXPECT_EQ(carried.group(), carriedLife);
    }
    EXPECT_EQ(times(carriedLife), 1);  // it ends with its new owner
    cancelledGroups = nullptr;
}
