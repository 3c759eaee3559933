/*
 * Plays timed text scripts of taps and text reads through the running game and checks the outcome
 * in the log, the stored user data and the state machine. A script line waits for its leading
 * count, and a test moves the run just past that count with runTo before looking for the result.
 * Log checks use lineIndex, where a negative result means the line was not written. The steps
 * build on one another, so one missed tap also spoils the checks after it.
 */
#include "game/mvc/ui/screens/overlay/OverlayRig.hpp"

#include "game/mvc/services/StorageServiceProvider.hpp"

#include <gtest/gtest.h>

namespace {

// Writes a picture into the build directory, or does nothing when there is no current renderer, so
// the tests' checks don't depend on drawing.
void shoot(const std::string& file) {
    if (auto* renderer = platform::Renderer::current()) renderer->writePng(std::string(BRUM_BUILD_DIR) + "/" + file);
}

// The profile dialog driven by an input script at 1280 x 720 on a new profile: opened from the
// nickname, read by name, typed into with taps on the keyboard's keys, and saved.
TEST(ProfileScript, ANicknameAndAPlaceAreTypedAndSaved) {
    StartupRig::Options options;
    // Key taps are plain coordinates, so they depend on the keyboard's layout at this screen size
    // and on the keyboard being up. The completion to "Canada" hides it, so the username is tapped
    // again before X.
    options.script = "620 tapname nickname\n"
                     "660 texts ConfigScreen/username\n"
                     "661 texts ConfigScreen/country\n"
                     "662 tapname ConfigScreen/country\n"
                     "700 tap 64 643\n"    // {del}: the completed "World" goes at once
                     "710 tap 454 643\n"   // C
                     "720 tap 132 560\n"   // A
                     "730 tap 835 643\n"   // N
                     "740 texts ConfigScreen/country\n"
                     "780 tapname ConfigScreen/username\n"
                     "820 tap 327 643\n"   // X
                     "830 texts ConfigScreen/username\n"
                     "840 tap 1156 643\n"  // done
                     "900 tapname ConfigScreen/saveBtn\n"
                     "960 texts QuillmarkMenuPost/nickname\n";
    StartupRig rig("profile-script", options);
    rig.runTo(625);
    EXPECT_GE(rig.lineIndex("OverlaySystem displayConfigEnter"), 0);
    rig.runTo(662);
    EXPECT_GE(rig.lineIndex("script texts ConfigScreen/username: text_field=\"Player 1\""), 0);
    EXPECT_GE(rig.lineIndex("script texts ConfigScreen/country: text_field=\"World\""), 0);
    // Stops between {del} at 700 and C at 710, so the picture catches the emptied place.
    rig.runTo(705);
    shoot("profile_script_country_keyboard.png");
    rig.runTo(745);
    EXPECT_GE(rig.lineIndex("script texts ConfigScreen/country: text_field=\"Canada\""), 0);
    shoot("profile_script_canada.png");
    rig.runTo(835);
    EXPECT_GE(rig.lineIndex("script texts ConfigScreen/username: text_field=\"Player 1X\""), 0);
    rig.runTo(905);
    EXPECT_GE(rig.lineIndex("UserConfigOverlay saved nickname=\"Player 1X\" country=\"Canada\""), 0);
    rig.runTo(965);
    EXPECT_GE(rig.lineIndex("script texts QuillmarkMenuPost/nickname: nickname=\"Player 1X\""), 0);
    shoot("profile_script_saved.png");
    // The menu text alone would not prove the save, so the stored values are read too.
    auto user = game::StorageServiceProvider::getUserData();
    ASSERT_TRUE(user);
    EXPECT_EQ((*user)["nickname"], "Player 1X");
    EXPECT_EQ((*user)["country"], "Canada");
    EXPECT_FALSE(rig.app->quitRequested()) << "every scripted name was found";
}

// The help and the credits opened from the top bar by name, read and closed.
TEST(ProfileScript, HelpAndCreditsByName) {
    StartupRig::Options options;
    options.script = "620 tapname btnHelp\n"
                     "660 texts HelpScreen/title\n"
                     "700 tapname HelpScreen/btnClose\n"
                     "760 tapname creditsBtn\n"
                     "800 texts CreditsMC/title\n"
                     "820 tapname CreditsMC/panel\n";
    StartupRig rig("help-credits-script", options);
    rig.runTo(665);
    EXPECT_GE(rig.lineIndex("script texts HelpScreen/title: title=\"HOW TO PLAY\""), 0);
    shoot("script_help.png");
    // Close is tapped at 700; by 705 the machine must be back in "Post", before the credits are
    // opened at 760.
    rig.runTo(705);
    EXPECT_EQ(OverlayRig::machineState(), "Post");
    rig.runTo(805);
    EXPECT_EQ(OverlayRig::machineState(), "Credis");
    EXPECT_GE(rig.lineIndex("script texts CreditsMC/title: title=\"CREDITS\""), 0);
    shoot("script_credits.png");
    rig.runTo(825);
    EXPECT_EQ(OverlayRig::machineState(), "Post");
    EXPECT_FALSE(rig.app->quitRequested()) << "every scripted name was found";
}

} // namespace
