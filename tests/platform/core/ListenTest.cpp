/*
 * Checks the typed listener helper, which passes a live owner and an event of the expected class
 * to a callback. An event of another class under the same name is reported in the log, and an
 * owner that has gone makes the listener silent. Neither case ends the subscription.
 */
#include "platform/core/Listen.hpp"

#include "platform/core/Log.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace platform;

namespace {

struct ScoreEvent : Event {
    explicit ScoreEvent(int points) : Event("score"), points(points) {}
    int points;
};
struct BonusEvent : ScoreEvent {
    BonusEvent() : ScoreEvent(50) {}
};

struct Panel {
    int total = 0;
};

} // namespace

TEST(Listen, AnEventOfTheWrongClassIsLoggedAndSkipped) {
    EventDispatcher model;
    auto panel = std::make_shared<Panel>();
    auto sub = listen<ScoreEvent>(model, "score", panel, [](Panel& p, ScoreEvent& e) { p.total += e.points; });

    Log::Capture log;
    model.dispatchEvent(ScoreEvent(10));
    model.dispatchEvent(BonusEvent());  // a subclass is a ScoreEvent
    // 10 from the plain score and 50 from the bonus, which is accepted through its base class.
    EXPECT_EQ(panel->total, 60);
    EXPECT_TRUE(log.lines().empty());

    // Someone sends a plain event of the same type: never cast, only reported.
    model.dispatchEventWith("score", false, 999);
    EXPECT_EQ(panel->total, 60);
    ASSERT_EQ(log.lines().size(), 1u);
    // The report has to name the event type, the class that arrived and the class that was
    // expected.
    EXPECT_TRUE(log.contains("\"score\"")) << log.lines()[0];
    EXPECT_TRUE(log.contains("platform::Event")) << log.lines()[0];
    EXPECT_TRUE(log.contains("ScoreEvent")) << log.lines()[0];
}

TEST(Listen, RunsOnlyWhileTheOwnerLivesAndEndsWithItsSubscription) {
    EventDispatcher model;
    auto panel = std::make_shared<Panel>();
    std::weak_ptr<Panel> watch = panel;
    int calls = 0;
    auto sub = listen<ScoreEvent>(model, "score", std::weak_ptr<Panel>(panel), [&](Panel& p, ScoreEvent& e) {
        ++calls;
        p.total += e.points;
    });
    // The test's own pointer is the only strong one, so the reset below really destroys the panel.
    EXPECT_EQ(watch.use_count(), 1) << "the owner is held weakly";
    model.dispatchEvent(ScoreEvent(5));
    panel.reset();
    // The owner is gone, so the callback is not entered and calls stays at 1.
    model.dispatchEvent(ScoreEvent(5));
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(model.hasEventListener("score")) << "silent, but registered until the subscription goes";
    sub.reset();
    EXPECT_FALSE(model.hasEventListener("score"));
}
