/*
 * Boots the game to its start menu in an OverlayRig, opens one screen over it through the overlay
 * or popup system, and checks positions, sounds and the machine's state as frames pass. The rig
 * counts time in frames at 60 a second, so each wait is a whole number of frames placed before or
 * after the end of a slide. Each test keeps its own shared pointer to the screen, so its outro can
 * still be read once the screen has closed. Sounds are cleared before a step whose sounds matter,
 * because plays() gathers everything since the last clear.
 */
#include "game/mvc/ui/screens/overlay/OverlayRig.hpp"

#include "game/mvc/ui/screens/manager/systems/PopupSystem.hpp"
#include "game/mvc/ui/screens/overlay/credits/CreditsOverlay.hpp"
#include "game/mvc/ui/screens/overlay/endscreen/EndscreenOverlay.hpp"
#include "game/mvc/ui/screens/overlay/help/HelpOverlay.hpp"
#include "game/mvc/ui/screens/overlay/mechanic/MechanicOverlay.hpp"
#include "platform/clips/EditorClip.hpp"
#include "platform/display/Sprite.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using game::ScreensManager;

// Matches the whole sound name and tells only that it was played, not how often or in what order.
bool contains(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

// The help drops in from y -700 in 0.5 s (tweening only while it drops), closes silently by its
// control and leaves the display at the end of its rise.
TEST(InformationOverlays, HelpDropsInAndClosesSilently) {
    OverlayRig rig("help-overlay");
    rig.overlays().help();
    auto help = std::dynamic_pointer_cast<game::HelpOverlay>(rig.overlays().helpOverlay);
    ASSERT_TRUE(help);
    EXPECT_EQ(rig.machineState(), "Help");
    // Read before a frame has run, so this is the untouched start of the drop.
    EXPECT_FLOAT_EQ(help->y(), -700);
    rig.seconds(0.25);
    EXPECT_TRUE(help->isTweening());
    EXPECT_LT(help->y(), 0);
    // 15 frames and 15 more make the 30 of the half second, which lands exactly on y 0; the
    // tweening flag is read only 6 frames later.
    rig.seconds(0.25);
    EXPECT_FLOAT_EQ(help->y(), 0);
    rig.seconds(0.1);
    EXPECT_FALSE(help->isTweening());
    ASSERT_TRUE(help->endscreenView);
    // Half of the 760 x 590 design stage, so the view sits at its centre.
    EXPECT_FLOAT_EQ(help->endscreenView->x(), 380);
    EXPECT_FLOAT_EQ(help->endscreenView->y(), 295);
    rig.shoot("overlay_help.png");

    auto close = help->endscreenView->getClipByName("btnClose");
    ASSERT_TRUE(close);
    rig.clearPlays();
    rig.tapOn(*close);
    EXPECT_TRUE(rig.plays().empty()) << "no hover or click sound";
    EXPECT_EQ(close->currentFrame(), 1);
    EXPECT_EQ(rig.machineState(), "Post");
    // The system has let go of the help by now; the local pointer keeps it alive for the checks of
    // its rise.
    EXPECT_EQ(rig.overlays().helpOverlay, nullptr);
    rig.seconds(0.25);
    EXPECT_FALSE(help->isTweening()) << "rising is not tweening";
    EXPECT_LT(help->y(), 0);
    // 15 + 18 frames after the tap are more than the 30 of the rise, so the help must be off the
    // display.
    rig.seconds(0.3);
    EXPECT_EQ(help->parent(), nullptr);
}

// The credits fade in, slide down to y 300 while rolling from frame 200 (22 s of roll), vanish at
// a tap, and their container leaves 1 s later.
TEST(InformationOverlays, CreditsRollAndVanishAtATap) {
    OverlayRig rig("credits-overlay");
    rig.overlays().credits();
    auto credits = std::dynamic_pointer_cast<game::CreditsOverlay>(rig.overlays().creditsOverlay);
    ASSERT_TRUE(credits);
    auto clip = credits->creditsMC();
    ASSERT_TRUE(clip);
    // Held weakly so that the test does not itself keep the container alive past its removal.
    std::weak_ptr<platform::Sprite> container = credits->container;
    EXPECT_EQ(credits->container->alpha(), 0);
    EXPECT_FLOAT_EQ(clip->y(), -700);
    EXPECT_FLOAT_EQ(clip->x(), 380) << "its width / 2 + 10";
    EXPECT_GE(clip->currentFrame(), 200);
    // Only the frames from 200 on count, because the roll starts there.
    EXPECT_GE((clip->totalFrames() - 200) / clip->frameRate(), 20.0) << "the roll lasts at least 20 s";
    rig.seconds(0.25);
    EXPECT_FLOAT_EQ(credits->container->alpha(), 1);
    rig.seconds(0.35);
    EXPECT_FLOAT_EQ(clip->y(), 300);
    EXPECT_TRUE(clip->isPlaying());
    rig.seconds(3);
    rig.shoot("overlay_credits.png");

    // Anywhere on the credits (the roll's hidden part reaches far below the screen).
    rig.tapAt(640, 200);
    EXPECT_EQ(rig.machineState(), "Post");
    EXPECT_EQ(clip->parent(), nullptr) << "gone at once, no slide";
    EXPECT_FALSE(clip->isPlaying());
    // Fatal on failure, since the next line reads through the locked pointer.
    ASSERT_TRUE(container.lock());
    EXPECT_NE(container.lock()->parent(), nullptr);
    // The tap's own frame or two and these 54 stay under the 60 of the 1 s delay; the 9 frames
    // further down go past it.
    rig.seconds(0.9);
    EXPECT_NE(container.lock()->parent(), nullptr);
    rig.seconds(0.15);
    // Either end is right: the container destroyed, or still held somewhere but off the display.
    EXPECT_TRUE(!container.lock() || !container.lock()->parent());
}

// The end screen plays its jingle; its share button does nothing; its close button leaves.
TEST(InformationOverlays, EndscreenJingleShareAndClose) {
    OverlayRig rig("endscreen-overlay");
    rig.clearPlays();
    rig.overlays().endscreen();
    rig.frames(1);
    EXPECT_TRUE(contains(rig.plays(), "Msc_Jingle_End_Screen_01"));
    auto end = std::dynamic_pointer_cast<game::EndscreenOverlay>(rig.overlays().endscreenOverlay);
    ASSERT_TRUE(end && end->endscreenView);
    EXPECT_FLOAT_EQ(end->endscreenView->x(), 7);
    EXPECT_FLOAT_EQ(end->endscreenView->y(), 5);
    EXPECT_EQ(end->endscreenView->parent(), end.get());
    // Lets the slide end first: tapOn works out its point once, before the press, and a button
    // still moving could slide away from it.
    rig.seconds(0.6);
    rig.shoot("overlay_endscreen.png");
    auto share = end->endscreenView->getClipByName("btnShare");
    ASSERT_TRUE(share);
    rig.tapOn(*share);
    EXPECT_EQ(rig.machineState(), "Endscreen");
    // Still on frame 1, so the tap has not changed the button's look either.
    EXPECT_EQ(share->currentFrame(), 1);
    rig.tapOn(*end->endscreenView->getClipByName("btnClose"));
    EXPECT_EQ(rig.machineState(), "Post");
    rig.seconds(0.6);
    EXPECT_EQ(end->parent(), nullptr);
    EXPECT_EQ(end->endscreenView->parent(), nullptr);
}

// The mechanic comes down on his chains (their top above the screen), mumbles when he hangs still
// and stays until tapped.
TEST(InformationOverlays, MechanicHangsUntilTapped) {
    OverlayRig rig("mechanic-popup");
    // The mechanic belongs to the popup system, not to the overlay system the other tests use.
    auto* popup = ScreensManager::instance().popup();
    ASSERT_TRUE(popup);
    rig.clearPlays();
    int saved = 0;
    // The callback counts its runs, so the checks catch one that comes too early as well as one
    // that comes twice.
    popup->mechanicOnSaveTank([&] { ++saved; });
    auto mechanic = std::dynamic_pointer_cast<game::MechanicOverlay>(popup->mechanic);
    ASSERT_TRUE(mechanic && mechanic->mechanicMC);
    EXPECT_FLOAT_EQ(mechanic->mechanicMC->y(), -90);
    EXPECT_LT(mechanic->mechanicMC->getBounds(nullptr).y, 0) << "the chains reach above the top edge";
    EXPECT_TRUE(mechanic->mechanicMC->getChildByName("bubble"));
    rig.frames(1);
    EXPECT_TRUE(contains(rig.plays(), "Sfx_Mechanic_Chains_Down_01"));
    EXPECT_FALSE(contains(rig.plays(), "Sfx_Mechanic_Mumble_01"));
    // The mumble must fall between the first frame, where it is still absent, and the 37th.
    rig.seconds(0.6);
    EXPECT_TRUE(contains(rig.plays(), "Sfx_Mechanic_Mumble_01"));
    rig.seconds(1.5);
    rig.shoot("overlay_mechanic.png");
    // Over two seconds have gone by without a tap, so the popup does not end by itself.
    EXPECT_EQ(saved, 0);
    rig.tapAt(640, 360);
    EXPECT_EQ(saved, 1);
    EXPECT_TRUE(contains(rig.plays(), "Sfx_Mechanic_Chains_Up_01"));
    // The figure is dropped at the tap, while the overlay that held it is checked for removal only
    // after the outro.
    EXPECT_EQ(mechanic->mechanicMC, nullptr);
    rig.seconds(0.6);
    EXPECT_EQ(mechanic->parent(), nullptr);
}

} // namespace
