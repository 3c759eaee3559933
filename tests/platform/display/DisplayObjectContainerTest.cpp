/*
 * Exercises the display tree: child order and parent links, added and removed events, the frame
 * event, and lookup by path. The trees are small and their objects carry short names, so an
 * expected order can be written as a string or a list. The event tests push into a log from
 * listeners and keep the returned Subscriptions in a vector, since resetting one ends its
 * listening. Frame events start only when the test calls advanceFrame() on the stage.
 */
#include "platform/core/Log.hpp"
#include "platform/display/DisplayEvents.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"

#include <gtest/gtest.h>

using namespace platform;

namespace {
std::shared_ptr<Quad> named(const std::string& n) {
    auto q = Quad::make(1, 1);
    q->setName(n);
    return q;
}
// Joins the names from index 0 upwards, so "cab" means c is at index 0 and b is on top.
std::string order(const DisplayObjectContainer& c) {
    std::string s;
    for (const auto& ch : c.children()) s += ch->name();
    return s;
}
} // namespace

TEST(DisplayObjectContainer, ChildOperationsKeepOrderAndParents) {
    auto box = Sprite::make();
    auto a = named("a"), b = named("b"), c = named("c"), d = named("d");
    box->addChild(a);
    box->addChild(b);
    box->addChildAt(c, 0);
    EXPECT_EQ(order(*box), "cab");
    box->addChildAt(d, 99);  // clamped
    EXPECT_EQ(order(*box), "cabd");
    box->addChild(c);  // re-adding moves to the top
    EXPECT_EQ(order(*box), "abdc");
    // Only the two places are exchanged: "abdc" becomes "cbda", with b and d untouched.
    box->swapChildren(a, c);
    EXPECT_EQ(order(*box), "cbda");
    box->setChildIndex(a, 0);
    EXPECT_EQ(order(*box), "acbd");
    // The comparison is "greater than", which gives descending names.
    box->sortChildren([](const auto& x, const auto& y) { return x->name() > y->name(); });
    EXPECT_EQ(order(*box), "dcba");
    EXPECT_EQ(box->getChildByName("b"), b);
    EXPECT_EQ(box->getChildByName("zz"), nullptr);
    EXPECT_EQ(box->getChildAt(7), nullptr);
    EXPECT_EQ(box->getChildIndex(c.get()), 1);

    // Moving a child to another container takes it out of the first.
    auto other = Sprite::make();
    other->addChild(b);
    EXPECT_EQ(order(*box), "dca");
    EXPECT_EQ(b->parent(), other.get());
    auto nested = Sprite::make();
    other->addChild(nested);
    // This also takes a out of box, leaving "dc" there. contains() looks below direct children: a
    // is now two levels under other.
    nested->addChild(a);
    EXPECT_TRUE(other->contains(a.get()));
    EXPECT_FALSE(box->contains(a.get()));
    // A container cannot go inside its own subtree.
    nested->addChild(other);
    // The call was refused, so other still has no parent; accepting it would have made a cycle of
    // the two containers.
    EXPECT_EQ(other->parent(), nullptr);

    EXPECT_EQ(box->removeChild(b), nullptr);  // not ours
    // Both ends of the range are included: (0, 0) removes the one child at index 0, which is d.
    box->removeChildren(0, 0);
    EXPECT_EQ(order(*box), "c");
    EXPECT_EQ(d->parent(), nullptr);
    box->removeChildren();
    EXPECT_EQ(box->numChildren(), 0);
    // Children outlive a dropped parent without a dangling back pointer.
    nested.reset();
    // After the first reset other still holds nested, so this one lets both go. The test's own
    // reference keeps a alive, and its parent must then read as null.
    other.reset();
    EXPECT_EQ(a->parent(), nullptr);
}

TEST(DisplayObjectContainer, AddedAndRemovedEventsReachTheSubtree) {
    auto stage = Stage::make();
    auto branch = Sprite::make();
    auto leaf = named("leaf");
    branch->addChild(leaf);
    std::vector<std::string> log;
    std::vector<Subscription> subs;
    // The casts give both pairs the same type, which the braced list needs.
    for (auto [obj, tag] : {std::pair{std::static_pointer_cast<DisplayObject>(branch), "branch"},
                            std::pair{std::static_pointer_cast<DisplayObject>(leaf), "leaf"}}) {
        for (const char* type : {DisplayEvents::ADDED, DisplayEvents::ADDED_TO_STAGE, DisplayEvents::REMOVED,
                                 DisplayEvents::REMOVED_FROM_STAGE}) {
            // Plain locals for the lambda, as structured bindings cannot be captured before C++20.
            // The raw pointer keeps a listener from owning the object it listens on.
            std::string t = tag;
            auto* o = obj.get();
            subs.push_back(obj->addEventListener(type, [&log, t, o](Event& e) {
                // Logs only events aimed at o itself, so one that reached branch on its way from
                // leaf would not appear twice.
                if (e.target() == o) log.push_back(t + ":" + e.type() + (o->stage() ? "(on)" : "(off)"));
            }));
        }
    }
    stage->menuLayer()->addChild(branch);
    // leaf hears only that it came onto the stage: its own parent did not change, so it gets no
    // "added".
    EXPECT_EQ(log, (std::vector<std::string>{"branch:added(on)", "branch:addedToStage(on)", "leaf:addedToStage(on)"}));
    log.clear();
    branch->removeFromParent();
    // Both are sent while the object is still on the stage.
    EXPECT_EQ(log, (std::vector<std::string>{"branch:removed(on)", "branch:removedFromStage(on)",
                                             "leaf:removedFromStage(on)"}));
    log.clear();
    auto off = Sprite::make();
    off->addChild(branch);  // off stage: no stage events
    EXPECT_EQ(log, (std::vector<std::string>{"branch:added(off)"}));
}

TEST(DisplayObjectContainer, EnterFrameReachesListenersInTreeOrderWhateverTheOrderTheyListened) {
    auto stage = Stage::make();
    auto outer = Sprite::make(), inner = Sprite::make();
    outer->setName("outer");
    inner->setName("inner");
    auto a = named("a"), b = named("b"), c = named("c"), m = named("m"), off = named("off");
    stage->battleLayer()->addChild(outer);
    outer->addChild(a);
    outer->addChild(inner);
    inner->addChild(b);
    outer->addChild(c);
    stage->menuLayer()->addChild(m);
    std::vector<std::string> log;
    std::vector<Subscription> subs;
    // Listeners registered out of tree order, one of them on an object off the stage.
    for (DisplayObject* o : std::initializer_list<DisplayObject*>{m.get(), c.get(), off.get(), b.get(), outer.get(),
                                                                   a.get(), inner.get(), stage.get()}) {
        const std::string name = o == stage.get() ? "stage" : o->name();
        subs.push_back(o->addEventListener(DisplayEvents::ENTER_FRAME, [&log, name](Event&) { log.push_back(name); }));
    }
    stage->advanceFrame(0.05);
    // Each parent comes before its children, and the battle layer's subtree before the menu
    // layer's.
    EXPECT_EQ(log, (std::vector<std::string>{"stage", "outer", "a", "inner", "b", "c", "m"}));

    // Moving, leaving the stage, dropping a subscription and dying all change who hears next.
    log.clear();
    outer->setChildIndex(c, 0);
    // Takes b off the stage along with inner, so neither is heard below.
    inner->removeFromParent();
    subs[0].reset();  // m
    stage->menuLayer()->addChild(off);
    a.reset();
    // The children are now c and a, so index 1 is a. The test dropped its own reference just
    // before, so this removal destroys a while its Subscription is still in subs.
    outer->removeChildAt(1);  // a, now the last reference
    stage->advanceFrame(0.05);
    EXPECT_EQ(log, (std::vector<std::string>{"stage", "outer", "c", "off"}));
}

TEST(DisplayObjectContainer, EnterFrameWalksASnapshotSoRemovalDuringItIsSafe) {
    auto stage = Stage::make();
    std::vector<std::shared_ptr<Quad>> quads;
    std::vector<Subscription> subs;
    std::vector<std::string> log;
    for (const char* n : {"a", "b", "c"}) {
        auto q = named(n);
        stage->battleLayer()->addChild(q);
        quads.push_back(q);
    }
    auto* logPtr = &log;
    // a removes itself and b; c adds a newcomer, which first hears the next frame.
    subs.push_back(quads[0]->addEventListener(DisplayEvents::ENTER_FRAME, [&, logPtr](Event& e) {
        // to_string() gives "0.050000", cut to "0.05".
        logPtr->push_back("a" + std::to_string(static_cast<EnterFrameEvent&>(e).passedTime()).substr(0, 4));
        quads[0]->removeFromParent();
        // b is still waiting for its turn in this frame; being off the stage by then, it must not
        // be called.
        quads[1]->removeFromParent();
    }));
    subs.push_back(quads[1]->addEventListener(DisplayEvents::ENTER_FRAME, [&](Event&) { log.push_back("b"); }));
    auto newcomer = named("n");
    subs.push_back(newcomer->addEventListener(DisplayEvents::ENTER_FRAME, [&](Event&) { log.push_back("n"); }));
    subs.push_back(quads[2]->addEventListener(DisplayEvents::ENTER_FRAME, [&](Event&) {
        log.push_back("c");
        stage->menuLayer()->addChild(newcomer);
    }));
    stage->advanceFrame(0.05);
    EXPECT_EQ(log, (std::vector<std::string>{"a0.05", "c"}));
    log.clear();
    stage->advanceFrame(0.05);
    // c's listener adds the newcomer a second time in this frame, which must neither drop nor
    // repeat its turn.
    EXPECT_EQ(log, (std::vector<std::string>{"c", "n"}));
}

namespace {
// A container made from a clip class, as editor clips are.
class ClassedBox : public Sprite {
public:
    static std::shared_ptr<ClassedBox> make(std::string cls) {
        auto box = std::shared_ptr<ClassedBox>(new ClassedBox());
        box->_class = std::move(cls);
        return box;
    }
    // getDescendant() accepts this as well as the object's name for a step of the path.
    const std::string& className() const override { return _class; }

private:
    std::string _class;
};
} // namespace

// Each step is the first child, by name or clip class, of what the step before reached; a miss or
// an object of another class answers nullptr and names the step (or the class) and the path.
TEST(DisplayObjectContainer, GetDescendantFollowsAPathOfNamesAndClasses) {
    // Both panels share a name, and only the second holds only2. The first match is final:
    // "panel/only2" fails in the first panel and the search does not go back to try the other.
    auto root = Sprite::make();
    auto panel = Sprite::make(), panel2 = Sprite::make();
    panel->setName("panel");
    panel2->setName("panel");
    auto button = ClassedBox::make("CloseBtn");
    // The button can be reached by this name or by its class, and the rows below try both.
    button->setName("instance3");
    auto face = named("face"), txt = named("txt"), only2 = named("only2"), leaf = named("leaf");
    button->addChild(face);
    panel->addChild(button);
    panel->addChild(txt);
    panel2->addChild(only2);
    root->addChild(panel);
    root->addChild(panel2);
    root->addChild(leaf);

    struct Row {
        const char* path;
        std::shared_ptr<DisplayObject> want;
        const char* logged;  // nullptr: nothing logged
    };
    const Row rows[] = {
        {"panel/txt", txt, nullptr},
        {"panel/CloseBtn/face", face, nullptr},
        {"panel/instance3/face", face, nullptr},
        {"leaf", leaf, nullptr},
        {"panel/only2", nullptr, "getDescendant: no 'only2' in path 'panel/only2'"},
        {"leaf/x", nullptr, "no 'x' in path 'leaf/x' (the step before holds no children)"},
        {"nothing/txt", nullptr, "no 'nothing' in path 'nothing/txt'"},
        {"panel//txt", nullptr, "no '' in path 'panel//txt'"},
        {"", nullptr, "no '' in path ''"},
    };
    for (const Row& row : rows) {
        // A fresh capture for each row, so that a message from one row cannot satisfy or spoil the
        // next.
        Log::Capture log;
        EXPECT_EQ(root->getDescendant(row.path), row.want) << row.path;
        if (row.logged) EXPECT_TRUE(log.contains(row.logged)) << row.path;
        else EXPECT_TRUE(log.lines().empty()) << row.path;
    }

    Log::Capture log;
    EXPECT_EQ(root->getDescendant<Quad>("panel/CloseBtn/face"), face);
    EXPECT_EQ(root->getDescendant<DisplayObjectContainer>("panel/CloseBtn"), button);
    EXPECT_TRUE(log.lines().empty());
    // The path leads to an object, but of the wrong class: the answer is null and the message
    // names both classes.
    EXPECT_EQ(root->getDescendant<Sprite>("panel/txt"), nullptr);
    EXPECT_TRUE(log.contains("getDescendant: 'panel/txt' is a platform::Quad, not a platform::Sprite"));
}
