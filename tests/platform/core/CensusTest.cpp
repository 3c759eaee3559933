/*
 * Checks the counts of live display objects and listener subscriptions, and how they expose a node
 * that keeps itself alive. Every expectation is relative to the counts read at the start, so
 * objects left alive elsewhere in the process do not disturb it.
 */
#include "platform/core/Census.hpp"

#include "platform/core/EventDispatcher.hpp"
#include "platform/core/Signal.hpp"
#include "platform/display/Sprite.hpp"

#include <gtest/gtest.h>

#include <memory>

using namespace platform;

TEST(Census, CountsLiveDisplayObjectsAndListenersAndFindsASelfCapturingNode) {
    const auto objects0 = Census::displayObjects();
    const auto listeners0 = Census::subscriptions();
    {
        auto parent = Sprite::make();
        parent->addChild(Sprite::make());
        EXPECT_EQ(Census::displayObjects(), objects0 + 2);
        Signal<int> changed;
        auto a = parent->addEventListener("tap", [](Event&) {});
        auto b = changed.add([](int) {});
        EXPECT_EQ(Census::subscriptions(), listeners0 + 2);
        a.reset();
        EXPECT_EQ(Census::subscriptions(), listeners0 + 1);
        // Detaching gives up the handle but not the listener, so this one ends only when the
        // signal leaves the scope.
        b.detach();  // lives with its signal
    }
    EXPECT_EQ(Census::displayObjects(), objects0);
    EXPECT_EQ(Census::subscriptions(), listeners0);

    // A node whose own listener holds it strongly never goes: the census shows it.
    std::weak_ptr<Sprite> watch;
    {
        auto leaky = Sprite::make();
        watch = leaky;
        // The listener owns a copy of leaky, and leaky owns the listener. Detaching matters,
        // because a dropped handle would remove the listener and end the cycle at once.
        leaky->addEventListener("tap", [leaky](Event&) {}).detach();
    }
    EXPECT_EQ(Census::displayObjects(), objects0 + 1);
    EXPECT_EQ(Census::subscriptions(), listeners0 + 1);
    EXPECT_EQ(Census::line(), "census: " + std::to_string(objects0 + 1) + " display objects, " +
                                  std::to_string(listeners0 + 1) + " subscriptions");
    // Removing the listener breaks the cycle.
    watch.lock()->removeEventListeners();
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(Census::displayObjects(), objects0);
    EXPECT_EQ(Census::subscriptions(), listeners0);
}
