// The first-use shell help, the sidebar, the tutorial panel and the pre-tutorial picture in a
// level started on a fresh profile, with the packaged pictures, clips and fonts.
#include "StartupRig.hpp"

#include "game/Game.hpp"
#include "game/gamePlay/GpuGamePlay.hpp"
#include "game/gamePlay/events/GamePlayEvent.hpp"
#include "game/gamePlay/mvc/controller/ui/screens/NoAmmoScreenController.hpp"
#include "game/gamePlay/mvc/view/ui/screens/NoAmmoScreenView.hpp"
#include "game/gamePlay/mvc/controller/player/TankController.hpp"
#include "game/gamePlay/mvc/controller/ui/panels/SidebarController.hpp"
#include "game/gamePlay/mvc/controller/ui/panels/TutorialPanelController.hpp"
#include "game/gamePlay/mvc/model/GamePlayModel.hpp"
#include "game/gamePlay/mvc/model/player/PlayerModel.hpp"
#include "game/gamePlay/mvc/model/ui/panels/TutorialPanelModel.hpp"
#include "game/gamePlay/mvc/view/GamePlayView.hpp"
#include "game/gamePlay/mvc/view/ui/GamePlayUIView.hpp"
#include "game/gamePlay/mvc/view/ui/HelpScreenView.hpp"
#include "game/gamePlay/mvc/view/ui/PretutorialView.hpp"
#include "game/gamePlay/mvc/view/ui/panels/SidebarView.hpp"
#include "game/gamePlay/mvc/view/ui/panels/TutorialPanelView.hpp"
#include "game/mvc/services/StorageServiceProvider.hpp"
#include "platform/app/InputEvent.hpp"
#include "platform/clips/EditorClip.hpp"
#include "platform/display/Image.hpp"
#include "platform/text/TextField.hpp"

namespace {

// Boots the whole game through the rig straight into one level and gives short access to the parts
// that the tests touch. The accessors look the objects up on each call, so they can be used only
// while a battle exists.
struct HelpLevel {
    // Static because it runs in the constructor's initializer list, where it builds the options
    // that rig needs.
    static StartupRig::Options options(const std::string& level) {
        StartupRig::Options o;
        o.level = level;
        return o;
    }
    StartupRig rig;
    // Each test passes its own name, which keeps the rigs' names apart.
    explicit HelpLevel(const std::string& name, const std::string& level = "F1M1L1") : rig("help-" + name, options(level)) {
        // Allows up to 900 frames to reach the battle. EXPECT is used because googletest's fatal
        // assertions return from the function and cannot stand in a constructor.
        EXPECT_TRUE(rig.runUntil([] { return game::Game::instance().state() == std::optional<std::string>("GamePlay"); }, 900));
    }
    game::GpuGamePlay& battle() { return *game::Game::instance().gpuGamePlay; }
    game::HelpScreenView& help() { return *battle().gamePlayView->helpScreen; }
    game::GamePlayUIView& hud() { return *battle().gamePlayView->gamePlayUIView; }
    game::TankController& tank() { return *battle().gamePlayModel->playerModel->tankController; }
    // runTo takes an absolute frame number, so the current count is added to get n more frames.
    void frames(int n) { rig.runTo(rig.app->frameCount() + n); }
    // Press and release come in separate frames, and one more frame runs after the release, so the
    // game has handled the whole tap when this returns. A tap therefore costs two frames.
    void tapMiddle() {
        using K = platform::InputEvent::Kind;
        rig.app->handleInput(platform::InputEvent::pointer(K::PointerDown, 640, 360));
        frames(1);
        rig.app->handleInput(platform::InputEvent::pointer(K::PointerUp, 640, 360));
        frames(1);
    }
    // A config that is not there yet reads as false, the same as a picture not yet explained.
    bool flag(const std::string& name) {
        auto config = game::StorageServiceProvider::getConfig();
        return config && (*config)["first_bullet"][name] == true;
    }
};

} // namespace

TEST(ShellsHelp, TheHelpSlidesInTakesTheFirstTouchAfterItArrivesAndIsShownOnce) {
    HelpLevel level("first");
    // showing() gives the index of the picture that is up, and -1 when there is none.
    ASSERT_TRUE(level.rig.runUntil([&] { return level.help().showing() == 0; }, 600));
    // Sliding in: the HUD's panels are off, the joystick too, and a touch does nothing.
    EXPECT_FALSE(level.help().waitingForTouch());
    // The panels are both hidden and closed to touches; alpha alone would leave invisible buttons
    // working.
    EXPECT_EQ(level.hud().disableContainer->alpha(), 0);
    EXPECT_FALSE(level.hud().disableContainer->touchable());
    level.tapMiddle();
    EXPECT_EQ(level.help().showing(), 0) << "a touch during the slide does nothing";
    EXPECT_FALSE(level.tank().canAim());
    // Together with the two frames of the tap this is enough for the slide to end.
    level.frames(15);
    ASSERT_TRUE(level.help().waitingForTouch());
    // Keeps its own reference, so the picture can still be asked for its parent after the help has
    // dropped it.
    auto picture = level.help().help_screens.at("piercing");
    EXPECT_EQ(picture->y(), 0);
    EXPECT_EQ(picture->width(), 1280);
    EXPECT_EQ(picture->height(), 720);
    // Having been shown is not enough to count as explained; the flag is set by the touch that
    // closes the picture.
    EXPECT_FALSE(level.flag("piercing"));
    level.tapMiddle();
    EXPECT_EQ(level.help().showing(), -1);
    EXPECT_FALSE(picture->parent()) << "the picture goes for the rest of the run";
    EXPECT_TRUE(level.flag("piercing")) << "stored at once";
    EXPECT_EQ(level.hud().disableContainer->alpha(), 1);
    EXPECT_TRUE(level.hud().disableContainer->touchable());
    // Compares positions in the log: the closing line must come after the showing line.
    EXPECT_EQ(level.rig.lineIndex("HelpScreenView: closed piercing") > level.rig.lineIndex("HelpScreenView: showing piercing"), true);
    // Every kind of this level explained: a restart gives the joystick at once, without a picture.
    ASSERT_TRUE(level.rig.runUntil([&] { return level.tank().canAim(); }, 120));
    level.battle().gamePlayModel->restartGamePlay();
    // If the help came up again, the joystick would stay blocked until a touch, and as no touch is
    // sent the wait would run out.
    ASSERT_TRUE(level.rig.runUntil([&] { return level.tank().canAim(); }, 300));
    EXPECT_EQ(level.help().showing(), -1);
}

TEST(ShellsHelp, SidebarIsPreparedButNotShownAndTheTutorialPiecesWork) {
    HelpLevel level("pieces");
    level.frames(5);
    auto& hud = level.hud();
    // The zoom button: scaled, placed at the right edge, a button, never in the view.
    ASSERT_TRUE(hud.sidebarView->body);
    EXPECT_FALSE(hud.sidebarView->body->parent());
    // The button's right edge keeps a margin of 2 pixels from the screen's edge, so its x follows
    // from its scaled width.
    EXPECT_NEAR(hud.sidebarView->body->x(), 1280 - hud.sidebarView->body->width() - 2, 0.5);
    // The tutorial panel types the level's text part by part and closes past its end.
    hud.tutorialController->enable();
    ASSERT_TRUE(hud.tutorialView->parent());
    EXPECT_TRUE(hud.tutorialController->isOpen());
    auto txt = std::dynamic_pointer_cast<platform::TextField>(hud.tutorialView->body->getChildByName("TXT"));
    ASSERT_TRUE(txt);
    EXPECT_EQ(txt->text(), hud.tutorialModel->textString);
    // 45 frames outlast the one-second fade.
    level.frames(45);
    EXPECT_NEAR(hud.tutorialView->alpha(), 1, 1e-6) << "it fades in after a second";
    int parts = 0;
    // The limit of 50 keeps a panel that does not close from hanging the test.
    while (hud.tutorialController->isOpen() && parts < 50) {
        hud.tutorialModel->next();
        ++parts;
        level.frames(10);
    }
    EXPECT_FALSE(hud.tutorialController->isOpen());
    // The text moves by 56 pixels for each part, after 10 pixels of margin. A field 122 high gives
    // (122 - 10) / 56 = 2, so the third call of next() goes past the end and closes the panel.
    EXPECT_EQ(parts, int((txt->height() - 10) / 56) + 1);
    level.frames(20);
    EXPECT_FALSE(hud.tutorialView->parent()) << "off the HUD after its fade";
    // The pre-tutorial picture: a tap takes it off, and done runs 0.3 s later.
    int done = 0;
    hud.pretutorial->enable([&done] { ++done; });
    ASSERT_TRUE(hud.pretutorial->parent());
    using K = platform::InputEvent::Kind;
    // Press and release arrive with no frame between them, so the picture must cope with both in
    // one go.
    level.rig.app->handleInput(platform::InputEvent::pointer(K::PointerDown, 300, 300));
    level.rig.app->handleInput(platform::InputEvent::pointer(K::PointerUp, 300, 300));
    level.frames(2);
    EXPECT_FALSE(hud.pretutorial->parent());
    // The picture is already off but the callback still waits; calling it at once would fail here.
    EXPECT_EQ(done, 0);
    level.frames(10);
    EXPECT_EQ(done, 1);
}

TEST(ShellsHelp, TheScreenWaysOutRestartTheLevelOrLeaveForTheMap) {
    HelpLevel level("ways");
    auto& hud = level.hud();
    auto& mission = *level.battle().gamePlayModel;
    auto& screen = *hud.noAmmoScreenController;
    int resets = 0, ends = 0;
    // The counters show that each way out sends its event exactly once, as a doubled event would
    // restart or end the level twice.
    auto r = mission.addEventListener(game::GamePlayEvent::GAME_PLAY_RESET, [&](platform::Event&) { ++resets; });
    auto e = mission.addEventListener(game::GamePlayEvent::GAME_PLAY_END, [&](platform::Event&) { ++ends; });
    // Opens the screen by its event, so no shells have to be fired first.
    mission.dispatchEvent(game::GamePlayEvent(game::GamePlayEvent::NO_AMMO_SCREEN));
    level.frames(5);
    ASSERT_TRUE(hud.noAmmoScreenView->visible());
    // On a fresh profile the level has no result yet, so the best score in the line is 0.
    EXPECT_GE(level.rig.lineIndex("NoAmmoScreen open: 1-1, BEST : 0"), 0);
    screen.again();
    level.frames(5);
    EXPECT_EQ(resets, 1);
    EXPECT_FALSE(hud.noAmmoScreenView->visible());
    // Opened a second time on purpose: the restart must leave the screen able to come up again.
    mission.dispatchEvent(game::GamePlayEvent(game::GamePlayEvent::NO_AMMO_SCREEN));
    level.frames(5);
    ASSERT_TRUE(hud.noAmmoScreenView->visible());
    screen.exit();
    level.frames(12);  // the menus run at their own frame rate
    EXPECT_EQ(game::Game::instance().state(), std::optional<std::string>("Menu"));
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(hud.noAmmoScreenView->visible());
}
