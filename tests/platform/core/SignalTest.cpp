/*
 * Checks what a signal does when its listeners change or destroy it during a dispatch. Listeners
 * run in the order they were added, and a shared log shows who was called.
 */
#include "platform/core/Signal.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using platform::Signal;
using platform::Subscription;

TEST(Signal, OrderRemovalAndChangesDuringDispatch) {
    Signal<const std::string&, int> signal;
    std::vector<std::string> log;
    Subscription self, victim, late;
    self = signal.add([&](const std::string& s, int n) {
        log.push_back("self " + s + std::to_string(n));
        // A listener may drop its own subscription while it runs; it is absent from the second
        // dispatch.
        self.reset();
    });
    auto remover = signal.add([&](const std::string&, int) {
        log.push_back("remover");
        victim.reset();
        // The guard adds the listener once. It is not called in the dispatch that adds it, but
        // comes last in the next one.
        if (!late) late = signal.add([&](const std::string&, int) { log.push_back("late"); });
    });
    victim = signal.add([&](const std::string&, int) { log.push_back("victim"); });
    // After detach() the listener stays without an owner, and the returned value is the only way
    // to remove it singly.
    const auto kept = signal.add([&](const std::string&, int) { log.push_back("kept"); }).detach();

    signal.dispatch("a", 1);
    EXPECT_EQ(log, (std::vector<std::string>{"self a1", "remover", "kept"}));
    log.clear();
    signal.dispatch("b", 2);
    EXPECT_EQ(log, (std::vector<std::string>{"remover", "kept", "late"}));
    EXPECT_TRUE(signal.remove(kept));
    EXPECT_FALSE(signal.remove(kept));
    signal.removeAll();
    log.clear();
    signal.dispatch("c", 3);
    EXPECT_TRUE(log.empty());
}

TEST(Signal, DestroyedByItsOwnListenerAndSubscriptionOutlivingIt) {
    auto signal = std::make_unique<Signal<>>();
    int after = 0;
    auto killer = signal->add([&] { signal.reset(); });
    auto next = signal->add([&] { ++after; });
    signal->dispatch();
    EXPECT_EQ(signal, nullptr);
    EXPECT_EQ(after, 0);
    killer.reset(); // the signal is gone: nothing to remove, no crash
}
