/*
 * Drives UIMaker's buttons with touches on a small stage and checks the frame shown, the sounds
 * played and the handler calls. A rig puts one clip on the stage, a maker turns it into a button,
 * and the tests then send moves, presses and releases inside or outside it. Sounds are counted
 * from the mixer's recorded calls after a tick, so counting also moves the sound side forward. The
 * table tests compare running totals, which shows a sound or call that comes too early as well as
 * one that never comes.
 */
#include "game/mvc/utils/UIMaker.hpp"

#include "platform/clips/ClipLibrary.hpp"
#include "platform/display/Stage.hpp"
#include "sound/RegistryRig.hpp"

#include <gtest/gtest.h>

using game::UIMaker;
using platform::Event;

namespace {

// A 100 x 40 button at (100, 100) on a 400 x 300 stage, its frames distinguishable; Btn4 has four.
const char* BUTTON = R"(<clips><class name="Btn" fps="30">
  <frame action="stop"><shape name="face"><rect width="100" height="40" fill="#111111"/></shape></frame>
  <frame action="stop"><shape name="face"><rect width="100" height="40" fill="#222222"/></shape></frame>
  <frame action="stop"><shape name="face"><rect width="100" height="40" fill="#333333"/></shape></frame>
</class><class name="Btn4" fps="30">
  <frame action="stop"><shape name="face"><rect width="100" height="40" fill="#111111"/></shape></frame>
  <frame action="stop"><shape name="face"><rect width="100" height="40" fill="#222222"/></shape></frame>
  <frame action="stop"><shape name="face"><rect width="100" height="40" fill="#333333"/></shape></frame>
  <frame action="stop"><shape name="face"><rect width="100" height="40" fill="#444444"/></shape></frame>
</class></clips>)";

// One button clip on its own stage, with a click counter for handlers to raise. The clip has two
// strong owners here, the member and the stage's layer, which matters to the lifetime test.
struct ButtonRig : RegistryRig {
    std::shared_ptr<platform::ClipLibrary> library = platform::ClipLibrary::make();
    std::shared_ptr<platform::Stage> stage = platform::Stage::make(400, 300);
    std::shared_ptr<platform::EditorClip> clip;
    int clicks = 0;

    // The clip is left on frame 2 on purpose: a three-state maker must move it to frame 1, and a
    // clip already there would pass that check without any work done.
    explicit ButtonRig(const char* cls = "Btn") {
        game::Sounds::getInstance();
        library->addDocument(platform::ClipDocument::parse(BUTTON, "button.xml"));
        clip = library->create(cls);
        clip->setPosition(100, 100);
        clip->gotoAndStop(2);  // the maker starts it on frame 1
        stage->menuLayer()->addChild(clip);
    }

    // Ticks before counting, so that a sound still queued by the last touch can reach the mixer.
    // It counts the plays recorded since the last clearCalls(), not since the last call of this
    // method.
    int plays(const std::string& name) {
        tick();
        return int(playsOf(name).size());
    }
};

// The button covers x 100 to 200 and y 100 to 140, so (150, 120) is its centre. (350, 250) misses
// it but is still on the 400 x 300 stage.
constexpr float IN_X = 150, IN_Y = 120, OUT_X = 350, OUT_Y = 250;

} // namespace

// Each row: the pointer moves, and what the button shows and plays after each step.
TEST(UIMaker, ThreeStateButtonFollowsThePointer) {
    struct Step {
        const char* what;
        std::function<void(platform::Stage&)> act;
        int frame;
        int hovers, clickSounds, handlerCalls;  // totals so far
    };
    // Frame 1 is rest, 2 is hover and 3 is pressed. In the first case the frames run 2, 3, 2, 1,
    // and the click is counted on the release, not on the press. In the last case the release over
    // the button leaves frame 1, because the press did not begin on it.
    const std::vector<std::vector<Step>> cases = {
        {{"over", [](platform::Stage& s) { s.touchMoved(IN_X, IN_Y); }, 2, 1, 0, 0},
         {"down", [](platform::Stage& s) { s.touchBegan(IN_X, IN_Y); }, 3, 1, 0, 0},
         {"up over it", [](platform::Stage& s) { s.touchEnded(IN_X, IN_Y); }, 2, 1, 1, 1},
         {"out", [](platform::Stage& s) { s.touchMoved(OUT_X, OUT_Y); }, 1, 1, 1, 1}},
        // A finger pressed on it (arriving with the button down: no hover sound), dragged off and
        // released outside: no click and no sound.
        {{"down", [](platform::Stage& s) { s.touchBegan(IN_X, IN_Y); }, 3, 0, 0, 0},
         {"drag off", [](platform::Stage& s) { s.touchMoved(OUT_X, OUT_Y); }, 1, 0, 0, 0},
         {"up outside", [](platform::Stage& s) { s.touchEnded(OUT_X, OUT_Y); }, 1, 0, 0, 0}},
        // Moving over with a button already held (pressed elsewhere): frame 1 and no hover sound.
        {{"down outside", [](platform::Stage& s) { s.touchBegan(OUT_X, OUT_Y); }, 1, 0, 0, 0},
         {"held over", [](platform::Stage& s) { s.touchMoved(IN_X, IN_Y); }, 1, 0, 0, 0},
         {"up over it", [](platform::Stage& s) { s.touchEnded(IN_X, IN_Y); }, 1, 0, 0, 0}},
    };
    for (std::size_t c = 0; c < cases.size(); ++c) {
        // A new rig for each case starts the clip, the pointer and the click counter afresh, so no
        // held press carries over.
        ButtonRig rig;
        UIMaker::makeThreeStateButtonOfMC(rig.clip, [&rig](Event&) { ++rig.clicks; });
        EXPECT_EQ(rig.clip->currentFrame(), 1);
        int hovers = 0, clickSounds = 0;
        for (const Step& step : cases[c]) {
            step.act(*rig.stage);
            hovers += rig.plays(game::Sounds::SFX_HOVER);
            clickSounds += rig.plays(game::Sounds::MENU_CLICK);
            // Clearing after both counts keeps a sound from being added again at the next step;
            // the running totals live in the two local variables instead.
            rig.mixer->clearCalls();
            EXPECT_EQ(rig.clip->currentFrame(), step.frame) << "case " << c << ": " << step.what;
            EXPECT_EQ(hovers, step.hovers) << "case " << c << ": " << step.what;
            EXPECT_EQ(clickSounds, step.clickSounds) << "case " << c << ": " << step.what;
            EXPECT_EQ(rig.clicks, step.handlerCalls) << "case " << c << ": " << step.what;
        }
    }
}

// The click sound starts before the handler runs, and a button without a handler still sounds.
TEST(UIMaker, ClickSoundComesFirstAndNeedsNoHandler) {
    {
        ButtonRig rig;
        bool soundQueuedBeforeHandler = false;
        // The flag is read inside the handler, before any tick. If the sound were requested only
        // after the handler returned, it would stay false.
        UIMaker::makeThreeStateButtonOfMC(rig.clip, [&](Event&) {
            soundQueuedBeforeHandler = sound::sound().item(game::Sounds::MENU_CLICK)->pending();
        });
        rig.stage->touchBegan(IN_X, IN_Y);
        rig.stage->touchEnded(IN_X, IN_Y);
        EXPECT_TRUE(soundQueuedBeforeHandler);
    }
    {
        ButtonRig rig;
        UIMaker::makeThreeStateButtonOfMC(rig.clip);
        rig.stage->touchBegan(IN_X, IN_Y);
        rig.stage->touchEnded(IN_X, IN_Y);
        EXPECT_EQ(rig.plays(game::Sounds::MENU_CLICK), 1);
    }
}

// Options and the other makers: without sounds, twice made, disabled.
TEST(UIMaker, OptionsRepeatsAndDisabledElements) {
    struct Row {
        const char* what;
        std::function<void(ButtonRig&)> make;
        int hovers, clickSounds, denied, handlerCalls;
    };
    // With both trailing flags set, the sounds stop but the handler still runs. Making a button
    // twice must not stack the behaviour: one tap gives one hover, one click sound and one call,
    // where stacking would give two of each. Both makes use the same counter, so this row does not
    // tell which handler was kept.
    const Row rows[] = {
        {"without sounds", [](ButtonRig& r) {
             UIMaker::makeThreeStateButtonOfMC(r.clip, [&r](Event&) { ++r.clicks; }, true, true); }, 0, 0, 0, 1},
        {"made twice", [](ButtonRig& r) {
             UIMaker::makeThreeStateButtonOfMC(r.clip, [&r](Event&) { ++r.clicks; });
             UIMaker::makeThreeStateButtonOfMC(r.clip, [&r](Event&) { ++r.clicks; }); }, 1, 1, 0, 1},
        {"disabled", [](ButtonRig& r) { UIMaker::makeDisabledUIElement(r.clip); }, 0, 0, 1, 0},
        {"simple", [](ButtonRig& r) { UIMaker::makeSimpleButton(r.clip); }, 0, 1, 0, 0},
    };
    // Every row gets the same move, press and release. Nothing is cleared in between, so the
    // counts cover the whole gesture.
    for (const Row& row : rows) {
        ButtonRig rig;
        row.make(rig);
        rig.stage->touchMoved(IN_X, IN_Y);
        rig.stage->touchBegan(IN_X, IN_Y);
        rig.stage->touchEnded(IN_X, IN_Y);
        EXPECT_EQ(rig.plays(game::Sounds::SFX_HOVER), row.hovers) << row.what;
        EXPECT_EQ(rig.plays(game::Sounds::MENU_CLICK), row.clickSounds) << row.what;
        EXPECT_EQ(rig.plays(game::Sounds::SFX_UI_DENIED), row.denied) << row.what;
        EXPECT_EQ(rig.clicks, row.handlerCalls) << row.what;
    }
}

// Four-state buttons and the enabled switch of both clip buttons: the pointer moves (or the switch
// turns), and what the button shows and plays after each step.
TEST(UIMaker, FourStateButtonsAndTheEnabledSwitch) {
    // A step takes the whole rig rather than the stage, because the enabled switch acts on the
    // clip.
    struct Step {
        const char* what;
        std::function<void(ButtonRig&)> act;
        int frame;
        int hovers, clickSounds, handlerCalls;  // totals so far
    };
    auto over = [](ButtonRig& r) { r.stage->touchMoved(IN_X, IN_Y); };
    auto out = [](ButtonRig& r) { r.stage->touchMoved(OUT_X, OUT_Y); };
    auto down = [](ButtonRig& r) { r.stage->touchBegan(IN_X, IN_Y); };
    auto up = [](ButtonRig& r) { r.stage->touchEnded(IN_X, IN_Y); };
    // Returns a step with the wanted state copied into it, so it stays valid after this call ends.
    auto enable = [](bool on) { return [on](ButtonRig& r) { UIMaker::setEnabled(r.clip, on); }; };
    struct Case {
        const char* what;
        bool fourStates;
        std::vector<Step> steps;
        bool endsEnabled;
    };
    // Four-state clips use frame 1 for dimmed, 2 for rest, 3 for hover and 4 for pressed;
    // three-state clips show frame 1 both at rest and disabled. Disabling during a press drops
    // that press, so the later release does not click. In the last case, enabling under a resting
    // pointer shows frame 1, not hover; the next press goes to 3 without a hover sound, and its
    // release to 2 with the click.
    const std::vector<Case> cases = {
        {"four states", true,
         {{"over", over, 3, 1, 0, 0}, {"down", down, 4, 1, 0, 0}, {"up over it", up, 3, 1, 1, 1},
          {"out", out, 2, 1, 1, 1}},
         true},
        {"four states, dimmed and back", true,
         {{"disable", enable(false), 1, 0, 0, 0}, {"over", over, 1, 0, 0, 0}, {"down", down, 1, 0, 0, 0},
          {"up over it", up, 1, 0, 0, 0}, {"out", out, 1, 0, 0, 0}, {"enable", enable(true), 2, 0, 0, 0},
          {"over", over, 3, 1, 0, 0}, {"down", down, 4, 1, 0, 0}, {"up over it", up, 3, 1, 1, 1}},
         true},
        {"four states, dimmed while pressed", true,
         {{"down", down, 4, 0, 0, 0}, {"disable", enable(false), 1, 0, 0, 0}, {"up over it", up, 1, 0, 0, 0}},
         false},
        {"three states, disabled", false,
         {{"over", over, 2, 1, 0, 0}, {"disable", enable(false), 1, 1, 0, 0}, {"down", down, 1, 1, 0, 0},
          {"up over it", up, 1, 1, 0, 0}, {"enable", enable(true), 1, 1, 0, 0}, {"down", down, 3, 1, 0, 0},
          {"up over it", up, 2, 1, 1, 1}},
         true},
    };
    for (const Case& c : cases) {
        // The class must match the maker: pressed is frame 4 for a four-state button, and "Btn"
        // has only three frames.
        ButtonRig rig(c.fourStates ? "Btn4" : "Btn");
        auto handler = [&rig](Event&) { ++rig.clicks; };
        if (c.fourStates) UIMaker::makeFourStateButtonOfMC(rig.clip, handler);
        else UIMaker::makeThreeStateButtonOfMC(rig.clip, handler);
        EXPECT_EQ(rig.clip->currentFrame(), c.fourStates ? 2 : 1) << c.what;
        int hovers = 0, clickSounds = 0;
        for (const Step& step : c.steps) {
            step.act(rig);
            hovers += rig.plays(game::Sounds::SFX_HOVER);
            clickSounds += rig.plays(game::Sounds::MENU_CLICK);
            rig.mixer->clearCalls();
            EXPECT_EQ(rig.clip->currentFrame(), step.frame) << c.what << ": " << step.what;
            EXPECT_EQ(hovers, step.hovers) << c.what << ": " << step.what;
            EXPECT_EQ(clickSounds, step.clickSounds) << c.what << ": " << step.what;
            EXPECT_EQ(rig.clicks, step.handlerCalls) << c.what << ": " << step.what;
        }
        EXPECT_EQ(UIMaker::isEnabled(rig.clip.get()), c.endsEnabled) << c.what;
    }

    // Switched off, the simple button and the locked element are silent too.
    for (bool simple : {true, false}) {
        ButtonRig rig;
        if (simple) UIMaker::makeSimpleButton(rig.clip);
        else UIMaker::makeDisabledUIElement(rig.clip);
        UIMaker::setEnabled(rig.clip, false);
        // The comma operator runs these from left to right, so the press always follows the move.
        over(rig), down(rig), up(rig);
        // Counts can't be negative, so a sum of 0 means that neither sound played. The scale check
        // below shows that the press left the size alone as well.
        EXPECT_EQ(rig.plays(game::Sounds::MENU_CLICK) + rig.plays(game::Sounds::SFX_UI_DENIED), 0) << simple;
        EXPECT_FLOAT_EQ(rig.clip->scaleX(), 1) << simple;
    }
}

// The behaviour is kept by the object: it neither keeps the object alive nor outlives it, dispose()
// ends it, and an object never made a button is left alone by the switch.
TEST(UIMaker, ButtonBehaviourLivesWithItsObject) {
    ButtonRig rig;
    UIMaker::makeThreeStateButtonOfMC(rig.clip, [&rig](Event&) { ++rig.clicks; });
    EXPECT_TRUE(UIMaker::isButton(rig.clip.get()));
    // A weak pointer watches the clip without owning it. Once the clip has left the stage and the
    // member is reset, it expires only if the button behaviour holds no strong reference of its
    // own.
    std::weak_ptr<platform::EditorClip> weak = rig.clip;
    rig.clip->removeFromParent();
    rig.clip.reset();
    EXPECT_TRUE(weak.expired());

    // An object that was never made a button counts as enabled, and switching it off changes
    // neither that nor its frame.
    auto other = rig.library->create("Btn");
    EXPECT_FALSE(UIMaker::isButton(other.get()));
    UIMaker::setEnabled(other, false);
    EXPECT_TRUE(UIMaker::isEnabled(other.get()));
    EXPECT_EQ(other->currentFrame(), 1);

    UIMaker::makeFourStateButtonOfMC(other);
    other->setPosition(100, 100);
    rig.stage->menuLayer()->addChild(other);
    // The clip is on the stage and under the touch point first, so a behaviour that was still
    // alive would answer the press below with frame 4 and the release with a click. Instead it
    // stays on frame 2, where the maker put it, and no sound is played.
    other->dispose();
    EXPECT_FALSE(UIMaker::isButton(other.get()));
    rig.stage->touchBegan(IN_X, IN_Y);
    rig.stage->touchEnded(IN_X, IN_Y);
    EXPECT_EQ(other->currentFrame(), 2);
    EXPECT_EQ(rig.plays(game::Sounds::MENU_CLICK), 0);
}
