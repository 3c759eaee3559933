/*
 * Pins down how events travel through dispatchers: registration order on one node, then capture,
 * target and bubble along the parent chain. It also covers what listeners may do while a dispatch
 * is running, such as stopping it, changing the listener list, destroying the target or forwarding
 * the event. Most listeners append to a log, so one comparison checks both who ran and in what
 * order. The subscriptions are held in locals because dropping one removes its listener.
 */
#include "platform/core/EventDispatcher.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

using platform::Event;
using platform::EventDispatcher;
using platform::Subscription;

namespace {

// A dispatcher with a parent link, as display objects have.
class Node : public EventDispatcher {
public:
    explicit Node(std::string name, Node* parent = nullptr) : name(std::move(name)), parent(parent) {}
    EventDispatcher* eventParent() const override { return parent; }
    std::string name;
    Node* parent;
};

// The default branch also covers Event::NONE, the phase of an event that is not being dispatched.
std::string phaseName(Event::Phase p) {
    switch (p) {
    case Event::CAPTURING_PHASE: return "capture";
    case Event::AT_TARGET: return "target";
    case Event::BUBBLING_PHASE: return "bubble";
    default: return "none";
    }
}

} // namespace

TEST(EventDispatcher, ListenersRunInRegistrationOrderAndOnlyForTheirType) {
    EventDispatcher d;
    std::vector<int> seen;
    auto a = d.addEventListener("go", [&](Event&) { seen.push_back(1); });
    auto b = d.addEventListener("other", [&](Event&) { seen.push_back(99); });
    auto c = d.addEventListener("go", [&](Event&) { seen.push_back(2); });
    auto e = d.addEventListener("go", [&](Event&) { seen.push_back(3); });
    d.dispatchEventWith("go");
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(d.hasEventListener("go"));
    EXPECT_FALSE(d.hasEventListener("gone"));
}

TEST(EventDispatcher, CaptureTargetBubbleOrderWithTargetsAndPhases) {
    Node root("root"), mid("mid", &root), leaf("leaf", &mid);
    std::vector<std::string> log;
    // Holds the six handles until the test ends. Without it each listener would be removed as soon
    // as it was added.
    std::vector<Subscription> subs;
    for (Node* n : {&root, &mid, &leaf}) {
        for (bool capture : {true, false}) {
            // n is captured by value because the loop variable changes, while each listener must
            // remember the node it was registered on.
            subs.push_back(n->addEventListener("tap", [&log, n](Event& e) {
                auto* current = static_cast<Node*>(e.currentTarget());
                auto* target = static_cast<Node*>(e.target());
                log.push_back(phaseName(e.eventPhase()) + ":" + current->name + "<-" + target->name);
                EXPECT_EQ(current, n);
            }, capture));
        }
    }
    leaf.dispatchEvent(Event("tap", true));
    // The leaf has both a capture and a non-capture listener, yet it appears once: at the target
    // only the non-capture one runs.
    EXPECT_EQ(log, (std::vector<std::string>{"capture:root<-leaf", "capture:mid<-leaf", "target:leaf<-leaf",
                                             "bubble:mid<-leaf", "bubble:root<-leaf"}));
    log.clear();
    leaf.dispatchEvent(Event("tap", false)); // no bubbling: capture and target only
    EXPECT_EQ(log, (std::vector<std::string>{"capture:root<-leaf", "capture:mid<-leaf", "target:leaf<-leaf"}));
    EXPECT_TRUE(leaf.willTrigger("tap"));
}

TEST(EventDispatcher, StopPropagationFinishesTheCurrentNodeStopImmediateDoesNot) {
    struct Case {
        const char* name;
        bool immediate;
        std::vector<std::string> expected;
    };
    // In both cases the first listener on mid stops the event. The plain stop still lets mid2 run,
    // the immediate one does not, and neither lets the event reach root.
    const std::vector<Case> cases = {
        {"stopPropagation", false, {"leaf1", "leaf2", "mid1", "mid2"}},
        {"stopImmediatePropagation", true, {"leaf1", "leaf2", "mid1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case builds its own nodes, so no listener from the previous case can add to the
        // log.
        Node root("root"), mid("mid", &root), leaf("leaf", &mid);
        std::vector<std::string> log;
        auto l1 = leaf.addEventListener("e", [&](Event&) { log.push_back("leaf1"); });
        auto l2 = leaf.addEventListener("e", [&](Event&) { log.push_back("leaf2"); });
        auto m1 = mid.addEventListener("e", [&](Event& e) {
            log.push_back("mid1");
            if (c.immediate) e.stopImmediatePropagation(); else e.stopPropagation();
        });
        auto m2 = mid.addEventListener("e", [&](Event&) { log.push_back("mid2"); });
        auto r = root.addEventListener("e", [&](Event&) { log.push_back("root"); });
        leaf.dispatchEventWith("e", true);
        EXPECT_EQ(log, c.expected);
    }
}

TEST(EventDispatcher, PreventDefaultIsReportedAndPayloadReachesListeners) {
    EventDispatcher d;
    std::optional<int> got;
    auto s = d.addEventListener("key", [&](Event& e) {
        if (auto* v = e.dataAs<int>()) got = *v;
        e.preventDefault();
    });
    // The result is false when a listener prevented the default. An event nobody listens to, as
    // below, comes back true.
    EXPECT_FALSE(d.dispatchEventWith("key", false, 27));
    EXPECT_EQ(got, 27);
    EXPECT_TRUE(d.dispatchEventWith("other"));
}

TEST(EventDispatcher, ChangesDuringDispatchFollowTheSnapshotRule) {
    EventDispatcher d;
    std::vector<std::string> log;
    // Declared before the listeners, which capture these handles by reference and reset or fill
    // them during the dispatch.
    Subscription self, victim, late;
    self = d.addEventListener("e", [&](Event&) {
        log.push_back("self");
        self.reset(); // removes itself while running
    });
    auto remover = d.addEventListener("e", [&](Event&) {
        log.push_back("remover");
        victim.reset(); // removes a listener that has not run yet
        // The check keeps the second dispatch from replacing the handle, which would remove the
        // listener added in the first.
        if (!late) late = d.addEventListener("e", [&](Event&) { log.push_back("late"); });
    });
    victim = d.addEventListener("e", [&](Event&) { log.push_back("victim"); });
    auto last = d.addEventListener("e", [&](Event&) { log.push_back("last"); });

    // The first dispatch works from the listeners present at its start: self, remover, victim and
    // last. A removal takes effect at once, so victim is skipped, while late was added too late
    // for this round. The second dispatch then sees remover, last and late.
    d.dispatchEventWith("e");
    EXPECT_EQ(log, (std::vector<std::string>{"self", "remover", "last"}));
    log.clear();
    d.dispatchEventWith("e");
    EXPECT_EQ(log, (std::vector<std::string>{"remover", "last", "late"}));
}

TEST(EventDispatcher, DestroyedOrRemovedSubscriptionsNeverFire) {
    EventDispatcher d;
    // The listeners add 1, 10 and 100, so a wrong total tells which of them fired; 110, for
    // example, would mean the second and third.
    int count = 0;
    {
        auto scoped = d.addEventListener("e", [&](Event&) { ++count; });
    }
    auto byId = d.addEventListener("e", [&](Event&) { count += 10; });
    EXPECT_TRUE(d.removeEventListener(byId.id()));
    // The id is spent after the first removal, so the second answers false even though the handle
    // still exists.
    EXPECT_FALSE(d.removeEventListener(byId.id()));
    Subscription moved = d.addEventListener("e", [&](Event&) { count += 100; });
    // Moving hands the listener over to target, so from here on only target decides how long it
    // stays.
    Subscription target = std::move(moved);
    target = Subscription{}; // assignment drops the old listener
    d.dispatchEventWith("e");
    EXPECT_EQ(count, 0);
    EXPECT_FALSE(d.hasEventListener("e"));

    // detach() returns the id and leaves the listener registered without a handle, so removal by
    // id is the way to end it.
    const auto id = d.addEventListener("e", [&](Event&) { ++count; }).detach();
    d.dispatchEventWith("e");
    EXPECT_EQ(count, 1);
    d.removeEventListener(id);
    d.dispatchEventWith("e");
    EXPECT_EQ(count, 1);
}

TEST(EventDispatcher, SubscriptionOutlivingItsDispatcherAndDispatcherDyingMidDispatch) {
    Subscription outliving;
    {
        EventDispatcher d;
        outliving = d.addEventListener("e", [](Event&) {});
    }
    outliving.reset(); // dispatcher gone: nothing to do, no crash

    // Held by a unique_ptr so that a listener can destroy the node in the middle of its dispatch.
    auto owned = std::make_unique<Node>("victim");
    Node parent("parent");
    owned->parent = &parent;
    std::vector<std::string> log;
    auto p = parent.addEventListener("e", [&](Event&) { log.push_back("parent"); });
    auto first = owned->addEventListener("e", [&](Event&) {
        log.push_back("first");
        owned.reset(); // the target is destroyed by its own listener
    });
    auto second = owned->addEventListener("e", [&](Event&) { log.push_back("second"); });
    owned->dispatchEventWith("e", true);
    // Once the target is gone its second listener is skipped, but the event still bubbles to the
    // parent, so the path must not be read from the destroyed node.
    EXPECT_EQ(log, (std::vector<std::string>{"first", "parent"}));
    EXPECT_EQ(owned, nullptr);
}

TEST(EventDispatcher, ForwardingTheEventBeingHandledLeavesTheOuterDispatchIntact) {
    Node root("root"), leaf("leaf", &root);
    Node other("other");
    std::vector<std::string> log;
    auto forward = leaf.addEventListener("e", [&](Event& e) {
        // Dispatches the same event again while the leaf is still handling it. The inner run is
        // prevented and stopped by its own listener, and the checks below require target, current
        // target and phase to read here as they did before the call.
        const bool innerResult = other.dispatchEvent(e);
        log.push_back(std::string("inner ") + (innerResult ? "allowed" : "prevented"));
        EXPECT_EQ(e.target(), &leaf);
        EXPECT_EQ(e.currentTarget(), &leaf);
        EXPECT_EQ(e.eventPhase(), Event::AT_TARGET);
    });
    auto inner = other.addEventListener("e", [&](Event& e) {
        EXPECT_EQ(e.target(), &other);
        log.push_back("other");
        e.stopPropagation();
        e.preventDefault();
    });
    auto up = root.addEventListener("e", [&](Event& e) {
        EXPECT_EQ(e.currentTarget(), &root);
        log.push_back("root");
    });
    Event event("e", true);
    // The outer dispatch still succeeds and still reaches root, so neither preventDefault nor
    // stopPropagation leaks out of the inner one.
    EXPECT_TRUE(leaf.dispatchEvent(event));
    EXPECT_EQ(log, (std::vector<std::string>{"other", "inner prevented", "root"}));
    EXPECT_EQ(event.eventPhase(), Event::NONE);

    Event copy = event; // a copy made after the dispatch dispatches on its own
    log.clear();
    // This time the listener on other acts on the dispatch being measured, so the result is false.
    EXPECT_FALSE(other.dispatchEvent(copy));
    EXPECT_EQ(copy.target(), &other);
}
