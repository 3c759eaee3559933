/*
 * Builds clips from small XML documents and checks which children each frame shows, how goto,
 * play, stop and time move a clip, and when hooks, scripts and the "complete" event run. Many
 * tests take a fresh library from the helper below, create a clip by class name and move it,
 * either through a Juggler given to the library or by calling advanceTime on the clip itself.
 * Where a test sets its own clock it does so before creating the clip, which then sits on that
 * clock from its creation. Frames count from 1 and a new clip starts on frame 1.
 */
#include "platform/clips/ClipLibrary.hpp"
#include "platform/core/Juggler.hpp"
#include "platform/core/Log.hpp"
#include "platform/display/DisplayEvents.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Texture.hpp"
#include "platform/text/TextField.hpp"
#include "platform/vector/Shape.hpp"

#include <gtest/gtest.h>

#include <functional>

using namespace platform;

namespace {

// The tests lean on details of this timeline. In "Three", child "a" has the same placement on
// frames 1 and 2 and is absent from frame 3, so it can be kept or must be made anew. "Blink" runs
// at 10 fps inside a 30 fps parent. The first keyframe of "Once" lasts two frames, which puts
// "end" on frame 3. "Stopper" halts on frame 2, so its frame 3 is reached only by playing on.
const char* DOC = R"(<clips>
  <class name="Three" fps="30">
    <frame label="one">
      <image name="a" texture="Red" x="10" y="20"/>
    </frame>
    <frame label="two">
      <image name="a" texture="Red" x="10" y="20"/>
      <text name="b" font="BrumvaleText" x="5">hello</text>
    </frame>
    <frame label="three">
      <shape name="c" x="100" y="50" alpha="0"><rect width="20" height="10" fill="#00FF00"/></shape>
      <image name="hidden" texture="Red" x="-40" visible="false"/>
      <clip name="d" class="Blink"/>
    </frame>
  </class>
  <class name="Blink" fps="10">
    <frame><image name="on" texture="Red"/></frame>
    <frame><image name="off" texture="Red"/></frame>
  </class>
  <class name="Once" fps="30" loop="false">
    <frame duration="2"/>
    <frame label="end"/>
  </class>
  <class name="Stopper" fps="30">
    <frame/>
    <frame action="stop"/>
    <frame/>
  </class>
</clips>)";

// Sets no juggler: a test that wants a clock sets one before it creates clips, and the others call
// advanceTime by hand.
std::shared_ptr<ClipLibrary> library() {
    auto lib = ClipLibrary::make();
    lib->addDocument(ClipDocument::parse(DOC, "test.xml"));
    // The 8 x 4 size matters to the bounds test, where an image at x -40 covers -40 to -32.
    auto red = Texture::fromColor(8, 4, 0xFFFF0000);
    lib->setTextureResolver([red](const std::string& name) { return name == "Red" ? red : nullptr; });
    // Stands in a plain sprite for the text, so no font is needed. The name given here does not
    // last: the tests find this child as "b", its instance name in the document.
    lib->setTextFactory([](const ClipTextDef& t) {
        auto s = Sprite::make();
        s->setName("text:" + t.text);
        return s;
    });
    return lib;
}

// Names come in child order, so comparing the result checks the stacking order as well as which
// children are present.
std::vector<std::string> childNames(const EditorClip& clip) {
    std::vector<std::string> names;
    for (const auto& c : clip.children()) names.push_back(c->name());
    return names;
}

} // namespace

TEST(EditorClip, EachCreationIsAnIndependentTree) {
    auto lib = library();
    auto first = lib->create("Three");
    auto second = lib->create("Three");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->totalFrames(), 3);
    EXPECT_EQ(first->currentFrame(), 1);
    auto a1 = first->getChildByName("a");
    auto a2 = second->getChildByName("a");
    ASSERT_TRUE(a1 && a2);
    EXPECT_NE(a1, a2);
    EXPECT_TRUE(std::dynamic_pointer_cast<Image>(a1));
    EXPECT_EQ(a1->x(), 10);
    // Both a moved child and a frame change in the first tree must leave the second as it was; a
    // definition or child shared between them would show up in the checks below.
    a1->setX(99);
    first->gotoAndStop(3);
    EXPECT_EQ(second->getChildByName("a")->x(), 10);
    EXPECT_EQ(second->currentFrame(), 1);
    EXPECT_EQ(childNames(*second), std::vector<std::string>{"a"});
}

TEST(EditorClip, GotoShowsThatFramesChildrenAndKeepsSharedOnes) {
    auto lib = library();
    auto clip = lib->create("Three");
    auto a = clip->getChildByName("a");
    a->setY(77); // a change by code lasts while keyframes place the child the same way
    clip->gotoAndStop(2);
    EXPECT_EQ(clip->getChildByName("a"), a);
    EXPECT_EQ(a->y(), 77);
    EXPECT_EQ(childNames(*clip), (std::vector<std::string>{"a", "b"}));

    clip->gotoAndStop(3);
    EXPECT_EQ(clip->currentFrame(), 3);
    EXPECT_EQ(clip->currentLabel(), "three");
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_EQ(childNames(*clip), (std::vector<std::string>{"c", "hidden", "d"}));
    EXPECT_EQ(clip->getChildByName("a"), nullptr);
    EXPECT_TRUE(std::dynamic_pointer_cast<Shape>(clip->getChildByName("c")));
    auto nested = clip->getClipByName("d");
    ASSERT_TRUE(nested);
    EXPECT_EQ(nested->className(), "Blink");

    clip->gotoAndStop("one");
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_NE(clip->getChildByName("a"), a); // a was gone on frame 3, so it is made anew
    EXPECT_EQ(clip->getChildByName("a")->y(), 20);

    Log::Capture log;
    // An unknown label is logged and leaves the clip on its frame, whereas a number past the end
    // is clamped: 40 becomes 3, the last frame.
    clip->gotoAndStop("nowhere");
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_TRUE(log.contains("no frame label \"nowhere\""));
    clip->gotoAndStop(40);
    EXPECT_EQ(clip->currentFrame(), 3);
}

TEST(EditorClip, OwnBoundsIncludeTransparentAndInvisibleChildren) {
    auto lib = library();
    auto clip = lib->create("Three");
    clip->gotoAndStop(3);
    clip->setScale(3); // own coordinates ignore the clip's own placement
    clip->setX(500);
    // Passing the clip as its own target space asks for bounds in its own coordinates, so neither
    // the scale of 3 nor the x of 500 may show in the numbers.
    Rectangle b = clip->getBounds(clip.get());
    // hidden image at x -40 (8 wide), alpha-0 shape at 100..120 x 50..60, nested clip at the origin.
    EXPECT_FLOAT_EQ(b.x, -40);
    EXPECT_FLOAT_EQ(b.right(), 120);
    // The top edge comes from the hidden image and the nested clip, both at y 0; the shape starts
    // only at y 50.
    EXPECT_FLOAT_EQ(b.y, 0);
    EXPECT_FLOAT_EQ(b.bottom(), 60);
}

TEST(EditorClip, PlaysWithTheClockAndRunsFrameHooks) {
    auto lib = library();
    std::vector<int> hookFrames;
    // A hook belongs to the class in the library, while the frame script added further down
    // belongs to this one clip.
    lib->addFrameHook("Three", 2, [&](EditorClip& c) { hookFrames.push_back(c.currentFrame()); });
    Juggler clock;
    lib->setJuggler(&clock);
    auto clip = lib->create("Three");
    std::vector<int> scriptFrames;
    clip->addFrameScript(3, [&](EditorClip& c) { scriptFrames.push_back(c.currentFrame()); });
    EXPECT_TRUE(clock.contains(clip.get()));
    for (int i = 0; i < 6; ++i) clock.advanceTime(1.0 / 30); // frames 2 3 1 2 3 1
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_EQ(hookFrames, (std::vector<int>{2, 2}));
    EXPECT_EQ(scriptFrames, (std::vector<int>{3, 3}));
    clip->gotoAndStop(2); // a goto runs the hook as well
    EXPECT_EQ(hookFrames.size(), 3u);
    clip->gotoAndStop(2); // staying on the frame does not
    EXPECT_EQ(hookFrames.size(), 3u);

    // The nested clip (10 fps) moves on with its parent: 0.1 s per frame.
    clip->gotoAndStop(3);
    // Looked up only now because "d" exists only on frame 3; the goto has just made it, standing
    // on its own frame 1.
    auto nested = clip->getClipByName("d");
    ASSERT_TRUE(nested);
    EXPECT_EQ(nested->getChildByName("on") != nullptr, true);
    for (int i = 0; i < 3; ++i) clock.advanceTime(1.0 / 30);
    EXPECT_EQ(nested->currentFrame(), 2);
    EXPECT_NE(nested->getChildByName("off"), nullptr);
    EXPECT_EQ(clip->currentFrame(), 3); // the parent stays stopped

    // A hook may stop the clip where it acts.
    auto stopper = lib->create("Three");
    lib->addFrameHook("Three", 3, [](EditorClip& c) { c.stop(); });
    for (int i = 0; i < 5; ++i) clock.advanceTime(1.0 / 30);
    EXPECT_EQ(stopper->currentFrame(), 3);
}

// A clip standing still is passed by on the clock; each way of setting it (or a nested clip of
// a still parent) going again must have it move from the next advance on, on the usual frame.
TEST(EditorClip, StillClipsOnTheClockMoveAgainHoweverTheyAreStarted) {
    // One row of the table. The loop runs still, lets the clock pass five times to see that
    // nothing moves, then runs the start that still returned and counts advances until the
    // expected frame.
    struct Case {
        const char* name;
        // Stops the clip (the parent of the nested clip "d" where there is one) and answers the
        // start to make once the clock has passed it by.
        std::function<std::function<void()>(EditorClip&)> still;
        // One step is a whole frame for the 30 fps parent; the nested clip at 10 fps needs three.
        int steps;                             // 1/30 s advances after the start
        std::function<int(EditorClip&)> frame; // the frame that moved
        int expected;
    };
    auto nested = [](EditorClip& c) { return c.getClipByName("d"); };
    // Gives 0 while the current frame holds no "d". In the last row the value is therefore 0 on
    // frame 1, 1 just after the goto to frame 3, and 2 three steps later.
    auto nestedFrame = [nested](EditorClip& c) {
        auto d = nested(c);
        return d ? d->currentFrame() : 0;
    };
    const Case cases[] = {
        {"play", [](EditorClip& c) { c.gotoAndStop(1); return std::function<void()>([&c] { c.play(); }); }, 1,
         [](EditorClip& c) { return c.currentFrame(); }, 2},
        {"gotoAndPlay", [](EditorClip& c) { c.gotoAndStop(2); return std::function<void()>([&c] { c.gotoAndPlay(1); }); },
         1, [](EditorClip& c) { return c.currentFrame(); }, 2},
        {"nested play",
         [nested](EditorClip& c) {
             c.gotoAndStop(3);
             auto d = nested(c);
             d->stop();
             return std::function<void()>([d] { d->play(); });
         },
         3, nestedFrame, 2},
        {"nested gotoAndPlay",
         [nested](EditorClip& c) {
             c.gotoAndStop(3);
             auto d = nested(c);
             // The nested clip rests on frame 2, which is also the expected result, so only the
             // check made before the last step shows that it went back through frame 1.
             d->gotoAndStop(2);
             return std::function<void()>([d] { d->gotoAndPlay(1); });
         },
         3, nestedFrame, 2},
        {"goto a frame with a playing nested clip",
         [](EditorClip& c) { c.gotoAndStop(1); return std::function<void()>([&c] { c.gotoAndStop(3); }); }, 3,
         nestedFrame, 2},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        auto lib = library();
        Juggler clock;
        lib->setJuggler(&clock);
        auto clip = lib->create("Three");
        const auto start = k.still(*clip);
        // Read after still has run, since stopping may itself change the frame.
        const int before = k.frame(*clip);
        for (int i = 0; i < 5; ++i) clock.advanceTime(1.0 / 30);
        EXPECT_EQ(k.frame(*clip), before);
        start();
        // Runs all but the last step. For a nested clip that is 2/30 s, about 0.067 s, which is
        // short of its 0.1 s frame.
        for (int i = 0; i < k.steps - 1; ++i) clock.advanceTime(1.0 / 30);
        // With a single step no time has passed since the start, so there is no earlier advance to
        // check.
        if (k.steps > 1) {
            EXPECT_NE(k.frame(*clip), k.expected); // not before its time
        }
        clock.advanceTime(1.0 / 30);
        EXPECT_EQ(k.frame(*clip), k.expected);
    }
}

TEST(EditorClip, StopActionsAndNonLoopingClassesHalt) {
    auto lib = library();
    auto once = lib->create("Once");
    auto stopper = lib->create("Stopper");
    // Ten steps are more than either clip needs: "Once" arrives on frame 3 at the second step and
    // "Stopper" on frame 2 at the first, and both must then hold.
    for (int i = 0; i < 10; ++i) {
        once->advanceTime(1.0 / 30);
        stopper->advanceTime(1.0 / 30);
    }
    EXPECT_EQ(once->currentFrame(), 3);
    EXPECT_EQ(once->currentLabel(), "end");
    EXPECT_FALSE(once->isPlaying());
    EXPECT_EQ(stopper->currentFrame(), 2);
    EXPECT_FALSE(stopper->isPlaying());
    // Playing on from a stop frame must leave it; the stop action acts on arrival and does not
    // catch the clip again.
    stopper->play();
    stopper->advanceTime(1.0 / 30);
    EXPECT_EQ(stopper->currentFrame(), 3);
    // A long step runs through several frames at once.
    once->gotoAndPlay(1);
    // At 30 fps 0.5 s is 15 frames, yet a class that does not loop ends on its last frame instead
    // of wrapping.
    once->advanceTime(0.5);
    EXPECT_EQ(once->currentFrame(), 3);
}

TEST(ClipLibrary, KnowsItsClassesAndRefusesBadAdditions) {
    auto lib = library();
    EXPECT_TRUE(lib->hasClass("Three"));
    EXPECT_FALSE(lib->hasClass("Four"));
    {
        Log::Capture log;
        EXPECT_EQ(lib->create("Four"), nullptr);
        EXPECT_TRUE(log.contains("no clip class named \"Four\""));
    }
    try {
        lib->addDocument(ClipDocument::parse("<clips>\n<class name=\"New\"><frame/></class>\n<class name=\"Blink\"><frame/></class></clips>", "more.xml"));
        FAIL() << "duplicate accepted";
    } catch (const ClipDocumentError& e) {
        EXPECT_EQ(e.line(), 3);
        EXPECT_NE(std::string(e.what()).find("already defined in test.xml"), std::string::npos) << e.what();
    }
    EXPECT_FALSE(lib->hasClass("New")); // nothing of a refused document is added
    // A class that holds itself would nest without end. Parsing happens inside the macro, so the
    // refusal counts whether it comes from parse or from addDocument.
    EXPECT_THROW(lib->addDocument(ClipDocument::parse(
                     "<clips><class name=\"Loop\"><frame><clip class=\"Loop\"/></frame></class></clips>", "loop.xml")),
                 ClipDocumentError);
    EXPECT_FALSE(lib->hasClass("Loop"));

    // A missing texture leaves a named placeholder and a log line.
    auto lib2 = ClipLibrary::make();
    // No texture resolver is set on this library, so "Red" cannot be found.
    lib2->addDocument(ClipDocument::parse(DOC, "test.xml"));
    Log::Capture log;
    auto clip = lib2->create("Three");
    EXPECT_NE(clip->getChildByName("a"), nullptr);
    EXPECT_TRUE(log.contains("no texture \"Red\""));
}

TEST(ClipLibrary, ClipsOutliveTheirLibrary) {
    std::shared_ptr<EditorClip> clip;
    {
        auto lib = library();
        clip = lib->create("Three");
    }
    // Frame 3 needs children that were not made at creation, among them a "Blink" clip, so the
    // clip must still reach the class definitions after the test has let go of the library.
    clip->gotoAndStop(3);
    EXPECT_NE(clip->getClipByName("d"), nullptr);
}

TEST(ClipLibrary, TextChildrenAreTextFieldsByDefault) {
    auto lib = ClipLibrary::make();
    lib->addDocument(ClipDocument::parse(R"(<clips><class name="Label"><frame>
      <text name="TXT" font="BrumvaleDisplay" size="18" color="#F1D9A4" align="right" valign="bottom" wrap="true" width="300" height="26">LOADING...</text>
    </frame></class></clips>)",
                                         "label.xml"));
    // No text factory was set, so this takes the default path; the cast gives null for any other
    // kind of child.
    auto clip = lib->create("Label");
    auto txt = std::dynamic_pointer_cast<TextField>(clip->getChildByName("TXT"));
    ASSERT_TRUE(txt);
    EXPECT_EQ(txt->text(), "LOADING...");
    EXPECT_EQ(txt->fontName(), "BrumvaleDisplay");
    EXPECT_EQ(txt->fontSize(), 18);
    EXPECT_EQ(txt->color(), 0xF1D9A4u);
    EXPECT_EQ(txt->hAlign(), HAlign::Right);
    EXPECT_EQ(txt->vAlign(), VAlign::Bottom);
    EXPECT_TRUE(txt->wordWrap());
    EXPECT_EQ(txt->fieldWidth(), 300);
    EXPECT_EQ(txt->fieldHeight(), 26);
}

TEST(EditorClip, ChildTakenOutByCodeStaysWhereCodePutIt) {
    auto lib = library();
    auto clip = lib->create("Three");
    auto a = clip->getChildByName("a");
    auto elsewhere = Sprite::make();
    // Adding "a" to another parent takes it out of the clip without the timeline having asked for
    // it.
    elsewhere->addChild(a);
    clip->gotoAndStop(2); // frame 2 holds "a" as well
    EXPECT_EQ(a->parent(), elsewhere.get());
    // The clip fills the gap with a new child of the same name, in the usual order, and does not
    // pull the old one back.
    auto fresh = clip->getChildByName("a");
    ASSERT_TRUE(fresh);
    EXPECT_NE(fresh, a);
    EXPECT_EQ(childNames(*clip), (std::vector<std::string>{"a", "b"}));
}

TEST(ClipLibrary, SharedLibraryPutsItsClipsOnTheMainClock) {
    // The shared library and the main clock are reached through static calls and outlive a single
    // test, so both are reset before and after; otherwise classes added here could clash with
    // another test's document.
    ClipLibrary::resetShared();
    Juggler::resetMain();
    const auto& lib = ClipLibrary::shared();
    lib->addDocument(ClipDocument::parse(DOC, "test.xml"));
    auto clip = lib->create("Blink");
    EXPECT_TRUE(Juggler::main().contains(clip.get()));
    // One frame of "Blink" at 10 fps.
    Juggler::main().advanceTime(0.1);
    EXPECT_EQ(clip->currentFrame(), 2);
    ClipLibrary::resetShared();
    Juggler::resetMain();
}

TEST(EditorClip, FrameScriptsThatBounceBetweenFramesAreCutShort) {
    auto lib = library();
    auto clip = lib->create("Three");
    int runs = 0;
    // Each script jumps to the other's frame, and a script runs inside the goto that reaches its
    // frame, so without a limit the calls would nest for ever.
    clip->addFrameScript(2, [&](EditorClip& c) { ++runs, c.gotoAndStop(3); });
    clip->addFrameScript(3, [&](EditorClip& c) { ++runs, c.gotoAndStop(2); });
    Log::Capture log;
    clip->gotoAndStop(2);
    EXPECT_LE(runs, EditorClip::MAX_SCRIPT_DEPTH);
    EXPECT_TRUE(log.contains("frame scripts keep changing frames"));
    EXPECT_FALSE(clip->isPlaying());
}

// "complete" at the end of the timeline, in frames of 1/30 s: each row sets a clip up, advances it
// and lists the steps (from 1) at which "complete" arrived.
TEST(EditorClip, SendsCompleteAtTheEndOfItsTimeline) {
    const char* doc = R"(<clips>
      <class name="Once" fps="30" loop="false"><frame duration="2"/><frame/></class>
      <class name="Loop" fps="30"><frame/><frame/></class>
      <class name="EndStop" fps="30"><frame/><frame action="stop"/></class>
      <class name="MidStop" fps="30"><frame/><frame action="stop"/><frame/></class>
      <class name="Still" fps="30"><frame/></class>
    </clips>)";
    // The numbers in completes are step numbers, not frame numbers; setUp may be left empty.
    struct Row {
        const char* what;
        const char* cls;
        std::function<void(EditorClip&)> setUp;
        double step;
        int steps;
        std::vector<int> completes;
    };
    // "Once" goes from frame 1 to 2 to 3 and so completes at step 2. "Loop" has two frames and
    // wraps at every second step. The long step covers 15 frames and about seven wraps, yet sends
    // a single event, because "complete" comes at most once per advance here.
    const Row rows[] = {
        {"not looping: on arriving at the last frame, once", "Once", {}, 1.0 / 30, 6, {2}},
        {"looping: each wrap to frame 1", "Loop", {}, 1.0 / 30, 6, {2, 4, 6}},
        {"a stop action on the last frame", "EndStop", {}, 1.0 / 30, 4, {1}},
        {"a stop action before the end", "MidStop", {}, 1.0 / 30, 4, {}},
        {"one frame: no timeline to end", "Still", {}, 1.0 / 30, 4, {}},
        {"played on from the last frame", "Once", [](EditorClip& c) { c.gotoAndPlay(3); }, 1.0 / 30, 3, {1}},
        {"a goto to the last frame", "Once", [](EditorClip& c) { c.gotoAndStop(3); }, 1.0 / 30, 3, {}},
        {"stopped by code", "Loop", [](EditorClip& c) { c.stop(); }, 1.0 / 30, 4, {}},
        {"one long step through several wraps", "Loop", {}, 0.5, 1, {1}},
    };
    auto lib = ClipLibrary::make();
    lib->addDocument(ClipDocument::parse(doc, "complete.xml"));
    for (const Row& row : rows) {
        auto clip = lib->create(row.cls);
        ASSERT_TRUE(clip) << row.cls;
        // Runs before the listener is added, so the list holds only what the advances send.
        if (row.setUp) row.setUp(*clip);
        int step = 0;
        std::vector<int> completes;
        auto sub = clip->addEventListener(DisplayEvents::COMPLETE, [&](Event&) { completes.push_back(step); });
        // Uses the variable declared above the loop, because the listener reads it by reference to
        // note the step in progress.
        for (step = 1; step <= row.steps; ++step) clip->advanceTime(row.step);
        EXPECT_EQ(completes, row.completes) << row.what;
    }

    // The last frame's scripts run first; a listener may drop the clip's last owner.
    auto clip = lib->create("Once");
    std::vector<std::string> order;
    clip->addFrameScript(3, [&](EditorClip&) { order.push_back("script"); });
    // The listener captures the only shared pointer by reference and resets it while the clip's
    // advanceTime is still running, so the clip has to stay alive until that call has finished.
    auto sub = clip->addEventListener(DisplayEvents::COMPLETE, [&](Event&) {
        order.push_back("complete");
        clip.reset();
    });
    // The pointer is tested before each pass: it becomes null at the second step, and a third
    // would dereference it.
    for (int i = 0; i < 3 && clip; ++i) clip->advanceTime(1.0 / 30);
    EXPECT_EQ(order, (std::vector<std::string>{"script", "complete"}));
    EXPECT_FALSE(clip);
}

// A path step may name a nested clip by its class as well as by its instance name.
TEST(EditorClip, PathStepsMatchNestedClipsByClass) {
    auto lib = library();
    auto clip = lib->create("Three");
    clip->gotoAndStop(3);
    auto nested = clip->getClipByName("d");
    ASSERT_TRUE(nested);
    // The nested clip's instance name is "d", so this step can match only by class.
    EXPECT_EQ(clip->getDescendant<EditorClip>("Blink"), nested);
    EXPECT_EQ(clip->getDescendant<Image>("d/on"), nested->getChildByName("on"));
    EXPECT_EQ(clip->getDescendant<Image>("Blink/on"), nested->getChildByName("on"));
}
