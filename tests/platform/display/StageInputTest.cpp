/*
 * Checks how a Stage finds the object under a point and turns presses, moves and releases into
 * touch, click and roll events. Each test builds its own Scene, a small display tree of
 * overlapping, hidden, untouchable, rotated and grouped nodes, so state left on the stage by one
 * test cannot reach another. Points are fed in through hitTestStage, hover and the touchBegan,
 * touchMoved, touchEnded sequence. The results are read back as node names, listener counts or a
 * log of events in order. The expected values depend on the positions set in Scene's constructor,
 * so moving a node there means recalculating the tables.
 */
#include "platform/display/Quad.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"

#include <gtest/gtest.h>

#include <numbers>

using namespace platform;

namespace {

// Battle layer: a full-screen ground. Menu layer: a panel with two overlapping quads, an
// invisible and an untouchable quad, and a rotated, scaled holder with a small quad inside.
struct Scene {
    // The scene holds a shared pointer to every node, so a node taken out of the tree during a
    // test can still be inspected.
    std::shared_ptr<Stage> stage = Stage::make();
    std::shared_ptr<Quad> ground = Quad::make(760, 590);
    std::shared_ptr<Sprite> panel = Sprite::make();
    std::shared_ptr<Quad> a = Quad::make(100, 100);
    std::shared_ptr<Quad> b = Quad::make(100, 100);
    std::shared_ptr<Quad> hidden = Quad::make(50, 50);
    std::shared_ptr<Quad> locked = Quad::make(50, 50);
    std::shared_ptr<Sprite> holder = Sprite::make();
    std::shared_ptr<Quad> deep = Quad::make(20, 10);
    std::shared_ptr<Sprite> group = Sprite::make();
    std::shared_ptr<Quad> groupChild = Quad::make(40, 40);

    Scene() {
        stage->battleLayer()->addChild(ground);
        stage->menuLayer()->addChild(panel);
        a->setPosition(10, 10);
        b->setPosition(50, 50);
        hidden->setPosition(300, 300);
        hidden->setVisible(false);
        locked->setPosition(400, 300);
        locked->setTouchable(false);
        panel->addChild(a);
        // The order of adding matters: b comes after a and so lies above it. a covers 10 to 110
        // and b covers 50 to 150 on both axes, which leaves 50 to 110 as the overlap.
        panel->addChild(b);
        panel->addChild(hidden);
        panel->addChild(locked);
        holder->setPosition(600, 100);
        holder->setScale(2);
        // With scale 2 and a quarter turn, a local point (x, y) lands on the stage at (600 - 2y,
        // 100 + 2x). The 20 by 10 quad therefore covers x 580 to 600 and y 100 to 140, to the left
        // of the holder's position.
        holder->setRotation(std::numbers::pi_v<float> / 2);
        holder->addChild(deep);
        stage->menuLayer()->addChild(holder);
        group->setPosition(200, 400);
        // As a touch group, this sprite is reported as the target itself when a point falls on its
        // child.
        group->setTouchGroup(true);
        group->addChild(groupChild);
        stage->menuLayer()->addChild(group);
        ground->setName("ground");
        a->setName("a");
        b->setName("b");
        deep->setName("deep");
        group->setName("group");
    }
};

// The stage is recognised by its address because the scene gives it no name. Nodes without a name,
// such as the panel, are not expected as hits.
std::string nameAt(Stage& stage, float x, float y) {
    auto hit = stage.hitTestStage(Point(x, y));
    return hit.get() == &stage ? "stage" : hit->name();
}

} // namespace

TEST(StageInput, HitTestTable) {
    Scene s;
    struct Row {
        const char* what;
        float x, y;
        std::string expected;
    };
    // The points follow from the constructor's layout. For example, (581, 139) is just inside the
    // turned quad's corner at (580, 140), while (579, 139) is one unit past its left edge and
    // falls through to the ground.
    const Row rows[] = {
        {"lower sibling alone", 30, 30, "a"},
        {"overlap: upper sibling wins", 70, 70, "b"},
        {"upper sibling alone", 140, 140, "b"},
        {"invisible node is skipped", 320, 320, "ground"},
        {"untouchable node is skipped", 420, 320, "ground"},
        {"inside rotated and scaled holder", 590, 120, "deep"},
        {"beside rotated holder", 605, 120, "ground"},
        {"rotated holder's far edge", 581, 139, "deep"},
        {"past rotated holder's far edge", 579, 139, "ground"},
        {"touch group answers for its child", 210, 410, "group"},
        {"battle layer under empty menu area", 700, 500, "ground"},
        {"outside everything", 800, 700, "stage"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        EXPECT_EQ(nameAt(*s.stage, r.x, r.y), r.expected);
    }
    // An untouchable or invisible container hides its whole subtree.
    s.panel->setTouchable(false);
    EXPECT_EQ(nameAt(*s.stage, 70, 70), "ground");
    s.panel->setTouchable(true);
    // The steps build on each other: with the menu layer hidden the ground takes the hit, and once
    // the battle layer is untouchable too, only the stage is left.
    s.stage->menuLayer()->setVisible(false);
    EXPECT_EQ(nameAt(*s.stage, 590, 120), "ground");
    s.stage->battleLayer()->setTouchable(false);
    EXPECT_EQ(nameAt(*s.stage, 590, 120), "stage");

    // Point tests against bounds or shape, and bounds overlap, ignore touchability.
    EXPECT_TRUE(s.holder->hitTestPoint(Point(590, 120), true));
    EXPECT_TRUE(s.panel->hitTestPoint(Point(140, 20)));          // inside the panel's bounds...
    // At (140, 20) the point is right of a, which ends at x 110, and above b, which starts at y
    // 50.
    EXPECT_FALSE(s.panel->hitTestPoint(Point(140, 20), true));   // ...but over none of its quads
    EXPECT_TRUE(s.a->hitTestObject(*s.b));
    EXPECT_FALSE(s.a->hitTestObject(*s.deep));
}

TEST(StageInput, HandCursorFollowsTheHoveredChain) {
    Scene s;
    // The flag is set on the panel and not on a, so the first check passes only if the ancestors
    // of the hovered quad are considered. The second point hits the quad in the holder, which is
    // outside the panel.
    s.panel->setUseHandCursor(true);
    s.stage->hover(30, 30);
    EXPECT_TRUE(s.stage->wantsHandCursor());
    s.stage->hover(590, 120);
    EXPECT_FALSE(s.stage->wantsHandCursor());
}

TEST(StageInput, ClicksOnlyWhenPressAndReleaseLandOnTheSameObject) {
    struct Row {
        const char* what;
        Point press, release;
        bool clickA, clickB, clickPanel;
    };
    // The panel expects a click when press and release hit different children, because it is an
    // ancestor of both. In the last row the press at (70, 70) is in the overlap and belongs to b,
    // so a gets nothing.
    const Row rows[] = {
        {"press and release on a", {30, 30}, {35, 35}, true, false, true},
        {"press on a, release on b", {30, 30}, {140, 140}, false, false, true},
        {"press on a, release on the ground", {30, 30}, {500, 500}, false, false, false},
        {"press on the ground, release on a", {500, 500}, {30, 30}, false, false, false},
        {"press and release on b", {70, 70}, {140, 140}, false, true, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // A new scene for each row keeps listeners and pointer state from carrying over into the
        // next counts.
        Scene s;
        int clicksA = 0, clicksB = 0, clicksPanel = 0, presses = 0;
        auto subA = s.a->addEventListener(TouchEvent::CLICK, [&](Event&) { ++clicksA; });
        auto subB = s.b->addEventListener(TouchEvent::CLICK, [&](Event&) { ++clicksB; });
        auto subP = s.panel->addEventListener(TouchEvent::CLICK, [&](Event&) { ++clicksPanel; });
        auto subS = s.stage->addEventListener(TouchEvent::STAGE_PRESS, [&](Event&) { ++presses; });
        s.stage->touchBegan(r.press.x, r.press.y);
        s.stage->touchMoved((r.press.x + r.release.x) / 2, (r.press.y + r.release.y) / 2);
        s.stage->touchEnded(r.release.x, r.release.y);
        EXPECT_EQ(clicksA, r.clickA ? 1 : 0);
        EXPECT_EQ(clicksB, r.clickB ? 1 : 0);
        EXPECT_EQ(clicksPanel, r.clickPanel ? 1 : 0);
        // The stage hears exactly one press per row, whichever object was under it.
        EXPECT_EQ(presses, 1);
    }
}

TEST(StageInput, TouchPhasesFollowThePressAndRollEventsTrackThePointer) {
    Scene s;
    std::vector<std::string> log;
    auto onTouch = s.a->addEventListener(TouchEvent::TOUCH, [&](Event& e) {
        auto& t = static_cast<TouchEvent&>(e);
        // The names are indexed by the numeric value of the phase, so their order has to match the
        // order of the enumerators.
        const char* names[] = {"hover", "began", "moved", "ended"};
        // a sits at (10, 10), so the stage point (25, 20) is logged as 15,10. The conversion to
        // int below drops any fraction.
        const Point local = t.getLocation(s.a.get());
        log.push_back(std::string(names[int(t.phase())]) + "@" + std::to_string(int(local.x)) + "," +
                      std::to_string(int(local.y)) + (t.isOver(s.a.get()) ? "" : "(off)"));
    });
    auto over = s.a->addEventListener(TouchEvent::ROLL_OVER, [&](Event& e) {
        log.push_back(static_cast<TouchEvent&>(e).buttonDown() ? "over(held)" : "over");
    });
    auto out = s.a->addEventListener(TouchEvent::ROLL_OUT, [&](Event&) { log.push_back("out"); });
    s.stage->hover(20, 20);        // over a
    s.stage->hover(25, 20);        // still over a
    s.stage->touchBegan(25, 20);
    s.stage->touchMoved(500, 20);  // dragged off: moves still go to a
    s.stage->touchEnded(500, 20);
    s.stage->touchMoved(30, 30);   // back over a with no button held
    // The roll event comes before the touch event of the same move: "out" precedes
    // "moved@490,10(off)", and "over" precedes the last hover.
    const std::vector<std::string> expected = {"over", "hover@10,10", "hover@15,10", "began@15,10", "out",
                                               "moved@490,10(off)", "ended@490,10(off)", "over", "hover@20,20"};
    EXPECT_EQ(log, expected);
    // Entering with the button held is reported as such.
    log.clear();
    // The pointer was last over a, so this press on the ground first logs "out". The following
    // move logs no touch phase for a, since that touch belongs to the object pressed.
    s.stage->touchBegan(500, 500);
    s.stage->touchMoved(30, 30);
    EXPECT_EQ(log, (std::vector<std::string>{"out", "over(held)"}));
}

TEST(StageInput, RemovingTheTargetDuringItsOwnTouchIsSafe) {
    Scene s;
    // The listener detaches b while b's own event is being dispatched. The scene's pointer keeps b
    // alive, so its parent can be checked afterwards.
    auto sub = s.b->addEventListener(TouchEvent::TOUCH, [&](Event&) { s.b->removeFromParent(); });
    int panelTouches = 0;
    auto subP = s.panel->addEventListener(TouchEvent::TOUCH, [&](Event&) { ++panelTouches; });
    s.stage->touchBegan(140, 140);
    s.stage->touchEnded(140, 140);
    EXPECT_EQ(s.b->parent(), nullptr);
    EXPECT_EQ(nameAt(*s.stage, 140, 140), "ground");
    EXPECT_GE(panelTouches, 1);  // the chain was taken when the dispatch started
}
