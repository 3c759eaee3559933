/*
 * Plays levels through the Mission rig and checks what follows a win or a pause: the count-up,
 * medals, stored record, level announcements, restarts, the last level's exit and the adverts
 * between levels. Each test builds a Mission, advances it frame by frame and reads the results
 * from the log, the controllers and the stored data. One test wins with a scripted shot; many
 * others call the model's victoryScreen() directly, after waitForTurn has seen the mission begin.
 * Frame counts rest on 30 frames to a second. The advert tests also need their scripted platform
 * in place before the Mission is built, and kept until it is gone.
 */
#include "MissionRig.hpp"

#include "game/gamePlay/GpuGamePlay.hpp"
#include "game/gamePlay/events/GamePlayEvent.hpp"
#include "game/gamePlay/mvc/controller/player/TankController.hpp"
#include "game/gamePlay/mvc/controller/ui/screens/NewXPLevelPanelController.hpp"
#include "game/gamePlay/mvc/controller/ui/screens/PauseScreenController.hpp"
#include "game/gamePlay/mvc/controller/ui/screens/VictoryScreenController.hpp"
#include "game/gamePlay/mvc/model/GamePlayModel.hpp"
#include "game/gamePlay/mvc/model/player/PlayerModel.hpp"
#include "game/gamePlay/mvc/model/ui/panels/AmmoPanelModel.hpp"
#include "game/gamePlay/mvc/model/ui/panels/ScoreModel.hpp"
#include "game/gamePlay/mvc/model/ui/panels/ZombiesPanelModel.hpp"
#include "platform/text/TextField.hpp"
#include "game/gamePlay/mvc/view/GamePlayView.hpp"
#include "game/gamePlay/mvc/view/ui/GamePlayUIView.hpp"
#include "game/gamePlay/mvc/view/ui/HelpScreenView.hpp"
#include "game/gamePlay/mvc/view/ui/screens/VictoryScreenView.hpp"
#include "game/mvc/data/levels/LevelsData.hpp"
#include "game/mvc/data/levels/LevelsDataProvider.hpp"
#include "game/mvc/data/stats/StatsProvider.hpp"
#include "game/mvc/utils/PauseUtil.hpp"
#include "platform/app/Keyboard.hpp"
#include "platform/core/RuntimeTimer.hpp"
#include "platform/core/Tweener.hpp"
#include "game/gamePlay/mvc/view/ui/screens/NewXPLevelPanelView.hpp"
#include "game/gamePlay/mvc/view/ui/screens/PauseScreenView.hpp"
#include "game/mvc/services/admob/AdmobService.hpp"
#include "game/mvc/services/ScriptedAdvertPlatform.hpp"
#include "game/mvc/ui/screens/manager/ScreensManager.hpp"
#include "game/mvc/ui/screens/manager/systems/OverlaySystem.hpp"
#include "game/gamePlay/mvc/view/ui/panels/HudClips.hpp"
#include "platform/clips/EditorClip.hpp"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace {

using game::VictoryScreenController;
using mission_rig::Mission;
using mission_rig::profileAt;

// Returns the whole file as one string. A file that cannot be opened gives an empty string and no
// error, so a wrong path shows up later, in the JSON parse or as a script that does nothing.
std::string readText(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

const std::filesystem::path SCRIPTS = std::filesystem::path(BRUM_SOURCE_DIR) / "tests" / "fixtures" / "scripts";

// Ticks of the count-up to reach `score`, and the numbers shown.
std::vector<std::int32_t> countUp(std::int32_t score) {
    // Feeds each result of countStep back in as the next count, as successive ticks would, and
    // keeps every number on the way.
    std::vector<std::int32_t> shown;
    std::int32_t count = 0;
    // The body runs before the test, so a score of 0 still yields one tick showing 0. The cap of
    // 1000 ends the loop if a step ever stops advancing, and the size check then fails instead of
    // the test hanging.
    do {
        count = VictoryScreenController::countStep(count, score);
        shown.push_back(count);
    } while (count < score && shown.size() < 1000);
    return shown;
}

TEST(MissionScreens, CountUpTakesTheFirstStepThatFitsAndNeverPassesTheScore) {
    struct Case {
        std::int32_t score;
        std::size_t ticks;
    };
    // 10506 takes one step of 10000, five of 100 and six of 1, which makes 12 ticks; sizes that do
    // not fit the remainder are skipped. 523 takes five, two and three steps, which makes 10.
    for (const Case& c : {Case{523, 10}, Case{12, 3}, Case{100002, 3}, Case{0, 1}, Case{1, 1}, Case{10506, 12}}) {
        const auto shown = countUp(c.score);
        EXPECT_EQ(shown.size(), c.ticks) << c.score;
        EXPECT_EQ(shown.back(), c.score) << c.score;
    }
    // The exact sequences pin the order of the steps too, largest first, which the tick counts
    // above do not show.
    EXPECT_EQ(countUp(523), (std::vector<std::int32_t>{100, 200, 300, 400, 500, 510, 520, 521, 522, 523}));
    EXPECT_EQ(countUp(12), (std::vector<std::int32_t>{10, 11, 12}));
    EXPECT_EQ(countUp(100002), (std::vector<std::int32_t>{100000, 100001, 100002}));
}

TEST(MissionScreens, MedalThresholdsRoundHalfUpAreStrictAndAStoredMedalIsNeverLowered) {
    struct Case {
        // `stored` is the medal held before the win, `shown` the one this score earns, and
        // `storedAfter` what the record must hold afterwards.
        std::int32_t score, max;
        int stored, shown, storedAfter;
    };
    // For a maximum of 101 the halves matter: 50.5 rounds to 51 and 75.75 to 76, and the score
    // must exceed them, so 51 earns medal 1, 52 earns 2, 76 still 2 and 77 earns 3. The last two
    // cases earn less than the stored medal, and the stored one stays.
    for (const Case& c : {Case{76, 100, 0, 3, 3}, Case{75, 100, 0, 2, 2}, Case{50, 100, 0, 1, 1}, Case{51, 101, 0, 1, 1},
                          Case{52, 101, 0, 2, 2}, Case{77, 101, 0, 3, 3}, Case{76, 101, 0, 2, 2}, Case{60, 100, 3, 2, 3},
                          Case{10, 100, 2, 1, 2}}) {
        SCOPED_TRACE(std::to_string(c.score) + " of " + std::to_string(c.max));
        const int medal = VictoryScreenController::medalFor(c.score, c.max);
        EXPECT_EQ(medal, c.shown);
        EXPECT_EQ(VictoryScreenController::storedMedal(medal, c.stored), c.storedAfter);
    }
}

TEST(MissionScreens, TheScriptedShotWinsF1M1L1AndTheVictoryCountsUpAwardsAndStores) {
    // The shot expected from the script is read from the game's own solution data, so the script
    // and that data have to agree on how this level is won.
    const auto solutions = nlohmann::json::parse(readText(std::filesystem::path(BRUM_SOURCE_DIR) / "assets" / "xml" / "data.solutions.json"));
    const auto& stored = solutions.at("levels").at("F1M1L1").at("shots").at(0);
    Mission run("win", readText(SCRIPTS / "F1M1L1-victory.txt"));
    ASSERT_TRUE(run.rig.runUntil([] { return game::Game::instance().state() == std::optional<std::string>("GamePlay"); }));
    std::vector<std::pair<double, double>> shots;
    // Angle and power are read inside the FIRE event, while the tank still holds the values of
    // this shot; by the time the victory is logged they could have changed.
    auto onFire = run.mission().addEventListener(game::GamePlayEvent::FIRE, [&](platform::Event&) {
        auto& tank = *run.mission().playerModel->tankController;
        shots.emplace_back(tank.angle(), tank.firePower());
    });
    // This line comes before the screen opens: the run first counts the two unused shells into the
    // score, and the view must stay hidden until then.
    ASSERT_TRUE(run.waitFor("VictoryScreen run: 2 shells left"));
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_NEAR(shots[0].first, stored.at("angle").get<double>(), 0.1);
    EXPECT_NEAR(shots[0].second, stored.at("power").get<double>(), 0.1);
    EXPECT_FALSE(run.hud().victoryScreenView->visible()) << "the leftover shells are counted first";

    ASSERT_TRUE(run.rig.runUntil([&] { return run.loggedStart("VictoryScreen open: "); }));
    // The frame of the opening is the zero point for the button delay measured below.
    const auto openedAt = run.frame();
    auto& victory = run.victory();
    // Read after the opening, when the leftover shells are already in the score; the expected
    // medal, log line and texts are all derived from it.
    const std::int32_t score = victory.currentScore;
    EXPECT_GT(score, 10000) << "two leftover shells are worth 10000";
    const int medal = VictoryScreenController::medalFor(score, victory.mMaxScore);
    EXPECT_TRUE(run.logged("VictoryScreen open: score " + std::to_string(score) + ", max " + std::to_string(victory.mMaxScore) +
                           ", medal " + VictoryScreenController::medalName(medal) + ", best 0, xp " +
                           std::to_string(int(run.hud().xpPanelModel->totalXPPoints)) + ", level 1"));
    EXPECT_FALSE(victory.buttonsActive());
    ASSERT_TRUE(run.waitFor("VictoryScreen buttons active"));
    // The delay grows by one second for each medal step: medal 1 gives 30 * 3 = 90 frames and
    // medal 3 gives 150, with two frames of tolerance.
    EXPECT_NEAR(double(run.frame() - openedAt), 30.0 * (2 + medal), 2.0) << "the buttons wake 2 s + delay_time after the opening";
    EXPECT_TRUE(run.logged("VictoryScreen count-up: " + std::to_string(score) + " in " + std::to_string(countUp(score).size()) + " ticks"));
    // The medals are announced one after another up to the one earned, so a medal of 3 must leave
    // three lines.
    for (int m = 1; m <= medal; ++m) EXPECT_TRUE(run.logged(std::string("VictoryScreen medal: ") + VictoryScreenController::medalName(m)));
    EXPECT_EQ(run.hud().victoryScreenView->alpha(), 1.0f);
    ASSERT_TRUE(victory.view && victory.view->scoreTxt);
    EXPECT_EQ(victory.view->scoreTxt->text(), "SCORE : " + std::to_string(score));
    EXPECT_EQ(victory.view->bestScoreTxt->text(), "BEST : 0") << "the best score from before this win";
    EXPECT_EQ(victory.view->levelTxt->text(), "1-1");
    // The record: best score and medal of the level, the next level open, XP and zombies.
    auto mission1 = game::LevelsDataProvider::levelsData()->getFaction(1)->getMission(1);
    // The screen showed the old best of 0 while the record already holds the new score, so the two
    // checks together prove the display was taken from before the store.
    EXPECT_EQ(mission1->getLevel(1)->score, score);
    EXPECT_EQ(mission1->getLevel(1)->medal, medal);
    EXPECT_FALSE(mission1->getLevel(2)->locked);
    EXPECT_EQ(game::StatsProvider::getPlayerXP(), int(run.hud().xpPanelModel->totalXPPoints));
    EXPECT_EQ(game::StatsProvider::getTotalKilledZombies(), run.hud().zombiesPanelModel->totalZombies);
}

TEST(MissionScreens, AWinThatRaisesTheLevelAnnouncesItAndOkBringsTheVictoryBack) {
    // The profile sits at level 3 with XP just low enough that this one win lifts it to level 4
    // and no further.
    const auto profile = profileAt("xp", 3, 5699);
    Mission run("xp", readText(SCRIPTS / "F1M1L1-victory.txt"), profile, "F1M1L1", mission_rig::ANALYTICS_ON);
    // The awaited line is an analytics event, which is why the Mission is given ANALYTICS_ON.
    // Unlike the limit of Mission::until, the 1800 here is a frame number counted from the start
    // of the app.
    ASSERT_TRUE(run.rig.runUntil([&] { return run.logged("OK FirebaseAnalytics UNLOCK_ACHIEVEMENT 4"); }, 1800));
    EXPECT_LT(run.rig.lineIndex("Enable NewXPLevelPanelView"), run.rig.lineIndex("OK FirebaseAnalytics UNLOCK_ACHIEVEMENT 4"));
    auto& panel = *run.hud().newXPLevelPanelController;
    ASSERT_TRUE(panel.view && panel.view->body);
    EXPECT_EQ(game::hud::text(panel.view->body, "levelNumTxt")->text(), "YOU'VE REACHED LEVEL 4");
    EXPECT_EQ(game::hud::text(panel.view->body, "tankTxt")->text(), "PAINTJOB UNLOCKED");
    EXPECT_EQ(game::hud::child(panel.view->body, "heads")->currentFrame(), 2) << "faction 1";
    EXPECT_EQ(panel.lastUnlocked.partSlot, "hull");
    EXPECT_EQ(panel.lastUnlocked.partName, "set1");
    EXPECT_EQ(game::StatsProvider::getPlayerLevel(), 4);
    // The overlay holds the callback that brings the victory screen back. It has to be set while
    // the panel is up and empty once the panel has been left.
    auto* overlay = game::ScreensManager::instance().overlay();
    ASSERT_TRUE(overlay);
    EXPECT_TRUE(overlay->gotoTuningOnVictoryReturnCallback) << "the victory's way back is handed out";
    // 45 frames are 1.5 s, enough for the victory to fade out, the panel to fade in and the
    // padlock to play to its last frame.
    run.frames(45);
    EXPECT_EQ(run.hud().victoryScreenView->alpha(), 0.0f) << "the victory waits under the panel";
    EXPECT_EQ(panel.view->alpha(), 1.0f);
    ASSERT_TRUE(panel.lockedMC);
    EXPECT_EQ(panel.lockedMC->currentFrame(), panel.lockedMC->totalFrames()) << "the padlock rests open";
    run.tap("NextXPLevelPanelAsset/exitBtn");
    EXPECT_FALSE(overlay->gotoTuningOnVictoryReturnCallback) << "run once and cleared";
    // The callback is already cleared right after the tap, but the fades between panel and victory
    // need these frames to finish.
    run.frames(20);
    EXPECT_FALSE(panel.view->visible());
    EXPECT_TRUE(run.hud().visible());
    EXPECT_TRUE(run.hud().victoryScreenView->visible());
    EXPECT_EQ(run.hud().victoryScreenView->alpha(), 1.0f);
    std::filesystem::remove_all(profile);
}

TEST(MissionScreens, AGainOfTwoLevelsAnnouncesBothInTurnAndReturnsAfterTheLast) {
    // Level 2 is stored with the same XP that goes with level 3 in the test above, so the profile
    // lags a level behind and one win raises it by two.
    const auto profile = profileAt("xp2", 2, 5699);
    Mission run("xp2", readText(SCRIPTS / "F1M1L1-victory.txt"), profile, "F1M1L1", mission_rig::ANALYTICS_ON);
    ASSERT_TRUE(run.rig.runUntil([&] { return run.logged("OK FirebaseAnalytics UNLOCK_ACHIEVEMENT 3"); }, 1800));
    // The stored level jumps to its final value at once, while the panel still announces level 3;
    // the announcements lag behind the data.
    EXPECT_EQ(game::StatsProvider::getPlayerLevel(), 4);
    auto& panel = *run.hud().newXPLevelPanelController;
    EXPECT_EQ(game::hud::text(panel.view->body, "levelNumTxt")->text(), "YOU'VE REACHED LEVEL 3");
    auto* overlay = game::ScreensManager::instance().overlay();
    run.frames(40);
    // The first close only moves the panel on to level 4. The way back must survive it, or the
    // victory would return with a level still unannounced.
    run.tap("NextXPLevelPanelAsset/closeBtn");
    EXPECT_TRUE(run.logged("OK FirebaseAnalytics UNLOCK_ACHIEVEMENT 4"));
    EXPECT_EQ(game::hud::text(panel.view->body, "levelNumTxt")->text(), "YOU'VE REACHED LEVEL 4");
    EXPECT_TRUE(overlay->gotoTuningOnVictoryReturnCallback) << "not before the last level";
    EXPECT_TRUE(panel.view->visible());
    // No levels are left to announce, so this close runs the callback and clears it.
    run.tap("NextXPLevelPanelAsset/closeBtn");
    EXPECT_FALSE(overlay->gotoTuningOnVictoryReturnCallback);
    run.frames(20);
    EXPECT_EQ(run.hud().victoryScreenView->alpha(), 1.0f);
    std::filesystem::remove_all(profile);
}

TEST(MissionScreens, BackPausesAndResumesAndTheScreenButtonsRestartExitAndMute) {
    Mission run("pause");
    ASSERT_TRUE(run.waitForTurn());
    auto& pause = *run.hud().pauseScreenController;
    auto& view = *run.hud().pauseScreenView;
    run.back();
    EXPECT_TRUE(game::PauseUtil::isPaused());
    EXPECT_TRUE(run.logged("PauseUtil: paused"));
    // Three frames are 0.1 s, the length of the fade. It has to run on a clock that goes on during
    // the pause, or the screen would stay transparent.
    run.frames(3);
    EXPECT_EQ(view.alpha(), 1.0f) << "faded in within 0.1 s on the animation clock";
    ASSERT_TRUE(pause.restartButton) << "the restart button stands in for the body's own";
    EXPECT_FALSE(game::hud::child(std::static_pointer_cast<game::PauseScreenView>(run.hud().pauseScreenView)->body, "resetBtn")->visible());
    // The sound toggle: each tap flips the face and the setting.
    EXPECT_FALSE(pause.isMuted());
    // The two faces of the toggle are separate objects: muteBtn is tapped while sound is on and
    // btnSoundOn while it is muted, so the tap path must follow the current state.
    run.tap("PauseScreenBody/muteBtn");
    EXPECT_TRUE(pause.isMuted());
    run.tap("PauseScreenBody/btnSoundOn");
    EXPECT_FALSE(pause.isMuted());
    run.back();
    EXPECT_FALSE(game::PauseUtil::isPaused());
    EXPECT_TRUE(run.logged("PauseUtil: resumed"));
    run.frames(4);
    EXPECT_FALSE(view.visible());
    // Restart from the pause: the mark clears and the next pause works at once.
    run.back();
    run.frames(4);
    run.tap("PauseScreenBody/restartButton");
    EXPECT_FALSE(game::PauseUtil::isPaused());
    run.frames(4);
    EXPECT_FALSE(view.visible());
    // waitForTurn counts the turns logged so far and wants one more, so the turn from before the
    // restart does not satisfy it.
    ASSERT_TRUE(run.waitForTurn());
    run.frames(40);
    run.back();
    EXPECT_TRUE(game::PauseUtil::isPaused());
    run.frames(4);
    // Exit: the level map, no tween left, the mark cleared.
    run.tap("PauseScreenBody/exitBtn");
    // Leaving must clear the pause too, since PauseUtil is shared state that outlives the mission
    // and would otherwise carry over into the menu.
    EXPECT_FALSE(game::PauseUtil::isPaused());
    EXPECT_EQ(game::Game::instance().state(), std::optional<std::string>("Menu"));
    EXPECT_TRUE(run.logged("[mission] gameEnd") || run.loggedStart("[mission] gameEnd"));
}

TEST(MissionScreens, AVictoryOverAPauseHidesItAndClearsTheMark) {
    Mission run("victory-pause");
    ASSERT_TRUE(run.waitForTurn());
    run.back();
    ASSERT_TRUE(game::PauseUtil::isPaused());
    run.frames(4);
    // Opens the victory through the model, without a shot, while the pause screen is still up and
    // the game is marked as paused.
    run.mission().victoryScreen();
    ASSERT_TRUE(run.until([&] { return run.loggedStart("VictoryScreen open: "); }));
    run.frames(5);
    EXPECT_FALSE(run.hud().pauseScreenView->visible());
    // Play again once the buttons wake: the mark is gone and the next pause works.
    run.mission().resumeGamePlay();
    ASSERT_TRUE(run.waitFor("VictoryScreen buttons active", 900));
    run.tap("VictoryScreenBody/againBtn");
    EXPECT_FALSE(game::PauseUtil::isPaused());
    // The flag has to drop when the level is played again; it marks a victory run in progress.
    EXPECT_FALSE(run.victory().initiated);
}

TEST(MissionScreens, ARestartDuringTheLeftoverCountCancelsTheRunAndTheNextVictoryOpens) {
    Mission run("abandon");
    ASSERT_TRUE(run.waitForTurn());
    run.mission().victoryScreen();
    // Set as soon as the run begins, well before the screen opens, so a restart can tell that
    // there is a leftover count to cancel.
    EXPECT_TRUE(run.victory().initiated);
    run.frames(2);
    run.mission().restartGamePlay();
    EXPECT_FALSE(run.victory().initiated);
    // Two seconds, so that a step of the cancelled run still waiting on a timer would have time to
    // open the screen.
    run.frames(60);
    EXPECT_FALSE(run.loggedStart("VictoryScreen open: ")) << "nothing of the old run reaches the new attempt";
    EXPECT_FALSE(run.hud().victoryScreenView->visible());
    // A second victory in the same mission proves that cancelling left the controller ready to
    // start again.
    run.mission().victoryScreen();
    ASSERT_TRUE(run.until([&] { return run.loggedStart("VictoryScreen open: "); }));
    // Abandoned while open: the count-up and the wake-up stop with it.
    run.frames(3);
    run.mission().restartGamePlay();
    EXPECT_FALSE(run.victory().myTimer->running());
    EXPECT_FALSE(run.hud().victoryScreenView->visible());
    // The longest wait for the buttons is 2 s plus 3 s for the top medal, or 150 frames, so 200
    // frames outlast a wake-up that was not cancelled.
    run.frames(200);
    EXPECT_FALSE(run.logged("VictoryScreen buttons active"));
}

TEST(MissionScreens, AScoreOfNothingShowsZeroAtTheFirstTick) {
    Mission run("zero");
    ASSERT_TRUE(run.waitForTurn());
    // No shell left and nothing scored: the count-up has nothing to count.
    run.hud().ammoPanelModel->ammoArr()->fill(0);
    run.mission().victoryScreen();
    ASSERT_TRUE(run.until([&] { return run.loggedStart("VictoryScreen open: score 0,"); }));
    run.frames(4);
    // The single tick is the one countUp(0) also gives: the first step shows 0, the score is
    // reached and the timer stops.
    EXPECT_TRUE(run.logged("VictoryScreen count-up: 0 in 1 ticks"));
    EXPECT_EQ(run.victory().view->scoreTxt->text(), "SCORE : 0");
    EXPECT_FALSE(run.victory().myTimer->running());
}

TEST(MissionScreens, TheLastLevelOfTheFactionLeavesOnceByItselfUnlessAButtonActsFirst) {
    // The same last level is won twice: once with nothing pressed, so it leaves by itself, and
    // once with a tap that must cancel that exit.
    for (const bool replay : {false, true}) {
        SCOPED_TRACE(replay ? "play again in the window" : "left alone");
        Mission run(replay ? "last-again" : "last-alone", "", {}, "F1M6L21");
        ASSERT_TRUE(run.waitForTurn());
        run.mission().victoryScreen();
        ASSERT_TRUE(run.waitFor("VictoryScreen buttons active", 900));
        if (replay) run.tap("VictoryScreenBody/againBtn");
        // The tap falls between the buttons waking and the automatic exit; 90 frames then give the
        // exit ample time to happen, or to happen twice.
        run.frames(90);
        const auto lines = run.rig.log.lines();
        const auto leaves = std::count(lines.begin(), lines.end(), "VictoryScreen last level of the faction: level map and end screen");
        if (replay) {
            EXPECT_EQ(leaves, 0);
            EXPECT_TRUE(run.inMission()) << "the level is played again";
            EXPECT_TRUE(run.loggedStart("[mission] gameReset"));
        } else {
            EXPECT_EQ(leaves, 1);
            EXPECT_EQ(game::Game::instance().state(), std::optional<std::string>("Menu"));
        }
    }
}

// Makes every advert service of the test over one scripted platform.
struct ScriptedAdverts {
    // One platform is shared by every service made while this object lives, so its counts of shows
    // and loads run on across levels.
    std::shared_ptr<testing_support::ScriptedAdvertPlatform> platform =
        std::make_shared<testing_support::ScriptedAdvertPlatform>();
    ScriptedAdverts() {
        // The maker captures its own shared pointer and not `this`, so the platform stays alive
        // for as long as the maker or a service holds it.
        auto p = platform;
        game::AdmobService::platformMaker = [p] { return p; };
    }
    // The maker is static, so it must be cleared here or later tests would get this platform
    // instead of the game's own.
    ~ScriptedAdverts() { game::AdmobService::platformMaker = nullptr; }
};

// Wins the level being played and taps BUTTON on the victory screen.
void winAndTap(Mission& run, const std::string& button) {
    // Skips the battle. A failed assertion below returns from this helper alone; the calling test
    // carries on.
    run.mission().victoryScreen();
    ASSERT_TRUE(run.until([&] { return run.victory().buttonsActive(); }));
    // The win may also have raised the player's level. The announcement then hides the victory
    // screen, so it is closed first and given 12 frames to fade before the button can be tapped.
    if (run.hud().newXPLevelPanelController->viewVisible()) {
        run.tap("NextXPLevelPanelAsset/closeBtn");
        run.frames(12);
    }
    run.tap("VictoryScreenBody/" + button);
}

// Counts how often the level was started, from the log. The space after the name keeps F1M1L1 from
// matching F1M1L12 as well.
long startsOf(Mission& run, const std::string& level) {
    const auto lines = run.rig.log.lines();
    return std::count_if(lines.begin(), lines.end(),
                         [&](const std::string& line) { return line.rfind("[Game] startGamePlay " + level + " ", 0) == 0; });
}

TEST(MissionScreens, ALoadedAdvertShowsOnNextLevelEveryThirdMissionStartedNotOnReplays) {
    ScriptedAdverts adverts;
    Mission run("advert");
    ASSERT_TRUE(run.waitForTurn());
    std::vector<int> shownAt;
    // Wins once and notes whether that tap brought up an advert, by comparing the count of shows
    // before and after it.
    auto win = [&](const char* button) {
        const int before = adverts.platform->shows;
        winAndTap(run, button);
        if (adverts.platform->shows != before) {
            // The mission count is read before the advert is closed, while it still stands for the
            // level being left; closing lets the next level start.
            shownAt.push_back(run.mission().games_played);
            adverts.platform->close();
        }
        run.frames(5);
    };
    win("againBtn");  // a replay: still the first mission started
    // Six taps on next level cover two full rounds of three, so a counter that fired once and then
    // stuck would be noticed.
    for (int i = 0; i < 6; ++i) win("nextBtn");
    // Next level from missions 1, 2, 3 (shown), 4, 5, 6 (shown) started; the replay did not count.
    EXPECT_EQ(shownAt, (std::vector<int>{3, 6}));
}

TEST(MissionScreens, TheThirdNextLevelWaitsForTheAdvertAndEveryWayItEndsStartsTheLevelOnce) {
    // `end` is the platform notification that finishes the advert. The lambdas capture nothing, so
    // plain function pointers are enough.
    struct Case {
        const char* name;
        void (*end)(testing_support::ScriptedAdvertPlatform&);
    };
    const Case cases[] = {
        {"closed", [](testing_support::ScriptedAdvertPlatform& p) { p.close(); }},
        {"failed", [](testing_support::ScriptedAdvertPlatform& p) { p.fail(2); }},
        {"left the app", [](testing_support::ScriptedAdvertPlatform& p) { p.leaveApp(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedAdverts adverts;
        // The name becomes part of the rig's name, so the one case with spaces is shortened to
        // "left".
        Mission run(std::string("advert-ends-") + (c.name[0] == 'l' ? "left" : c.name));
        ASSERT_TRUE(run.waitForTurn());
        // Leaves levels 1 and 2 without an advert, so the tap after the loop is the third and
        // level 4 is the one held back.
        for (int i = 0; i < 2; ++i) {
            winAndTap(run, "nextBtn");
            run.frames(5);
            ASSERT_TRUE(run.waitForTurn());
        }
        EXPECT_EQ(adverts.platform->shows, 0) << "no advert leaving the first two levels";
        winAndTap(run, "nextBtn");
        EXPECT_EQ(adverts.platform->shows, 1);
        run.frames(30);
        EXPECT_EQ(startsOf(run, "F1M1L4"), 0) << "next level waits while the advert is up";
        // Taken while the advert is up, so that a request made by its ending can be told from the
        // earlier ones.
        const int loads = adverts.platform->loads;
        c.end(*adverts.platform);
        run.frames(30);
        EXPECT_EQ(startsOf(run, "F1M1L4"), 1);
        if (c.name[0] == 'c') {
            EXPECT_EQ(adverts.platform->loads, loads + 1) << "a new request follows the close";
        }
        // Repeats the notification after the level has begun; the pending start must have been
        // used up by the first one.
        c.end(*adverts.platform);
        run.frames(10);
        EXPECT_EQ(startsOf(run, "F1M1L4"), 1) << "a second notification starts nothing";
    }
}

TEST(MissionScreens, WithoutALoadedAdvertNextLevelGoesOnAtOnce) {
    {
        SCOPED_TRACE("the platform cannot be set up");
        ScriptedAdverts adverts;
        // Set before the Mission is built, because the platform is initialised during its start
        // and the failure has to happen there.
        adverts.platform->throwOnInit = true;
        Mission run("advert-broken");
        ASSERT_TRUE(run.waitForTurn());
        EXPECT_TRUE(run.logged("AdmobService has not been initiated."));
        for (int i = 0; i < 3; ++i) {
            winAndTap(run, "nextBtn");
            run.frames(5);
            ASSERT_TRUE(run.waitForTurn());
        }
        EXPECT_EQ(startsOf(run, "F1M1L4"), 1);
        EXPECT_EQ(adverts.platform->shows, 0);
    }
    {
        SCOPED_TRACE("the advert loads only after the tap");
        ScriptedAdverts adverts;
        Mission run("advert-late");
        ASSERT_TRUE(run.waitForTurn());
        for (int i = 0; i < 2; ++i) {
            winAndTap(run, "nextBtn");
            run.frames(5);
            ASSERT_TRUE(run.waitForTurn());
        }
        // With no delay set, a request stays unanswered. The third screen therefore has nothing to
        // show when next level is tapped.
        adverts.platform->loadDelayMs.reset();  // the third screen's advert has not come yet
        winAndTap(run, "nextBtn");
        run.frames(5);
        EXPECT_EQ(startsOf(run, "F1M1L4"), 1);
        adverts.platform->loaded = true;
        // Delivers the answer by hand once level 4 has started. It must neither bring up an advert
        // in the middle of the level nor start the level again.
        adverts.platform->listener.loaded(testing_support::ScriptedAdvertPlatform::INTERSTITIAL);
        ASSERT_TRUE(run.waitForTurn());
        run.mission().victoryScreen();
        ASSERT_TRUE(run.until([&] { return run.victory().buttonsActive(); }));
        // The late advert marked the service as loaded; opening another victory screen must drop
        // that mark. The delay is still unset, so nothing sets it again.
        EXPECT_FALSE(run.victory().admobService->interstitialAdIsLoaded) << "the next screen asks anew";
        EXPECT_EQ(adverts.platform->shows, 0);
    }
    {
        SCOPED_TRACE("the game's own platform");
        // No ScriptedAdverts in this block: the earlier ones have gone and cleared the maker, so
        // the game picks its own platform.
        Mission run("advert-local");
        ASSERT_TRUE(run.waitForTurn());
        for (int i = 0; i < 3; ++i) {
            winAndTap(run, "nextBtn");
            run.frames(5);
            ASSERT_TRUE(run.waitForTurn());
        }
        EXPECT_EQ(startsOf(run, "F1M1L4"), 1);
        // On this platform each request ends in a failure notice, and the third next level must go
        // on without any attempt to show an advert.
        EXPECT_TRUE(run.logged("AdmobService onAdFailed interstitial 3"));
        EXPECT_FALSE(run.logged("AdmobService showInterstitial"));
    }
}

} // namespace
