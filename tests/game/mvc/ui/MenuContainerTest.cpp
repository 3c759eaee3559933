/*
 * Boots the game to its menu and drives it by key events, taps on the stage and direct navigation
 * calls, then reads the outcome from the state machine, the log and the displayed objects. Two
 * states matter and can differ: the menu's state machine and the game's own state, which is why
 * the mission and film tests look at both. MenuRig does the booting and sends the input, while the
 * free helpers reach the menu through the screen manager's singleton and so need a booted rig. A
 * key press clears the log first, so log checks after it see only what that press and later steps
 * wrote. The start screen tests at the end also look at stored user data, and one of them boots a
 * second time from a profile saved by the first.
 */
#include "StartupRig.hpp"

#include "game/gamePlay/GpuGamePlay.hpp"
#include "game/mvc/data/flags/FlagsHolder.hpp"
#include "game/mvc/ui/screens/overlay/leaderboard/LeaderboardTankView.hpp"
#include "platform/display/Image.hpp"
#include "platform/store/LocalStore.hpp"
#include "platform/text/TextField.hpp"
#include "game/gamePlay/mvc/controller/ui/screens/ExitScreenController.hpp"
#include "game/gamePlay/mvc/view/ui/screens/ExitScreenView.hpp"
#include "game/mvc/data/levels/LevelsDataProvider.hpp"
#include "game/mvc/services/StorageServiceProvider.hpp"
#include "game/mvc/ui/screens/major/intro/IntroScreen.hpp"
#include "game/mvc/ui/screens/major/menu/BackgroundInMenu.hpp"
#include "game/mvc/ui/screens/major/menu/Menu.hpp"
#include "game/mvc/ui/screens/major/menu/MenuNavigation.hpp"
#include "game/mvc/ui/screens/major/menu/MenuTop.hpp"
#include "game/mvc/ui/screens/major/menu/StartScreen.hpp"
#include "game/mvc/ui/screens/manager/systems/MenuNavigationSystem.hpp"
#include "game/mvc/ui/screens/manager/systems/OverlaySystem.hpp"
#include "game/mvc/ui/screens/manager/systems/ScreenSystem.hpp"
#include "game/mvc/utils/PauseUtil.hpp"
#include "platform/app/InputEvent.hpp"
#include "platform/app/Keyboard.hpp"
#include "platform/clips/EditorClip.hpp"
#include "platform/display/Stage.hpp"
#include "stateMachine/StateMachine.hpp"

namespace {

using game::ScreensManager;
using platform::InputEvent;

// An unset state becomes the text "null", so a test can compare with a plain string and a failure
// prints something readable.
std::string machineState() {
    const auto& s = ScreensManager::instance().stateMachine().state();
    return s ? *s : "null";
}

// Goes through the manager on each call, with no null check on the way, so it may be used only
// once a rig has booted the menu.
game::Menu& menu() { return *ScreensManager::instance().menuNavigationSystem()->menu(); }
game::MenuNavigationSystem& navigation() { return *ScreensManager::instance().menuNavigationSystem(); }

struct MenuRig : StartupRig {
    // Options reach StartupRig before the boot, which is how a test supplies its own settings or a
    // saved profile; by the time this body runs they have taken effect.
    explicit MenuRig(const std::string& name, const Options& options = {}) : StartupRig(name, options) {
        EXPECT_TRUE(runUntil([&] { return inMenu(); }, 600));
        frames(60);
    }
    void frames(int n) { runTo(app->frameCount() + n); }
    // Waits at most 120 frames for the panel to stand still, then two more. The result of the wait
    // is not reported, so the caller's next state check is what shows whether the move arrived.
    void settle() {
        runUntil([] { return !menu().isCurrentScreenStillTransitioning(); }, app->frameCount() + 120);
        frames(2);
    }
    // Presses and releases a key as the window system would; answers the last "Menu key" line.
    std::string press(std::uint32_t code, const std::string& name) {
        // Without this, the answer could be the line of an earlier key. It also wipes everything
        // logged before the press, so older lines have to be checked first.
        log.clear();
        app->handleInput(InputEvent::key(InputEvent::Kind::KeyDown, code, name));
        app->handleInput(InputEvent::key(InputEvent::Kind::KeyUp, code, name));
        std::string last;
        // The last match wins when a press logs several key lines; with none the answer is an
        // empty string, which no expected line equals.
        for (const auto& line : log.lines())
            if (line.rfind("Menu key ", 0) == 0) last = line;
        return last;
    }
    std::string back() { return press(platform::Keyboard::BACK, "Back"); }
    void setPlayVideo(bool on) {
        // The section is changed through the pointer and then fed back to the provider, so the
        // other settings in it are kept.
        auto config = game::StorageServiceProvider::getConfig();
        (*config)["play_video"] = on;
        game::StorageServiceProvider::feedConfig(config);
    }
    // A tap at the centre of a visible object, through the stage.
    void tap(const std::shared_ptr<platform::DisplayObject>& object) {
        // A fatal assertion leaves only this helper: with a missing button no touch is sent, and
        // the calling test goes on to its own checks.
        ASSERT_TRUE(object);
        // Bounds are asked for in stage coordinates because touches are given in them, whatever
        // the object's parents do to its position. A box at x 700 with width 40 is touched at 720.
        const auto bounds = object->getBounds(app->stage().get());
        const float x = bounds.x + bounds.width / 2, y = bounds.y + bounds.height / 2;
        app->stage()->touchBegan(x, y);
        app->stage()->touchEnded(x, y);
    }
};

// Back and E on the start screen toggle the quit confirmation, which lies on the host stage above
// everything; the app never closes; continue hides it and the sound toggle follows the setting.
TEST(MenuContainer, BackOnTheStartScreenTogglesTheQuitConfirmation) {
    MenuRig rig("menu-quit");
    auto& controller = *menu().exitScreenController();
    auto view = menu().exitScreenView();
    // The view is tested before its body, and both must exist because the buttons are looked up in
    // the body below.
    ASSERT_TRUE(view && view->body);
    EXPECT_EQ(view->parent(), rig.app->stage().get());
    EXPECT_FALSE(view->visible());

    EXPECT_EQ(rig.back(), "Menu key Back in Post: quit confirmation shown");
    EXPECT_TRUE(controller.isDisplayed());
    EXPECT_TRUE(view->visible());
    EXPECT_EQ(view->alpha(), 1.0f);
    EXPECT_EQ(rig.press(platform::Keyboard::E, "E"), "Menu key E in Post: quit confirmation hidden");
    EXPECT_FALSE(view->visible());

    EXPECT_FALSE(rig.app->quitRequested()) << "Back never closes the app";
    EXPECT_FALSE(rig.log.contains("Back pressed and not handled: closing"));
    EXPECT_EQ(machineState(), "Post");

    // Continue hides; the restart button stays hidden; the sound toggle shows the face of the setting.
    rig.back();
    // The press cleared the log, so this line comes from the second opening and not from the
    // first. The tap that follows does not clear it.
    EXPECT_TRUE(rig.log.contains("ExitScreen shown"));
    rig.tap(view->body->getClipByName("continueBtn"));
    EXPECT_TRUE(rig.log.contains("ExitScreen hidden"));
    EXPECT_FALSE(controller.isDisplayed());
    EXPECT_FALSE(view->visible());
    EXPECT_FALSE(view->body->getClipByName("resetBtn")->visible());
    rig.back();
    auto mute = view->body->getClipByName("muteBtn");
    auto soundOn = view->body->getClipByName("btnSoundOn");
    // Exactly one face shows at a time: muteBtn while the sound is on, btnSoundOn while it is
    // muted. Tapping the visible one flips the setting and swaps them.
    EXPECT_TRUE(mute->visible());
    EXPECT_FALSE(soundOn->visible());
    rig.tap(mute);
    EXPECT_TRUE(controller.isMuted());
    EXPECT_FALSE(mute->visible());
    EXPECT_TRUE(soundOn->visible());
    rig.tap(soundOn);
    EXPECT_FALSE(controller.isMuted());
    EXPECT_TRUE(mute->visible());

    // Quit ends the application.
    rig.tap(view->body->getClipByName("exitBtn"));
    // Quitting only sets a request on the application, so the rig is still there to be asked for
    // it and for the exit status.
    EXPECT_TRUE(rig.app->quitRequested());
    EXPECT_EQ(rig.app->exitStatus(), 0);
}

// What the keys do in each kind of state.
TEST(MenuContainer, KeysGoByTheStateOutsideAMission) {
    MenuRig rig("menu-keys");
    rig.setPlayVideo(false);
    // Opening the level map directly passes over the mission selection, so the current mission
    // number is set by hand.
    game::LevelsDataProvider::setCurMissionNum(1);
    navigation().gotoLevelsMap(1, 1);
    rig.settle();
    EXPECT_EQ(machineState(), "Level");
    // Each step goes one level up: Level, Mission, Faction, Post. The settle between steps
    // matters, because a Back during a slide is queued instead of taken at once.
    EXPECT_EQ(rig.back(), "Menu key Back in Level: back step");
    rig.settle();
    EXPECT_EQ(machineState(), "Mission");
    EXPECT_EQ(rig.press(platform::Keyboard::E, "E"), "Menu key E in Mission: back step");
    rig.settle();
    EXPECT_EQ(machineState(), "Faction");
    EXPECT_EQ(rig.back(), "Menu key Back in Faction: back step");
    rig.settle();
    EXPECT_EQ(machineState(), "Post");
    EXPECT_FALSE(menu().exitScreenController()->isDisplayed()) << "a back step shows no quit confirmation";

    // An overlay is a state of the same machine, but not one that the back step leaves: the key
    // logs "nothing" and the garage stays open.
    ScreensManager::instance().overlay()->garage();
    EXPECT_EQ(machineState(), "Garage");
    EXPECT_EQ(rig.back(), "Menu key Back in Garage: nothing");
    EXPECT_EQ(machineState(), "Garage");
    EXPECT_FALSE(rig.app->quitRequested());
}

// A new player's first level runs with the machine left in "Post": Back pauses and resumes it and
// never offers to quit.
TEST(MenuContainer, BackInAMissionStartedFromPostPausesIt) {
    MenuRig rig("menu-mission");
    rig.setPlayVideo(true);
    // Stands for a tap on the play button. With play_video on, this leads to the film and not
    // straight to the level.
    menu()._post->playClickHandler();
    // The film first; its skip starts the level.
    EXPECT_EQ(game::Game::instance().state(), std::optional<std::string>("Menu"));
    auto& intro = *ScreensManager::instance().screen()->_intro;
    // The film is made some frames after the click, and skip has to act on a showing that has
    // begun.
    ASSERT_TRUE(rig.runUntil([&] { return intro.introMovie != nullptr; }, rig.app->frameCount() + 120));
    intro.skip();
    ASSERT_TRUE(rig.runUntil([&] { return game::Game::instance().state() == std::optional<std::string>("GamePlay"); },
                             rig.app->frameCount() + 120));
    // The machine still says "Post" although a mission runs, so the key handling cannot go by the
    // machine alone: the same state gave the quit confirmation on the start screen.
    EXPECT_EQ(machineState(), "Post");
    auto& model = *game::Game::instance().gpuGamePlay->gamePlayModel;
    // The game state turns to "GamePlay" before play itself begins, so the test waits for the
    // model's own flag, for up to 900 frames, before it tries the pause.
    ASSERT_TRUE(rig.runUntil([&] { return model.gameplayStarted; }, rig.app->frameCount() + 900));
    EXPECT_EQ(rig.back(), "Menu key Back in Post: pauseGame");
    EXPECT_TRUE(game::PauseUtil::isPaused());
    EXPECT_EQ(rig.press(platform::Keyboard::E, "E"), "Menu key E in Post: unpauseGame");
    EXPECT_FALSE(game::PauseUtil::isPaused());
    EXPECT_FALSE(menu().exitScreenController()->isDisplayed());
    EXPECT_FALSE(rig.log.contains("quit confirmation shown"));
}

// Back while the intro film runs before the first level (chosen on the level map, so the machine is
// in "GamePlay" with no mission yet) pauses nothing, and the log says so rather than naming a pause.
TEST(MenuContainer, BackDuringTheIntroFilmPausesNothing) {
    MenuRig rig("menu-film");
    rig.setPlayVideo(true);
    game::LevelsDataProvider::setCurMissionNum(1);
    navigation().gotoLevelsMap(1, 1);
    rig.settle();
    // A tap by object name comes as two events. The press names the object by its path, and the
    // release carries only the same tapId, 7, so the two numbers must match.
    platform::InputEvent down;
    down.kind = platform::InputEvent::Kind::TapNameDown;
    down.path = "QuillmarkSingleMap/lvl1";
    down.origin = "test";
    down.tapId = 7;
    rig.app->handleInput(down);
    // One frame passes between press and release, so they do not arrive in the same frame.
    rig.frames(1);
    platform::InputEvent up;
    up.kind = platform::InputEvent::Kind::TapNameUp;
    up.tapId = 7;
    rig.app->handleInput(up);
    auto& intro = *ScreensManager::instance().screen()->_intro;
    ASSERT_TRUE(rig.runUntil([&] { return intro.introMovie != nullptr; }, rig.app->frameCount() + 120));
    // Here the machine has already gone to "GamePlay" while the film is still to play, the reverse
    // of the start from the start screen.
    ASSERT_EQ(machineState(), "GamePlay");
    // Two presses, because Back toggles the pause in a running mission: a wrong toggle would show
    // after the first press and could be undone by the second, so each one is checked.
    for (int press = 0; press < 2; ++press) {
        const std::string line = rig.back();
        EXPECT_EQ(line, "Menu key Back in GamePlay: nothing") << "press " << press;
        EXPECT_FALSE(game::PauseUtil::isPaused());
    }
}

TEST(MenuContainer, BottomBarBackStepsAndTheLevelBackdropFollowsTheTable) {
    MenuRig rig("menu-bars");
    navigation().gotoFactionMap();
    auto bar = menu().navigationBar();
    ASSERT_TRUE(bar && bar->background());
    EXPECT_EQ(bar->parent(), &menu());
    auto back = bar->background()->getClipByName("backBtn");
    EXPECT_EQ(back->x(), 5);
    // The button's lower edge rests at 590 whatever its height: a height of 50 would give y 540.
    EXPECT_EQ(back->y(), 590 - back->height());
    rig.settle();
    rig.tap(back);
    rig.settle();
    EXPECT_EQ(machineState(), "Post");
    // The bar belongs to the map panels; back on the start screen it has left the menu, though the
    // pointer held here still reaches it.
    EXPECT_EQ(bar->parent(), nullptr);

    // An empty backdrop means the table has no entry for that pair, as with mission 7 of faction 1
    // or the whole of faction 4 tried here with mission 1.
    struct Case {
        int faction, mission;
        std::optional<std::string> backdrop;
    };
    for (const Case& c : {Case{1, 1, "bgdday"}, Case{1, 2, "bgtunisia"}, Case{2, 4, "bgkursk"}, Case{3, 6, "bgmoscow"},
                          Case{2, 6, "bgwolfenstein"}, Case{1, 7, std::nullopt}, Case{4, 1, std::nullopt}}) {
        EXPECT_EQ(game::BackgroundInMenu::backdropFor(c.faction, c.mission), c.backdrop) << c.faction << "," << c.mission;
    }
    rig.log.clear();
    // Opens a pair the table lacks. The map still opens, the log names the faction, and the menu
    // has no background instead of keeping an earlier one.
    game::LevelsDataProvider::setCurMissionNum(7);
    navigation().gotoLevelsMap(1, 7);
    EXPECT_TRUE(rig.log.contains("bg error at faction 1"));
    EXPECT_EQ(menu().background(), nullptr);
}

TEST(MenuContainer, JoinUsOpensTheProductPageWithItsQuery) {
    // The base ends in a slash here and has none in the settings below, yet both give a single
    // slash before the path. The plus signs are themselves escaped, so Join+Us appears as
    // Join%2BUs.
    EXPECT_EQ(game::MenuTop::joinUsAddress("https://example.org/"),
              std::optional<std::string>("https://example.org/join-us?utm_source=Game%3ABrumvale&utm_medium=game"
                                         "&utm_content=Join%2BUs&utm_campaign=Game%2BLinks"));
    EXPECT_EQ(game::MenuTop::joinUsAddress(""), std::nullopt);

    StartupRig::Options options;
    options.settingsJson = R"({"productWebSite": "https://example.org"})";
    MenuRig rig("menu-join", options);
    auto top = menu().top();
    ASSERT_TRUE(top && top->background());
    EXPECT_EQ(top->parent(), &menu());
    rig.log.clear();
    rig.tap(top->background()->getClipByName("btnJoinUs"));
    // A headless run opens no browser; the log line is the only trace of the address that would
    // have been opened.
    EXPECT_TRUE(rig.log.contains("openURL (headless, not opened): https://example.org/join-us?utm_source=Game%3ABrumvale"
                                 "&utm_medium=game&utm_content=Join%2BUs&utm_campaign=Game%2BLinks"));
    rig.log.clear();
    rig.tap(top->background()->getClipByName("btnHelp"));
    EXPECT_EQ(machineState(), "Help");
}

TEST(MenuContainer, JoinUsWithoutAWebSiteOpensNothing) {
    StartupRig::Options options;
    // The address is well formed but neither http nor https, so it is treated like no web site at
    // all. The button is still there and takes the tap.
    options.settingsJson = R"({"productWebSite": "ftp://example.org"})";
    MenuRig rig("menu-nojoin", options);
    rig.log.clear();
    rig.tap(menu().top()->background()->getClipByName("btnJoinUs"));
    EXPECT_TRUE(rig.log.contains("Menu join-us: no http or https product web site is set; nothing opened"));
    EXPECT_FALSE(rig.log.contains("openURL"));
}

} // namespace

namespace {

// Gives an empty string when there is no user data, no such key or a value that is not text, so a
// caller can compare without asking for each case first.
std::string userText(const char* key) {
    auto user = game::StorageServiceProvider::getUserData();
    return user && user->contains(key) && (*user)[key].is_string() ? (*user)[key].get<std::string>() : "";
}

// A profile saved by a first start, with the user data changed as `edit` says.
std::filesystem::path savedProfile(const std::string& name, const std::function<void(game::RecordSection&)>& edit) {
    // The process id keeps test processes that run side by side out of each other's folders.
    std::filesystem::path profile = std::filesystem::temp_directory_path() / ("brum-" + name + "-saved-" + std::to_string(getpid()));
    // Leftovers must go first: copy is called below without options and throws when a file of the
    // same name already exists at the target.
    std::filesystem::remove_all(profile);
    MenuRig rig(name + "-first");
    auto user = game::StorageServiceProvider::getUserData();
    // The edit works on the data of a finished first start, so whatever it leaves alone keeps the
    // stored defaults, such as the nickname "Player 1".
    edit(user);
    game::StorageServiceProvider::feedUserData(user);
    game::StorageServiceProvider::saveFile();
    // The order counts: feed the changed data, save it, drain the store, then copy. Copying before
    // the drain could miss a write that is still pending.
    platform::LocalStore::drainAll();
    // The copy lies outside the rig's own folder, so it does not depend on this rig, which ends on
    // return. Without options only the files directly in the folder are taken, not its subfolders.
    // The caller removes the copy.
    std::filesystem::copy(rig.dir / "profile", profile);
    return profile;
}

// The first start on an empty record stores the defaults, turns the intro film on and shows the
// version; every arrival writes the record and rebuilds the tank picture.
TEST(StartScreen, FirstStartStoresTheDefaultsAndTurnsTheFilmOn) {
    MenuRig rig("start-first");
    EXPECT_EQ(userText("nickname"), "Player 1");
    EXPECT_EQ(userText("country"), "World");
    auto config = game::StorageServiceProvider::getConfig();
    ASSERT_TRUE(config && config->contains("play_video"));
    EXPECT_EQ((*config)["play_video"], true);
    // The position of this line serves as a mark: the analytics line must come after it, and since
    // the mark is not negative, that also proves the line exists.
    const int init = rig.lineIndex("StartScreen init");
    EXPECT_GE(init, 0);
    // With no analytics settings nothing is recorded, and the log says so rather than claim it.
    EXPECT_GT(rig.lineIndex("Error - FirebaseAnalytics setUserProperty allow_intro_video = true analytics are not "
                            "running: nothing recorded"), init);
    // A negative index means absent, so the success wording must not appear anywhere in the log.
    EXPECT_LT(rig.lineIndex("OK - FirebaseAnalytics setUserProperty allow_intro_video = true"), 0);
    auto& post = *menu()._post;
    ASSERT_TRUE(post.versionLabel());
    EXPECT_EQ(post.versionLabel()->text(), "0.69.28");
    ASSERT_TRUE(post.flag());
    EXPECT_EQ(post.flag()->texture(), game::FlagsHolder::getFlag(std::string("World")));
    // The flag goes by the bay's width.
    auto bay = post.menuClip()->getChildByName("StartGarage");
    // Ten units stay free between the flag's right edge and the bay's width: a bay 300 wide and a
    // flag 40 wide give x 250.
    EXPECT_FLOAT_EQ(post.flag()->x(), bay->width() - post.flag()->width() - 10);
    EXPECT_FALSE(rig.log.contains("OverlaySystem displayConfigEnter"));

    // Each arrival rebuilds the tank picture; a tank without a head stands 80 units higher.
    ASSERT_TRUE(post.tankView());
    // The old picture is kept so that the new one can be told from it and its holder can be seen
    // to have left the display.
    auto before = post.tankView();
    rig.log.clear();
    navigation().gotoFactionMap();
    rig.settle();
    navigation().gotoPost();
    // No frame runs between gotoPost and these checks, so the refresh has to happen within the
    // call itself.
    EXPECT_TRUE(rig.log.contains("StartScreen refreshUserConfig"));
    EXPECT_NE(post.tankView(), before);
    EXPECT_EQ(before->holder->parent(), nullptr);
}

TEST(StartScreen, PlayerOneAboveLevelTwoSeesTheProfileAtOnce) {
    struct Case {
        // No value means the saved record is left without a playerLevel key, which is a different
        // case from a low level.
        std::optional<int> level;
        bool opens;
    };
    // The cases sit on both sides of the limit: 3 opens the profile, 2 does not, and a record
    // without a level counts as not above it.
    for (const Case& c : {Case{3, true}, Case{2, false}, Case{std::nullopt, false}}) {
        const auto profile = savedProfile("start-profile", [&](game::RecordSection& user) {
            if (c.level) (*user)["playerLevel"] = *c.level;
        });
        StartupRig::Options options;
        // The second boot starts from the saved files, so the check below is about a returning
        // player and not a first start.
        options.profileFrom = profile;
        MenuRig rig("start-profile-again", options);
        EXPECT_EQ(rig.log.contains("OverlaySystem displayConfigEnter"), c.opens) << (c.level ? *c.level : -1);
        std::filesystem::remove_all(profile);
    }
}

} // namespace
