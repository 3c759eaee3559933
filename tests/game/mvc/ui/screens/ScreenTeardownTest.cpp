#include "game/mvc/ui/screens/overlay/OverlayRig.hpp"

#include "platform/app/ScriptTarget.hpp"
#include "platform/core/Juggler.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

// A screen closed by the player while it still slides in: the close tap lands before its intro
// has ended. Whatever the screen had scheduled (its slide, its fades, its delayed calls, its
// checks) must end with it: once it has gone, no call of it waits on the clock, it is no longer
// drawn, nothing holds it, and it opens again as if new. A call that outlived it would run on a
// screen that is gone (the sanitizer build reports it).
namespace {

struct TeardownRig : OverlayRig {
    using OverlayRig::OverlayRig;

    std::shared_ptr<platform::DisplayObject> find(const std::string& path) const {
        const auto steps = platform::ScriptTarget::parsePath(path);
        return steps ? platform::ScriptTarget::find(*app->stage(), *steps) : nullptr;
    }
    // The screen that holds the object PATH names: its ancestor right under the overlays' layer.
    std::weak_ptr<platform::DisplayObject> screenOf(const std::string& path) const {
        auto object = find(path);
        if (!object) return {};
        const platform::DisplayObject* node = object.get();
        while (node->parent() && node->parent()->name() != "overlaysContainer") node = node->parent();
        if (!node->parent()) return {};
        return const_cast<platform::DisplayObject*>(node)->shared_from_this();
    }
    // Delayed and repeating calls waiting on the animation clock. (Tweens end by themselves, and
    // the menu's backdrop keeps some running all the time.)
    static std::size_t scheduled() { return platform::Juggler::main().pendingCallCount(); }
};

struct Screen {
    const char* open;   // the control that opens it
    const char* shows;  // an object of the screen, drawn while it is open
    const char* close;  // the control that closes it
};

} // namespace

TEST(ScreenTeardown, AScreenClosedWhileItSlidesInLeavesNothingBehind) {
    TeardownRig rig("screen-teardown");
    const Screen screens[] = {
        {"btnHelp", "HelpScreen", "HelpScreen/btnClose"},
        {"creditsBtn", "CreditsMC", "CreditsMC/title"},
        {"btnComingSoon", "EndscreensMC", "EndscreensMC/btnClose"},
        {"leaderboardBtn", "LeaderboardView", "btnBack"},
        {"QuillmarkMenuPost/btnGarage", "GarageOverlayMC", "GarageOverlayMC/closeBtn"},
        {"QuillmarkMenuPost/btnMyTank", "TuningOverlayMC", "TuningOverlayMC/btn_close"},
    };
    for (const Screen& s : screens) {
        SCOPED_TRACE(s.open);
        const std::size_t before = TeardownRig::scheduled();
        ASSERT_TRUE(rig.tapName(s.open));
        // Well inside the half second of the slide, where the close control already shows.
        rig.seconds(0.3);
        const auto screen = rig.screenOf(s.shows);
        ASSERT_FALSE(screen.expired()) << s.shows << " is not drawn";
        ASSERT_TRUE(rig.tapName(s.close)) << "nothing visible at " << s.close;
        EXPECT_EQ(rig.machineState(), "Post");
        // The outro's half second, and the two seconds the game's loading indicator stays.
        rig.seconds(2.5);
        EXPECT_FALSE(rig.find(s.shows)) << s.shows << " is still drawn";
        EXPECT_TRUE(screen.expired()) << "something still holds the closed screen";
        EXPECT_LE(TeardownRig::scheduled(), before) << "calls of the closed screen are still scheduled";
        // Opened again and left to come to rest, it is drawn and closes as usual.
        ASSERT_TRUE(rig.tapName(s.open));
        rig.seconds(0.7);
        EXPECT_TRUE(rig.find(s.shows)) << s.shows << " does not open again";
        ASSERT_TRUE(rig.tapName(s.close));
        rig.seconds(1.0);
        EXPECT_EQ(rig.machineState(), "Post");
    }
}
