/*
 * Checks the HUD of a running mission at two levels: pure functions that turn numbers into text,
 * bar fill and head positions, and whole panels inside a started game. The pure tests call static
 * controller functions with tables of cases. The others build a HudLevel, which boots the
 * application into a level, then send mission events or advance frames and read the panels or the
 * log. The mission runs at 30 frames a second, so frame counts stand for times: 6 frames are 0.2
 * s. The game is reached through a singleton, so the HudLevel must be up before its accessors are
 * used.
 */
#include "StartupRig.hpp"

#include "cfg/loaders/ConfigLoader.hpp"
#include "data/xml/GameConfigParser.hpp"
#include "game/gamePlay/GpuGamePlay.hpp"
#include "game/gamePlay/events/GamePlayEvent.hpp"
#include "game/gamePlay/mvc/controller/ui/panels/ScorePanelController.hpp"
#include "game/gamePlay/mvc/controller/ui/panels/WindPanelController.hpp"
#include "game/gamePlay/mvc/controller/ui/panels/ZombiesPanelController.hpp"
#include "game/gamePlay/mvc/model/GamePlayModel.hpp"
#include "game/gamePlay/mvc/model/levels/LevelsModel.hpp"
#include "game/gamePlay/mvc/model/ui/panels/ScoreModel.hpp"
#include "game/gamePlay/mvc/model/ui/panels/ZombiesPanelModel.hpp"
#include "game/gamePlay/mvc/view/ui/GamePlayUIView.hpp"
#include "game/gamePlay/mvc/view/ui/panels/LevelPanelViews.hpp"
#include "game/gamePlay/mvc/view/ui/panels/ScorePanelViews.hpp"
#include "game/gamePlay/utils/WorldCommonElemsData.hpp"
#include "game/mvc/data/ScoreData.hpp"
#include "game/mvc/data/levels/LevelsDataProvider.hpp"
#include "game/mvc/data/stats/StatsProvider.hpp"
#include "game/mvc/utils/PauseUtil.hpp"
#include "platform/app/InputEvent.hpp"
#include "platform/clips/EditorClip.hpp"

#include <cmath>

namespace {

using game::GamePlayEvent;

// Nine digits is a minimum width, not a limit: 12 is padded to 000000012, while 1234567890 keeps
// its ten digits.
TEST(HudPanels, ScoreTextIsNineDigitsFromTheLeft) {
    struct Case {
        double score;
        const char* shown;
    };
    for (const Case& c : {Case{0, "000000000"}, Case{12, "000000012"}, Case{523, "000000523"},
                          Case{1234567890, "1234567890"}}) {
        EXPECT_EQ(game::ScorePanelController::scoreText(c.score), c.shown) << c.score;
    }
}

// A total is split by the ranges: 1500 points fill level 1 and 1900 more fill level 2, so a total
// of 3399 shows 3399 - 1500 = 1899 of 1900. Reaching a threshold exactly starts the next level
// with an empty bar, as 1500 does.
TEST(HudPanels, XPShowsTheLevelTheXPWithinItAndTheBar) {
    std::string problem;
    auto xp = cfg::ConfigLoader::readDocument(std::string(BRUM_ASSETS_OUT) + "/gpu/xml", "xp_config", &problem);
    ASSERT_TRUE(xp) << problem;
    // The table is static, so it is emptied first; the count of 54 then covers just what parseXP
    // adds.
    game::ScoreData::XP_LEVEL_RANGES.clear();
    data::GameConfigParser::parseXP(*xp);
    const auto& ranges = game::ScoreData::XP_LEVEL_RANGES;
    ASSERT_EQ(ranges.size(), 54u);
    struct Case {
        double total;
        const char* text;
        int level;
        double fill;
    };
    // Ten points past the last threshold the level stays at 54 and the bar stays full, instead of
    // running beyond the table.
    const double aboveLast = double(ranges.back()) + 10;
    for (const Case& c : {Case{0, "0/1500", 1, 0.0}, Case{1499, "1499/1500", 1, 1499.0 / 1500}, Case{1500, "0/1900", 2, 0.0},
                          Case{3399, "1899/1900", 2, 1899.0 / 1900}, Case{574600, nullptr, 54, -1},
                          Case{aboveLast, nullptr, 54, 1.0}}) {
        SCOPED_TRACE(c.total);
        // A null text or a negative fill in a case means that this value has no exact expectation.
        const auto shown = game::XPPanelController::display(c.total, ranges);
        if (c.text) {
            EXPECT_EQ(shown.text, c.text);
        }
        EXPECT_EQ(shown.level, c.level);
        EXPECT_EQ(shown.level, game::ScoreData::levelForXP(c.total));
        if (c.fill >= 0) {
            EXPECT_NEAR(shown.fill, c.fill, 1e-9);
        }
        // Also covers the case with no expected fill, where a NaN or an infinity from a division
        // would otherwise go unnoticed.
        EXPECT_TRUE(std::isfinite(shown.fill));
    }
    game::ScoreData::reset();
}

// Visible heads take the rightmost places in rank order, 5 to the right of each place: with ranks
// 0 and 3 visible, rank 0 moves to 230 + 5 = 235 and rank 3 stands at 340 + 5 = 345. Hidden heads
// keep their own place without the offset. Privates alone are the exception, at 340 - 5 = 335.
TEST(HudPanels, VisibleHeadsArePackedToTheRight) {
    const std::array<double, 4> places{10, 120, 230, 340};
    struct Case {
        const char* name;
        std::array<bool, 4> visible;
        std::array<double, 4> x;
    };
    for (const Case& c : {Case{"all four", {true, true, true, true}, {15, 125, 235, 345}},
                          Case{"privates and generals", {true, false, false, true}, {235, 120, 230, 345}},
                          Case{"privates only", {true, false, false, false}, {335, 120, 230, 340}},
                          Case{"generals only", {false, false, false, true}, {10, 120, 230, 345}}}) {
        EXPECT_EQ(game::ZombiesPanelController::arrangeHeads(c.visible, places), c.x) << c.name;
    }
}

// A level played from the menus on a fresh profile, with the packaged clips and fonts.
struct HudLevel {
    // Static because it is called in the constructor's initializer list, before the object is
    // complete.
    static StartupRig::Options options(const std::string& level) {
        StartupRig::Options o;
        o.level = level;
        return o;
    }
    StartupRig rig;
    explicit HudLevel(const std::string& name, const std::string& level = "F1M1L1")
        : rig("hud-" + name, options(level)) {
        // The state turns to "GamePlay" before the level is built, so two more frames run before a
        // test looks at the panels.
        EXPECT_TRUE(rig.runUntil([] { return game::Game::instance().state() == std::optional<std::string>("GamePlay"); }, 900));
        rig.runTo(rig.app->frameCount() + 2);
    }
    game::GpuGamePlay& battle() { return *game::Game::instance().gpuGamePlay; }
    game::GamePlayModel& mission() { return *battle().gamePlayModel; }
    game::GamePlayUIView& hud() { return *game::Game::instance().gamePlayUI; }
    // runTo takes an absolute frame number, so the count is added to the current frame.
    void frames(int n) { rig.runTo(rig.app->frameCount() + n); }
    bool logged(const std::string& line) const { return rig.lineIndex(line) >= 0; }
};

TEST(HudPanels, LevelStartsShowNameWindAndEnemiesFromTheLevel) {
    for (const char* name : {"F1M1L1", "F1M5L8", "F1M6L10"}) {
        SCOPED_TRACE(name);
        HudLevel level(std::string("start-") + name, name);
        const vo::LevelVO* vo = level.battle().levelsModel->currentLevelVO();
        ASSERT_TRUE(vo);
        ASSERT_EQ(vo->levelName, name);
        const auto names = game::WorldCommonElemsData::getBackgroundNames();
        EXPECT_TRUE(level.logged("BackgroundNamePanel: " + std::to_string(game::LevelsDataProvider::curMissionNum()) + "-" +
                                 std::to_string(game::LevelsDataProvider::curLevelNum()) + " " + names.at(std::size_t(vo->location))));
        EXPECT_TRUE(level.logged("WindPanelController onUpdate"));
        // The clip's frame is the wind strength plus one, so no wind is frame 1 with the body
        // hidden. For F1M5L8, with wind 3 to the right, the line reads frame 4, body shown, scaleX
        // -1, spin -18.
        EXPECT_TRUE(level.logged("WindPanel: frame " + std::to_string(vo->wind + 1) + ", body " + (vo->wind ? "shown" : "hidden") +
                                 ", scaleX " + (vo->windDirection ? "-1" : "1") + ", spin " + std::to_string(-6 * vo->wind)));
        // The expected counts come from the level's own elements, not from the panel's model. A
        // soldier's material is its rank and thus the index here; at() throws on a rank outside 0
        // to 3. F1M5L8 gives 0x 0x 2x 1x, with the first two heads hidden.
        std::array<int, 4> ranks{};
        for (const auto& e : vo->gameElements)
            if (game::ZombiesPanelModel::isSoldier(e)) ++ranks.at(std::size_t(e.material));
        std::string first = "ZombiesPanel first update:";
        for (int n : ranks) first += " " + std::to_string(n) + "x";
        first += ", heads";
        for (int n : ranks) first += n ? " shown" : " hidden";
        EXPECT_TRUE(level.logged(first)) << first;
        EXPECT_TRUE(level.logged("ScorePanel: 000000000"));
        EXPECT_TRUE(level.logged("XPPanel: 0/1500 level 1"));
        EXPECT_EQ(level.hud().zombiesPanelModel->totalZombies, ranks[0] + ranks[1] + ranks[2] + ranks[3]);
    }
}

TEST(HudPanels, ScoreAndXPCountUntilTheVictoryAndRestartFromTheStoredXP) {
    HudLevel level("score");
    auto& hud = level.hud();
    // One point short of level 3, which starts at 1500 + 1900 = 3400. The panel takes the stored
    // value only at the restart below.
    game::StatsProvider::setPlayerXP(3399);
    // The first argument is score, the second XP, so this call leaves the XP alone.
    level.mission().addScore(12345, 0);
    EXPECT_TRUE(level.logged("ScorePanel: 000012345"));
    level.mission().restartGamePlay();
    EXPECT_TRUE(level.logged("XPPanel: 1899/1900 level 2")) << "the restart reads the stored XP again";
    EXPECT_EQ(hud.scorePanelModel->score(), 0);
    level.mission().addScore(100, 1);
    EXPECT_EQ(hud.xpPanelModel->totalXPPoints, 3400);
    EXPECT_EQ(hud.xpPanelModel->xpLevel, 3);
    // The bar moves to its share over 0.3 s (the mission runs at 30 frames a second).
    auto bar = hud.xpPanelView->body->getClipByName("bar");
    ASSERT_TRUE(bar);
    // 12 frames are 0.4 s, enough for the 0.3 s move to end.
    level.frames(12);
    EXPECT_NEAR(bar->width(), 0.0, 0.5) << "0/2300 of level 3";
    // 1150 of the 2300 points of level 3 is half the bar, which is 72.5 wide. After 3 frames, a
    // third of the move's time, the width must lie strictly between the two ends.
    level.mission().addScore(0, 1150);
    level.frames(3);
    const float midway = bar->width();
    EXPECT_GT(midway, 1);
    EXPECT_LT(midway, 72);
    level.frames(12);
    EXPECT_NEAR(bar->width(), 72.5, 0.5);
    // Once the victory screen stops them, points change neither panel.
    hud.scorePanelModel->updateStuff = false;
    hud.xpPanelModel->updateStuff = false;
    // Both totals keep their earlier values: score 100, and XP 3400 + 1150 = 4550.
    level.mission().addScore(500, 500);
    EXPECT_EQ(hud.scorePanelModel->score(), 100);
    EXPECT_EQ(hud.xpPanelModel->totalXPPoints, 4550);
}

TEST(HudPanels, EnemiesCountDownAndIgnoreUnknownRanks) {
    HudLevel level("enemies", "F1M5L8");  // 2 majors, 1 general
    auto& hud = level.hud();
    auto& ctrl = *hud.zombiesPanelController;
    // A rank outside 0 to 3 has no counter, so these two events must leave the counts at 0, 0, 2,
    // 1.
    for (int rank : {9, -1}) level.mission().dispatchEvent(GamePlayEvent(GamePlayEvent::ZOMBIE_KILLED, std::int32_t(rank)));
    EXPECT_TRUE(level.rig.log.contains("[ZombiesPanel] zombieKilled with no rank 0 to 3 (9): ignored"));
    EXPECT_EQ(hud.zombiesPanelModel->counts(), (std::array<std::int32_t, 4>{0, 0, 2, 1}));
    level.mission().dispatchEvent(GamePlayEvent(GamePlayEvent::ZOMBIE_KILLED, std::int32_t(3)));
    EXPECT_TRUE(level.logged("ZombiesPanel update: 0x 0x 2x 0x"));
    ASSERT_TRUE(ctrl.crossArr[3]);
    EXPECT_TRUE(ctrl.crossArr[3]->visible()) << "the last general's cross";
    EXPECT_FALSE(ctrl.headsArr[0]->visible()) << "no privates on this level";
    // Two majors are still standing, so the general's cross alone does not win the mission.
    EXPECT_FALSE(level.mission().allZombiesKilled);
    // The last soldiers fall: the mission is won at once and the victory follows a second later.
    std::vector<int> victories;
    auto sub = level.mission().addEventListener(GamePlayEvent::VICTORY_SCREEN,
                                                [&](platform::Event&) { victories.push_back(int(level.rig.app->frameCount())); });
    for (int rank : {2, 2}) level.mission().dispatchEvent(GamePlayEvent(GamePlayEvent::ZOMBIE_KILLED, std::int32_t(rank)));
    EXPECT_TRUE(level.logged("ZombiesPanel victory start"));
    EXPECT_TRUE(level.mission().allZombiesKilled);
    const auto killedAt = level.rig.app->frameCount();
    // 40 frames leave room for the victory, due 30 frames after the last kill, and would reveal a
    // second one.
    level.frames(40);
    ASSERT_EQ(victories.size(), 1u);
    EXPECT_NEAR(double(victories[0] - killedAt), 30.0, 1.0);
    // A restart inside the second cancels the call.
    level.mission().restartGamePlay();
    // Gives the restarted level time to be built before its soldiers are killed again.
    level.frames(10);
    for (int rank : {2, 2, 3}) level.mission().dispatchEvent(GamePlayEvent(GamePlayEvent::ZOMBIE_KILLED, std::int32_t(rank)));
    level.mission().restartGamePlay();
    // Twice the one-second delay: a call surviving the restart would have added a second entry by
    // now.
    level.frames(60);
    EXPECT_EQ(victories.size(), 1u);
}

TEST(HudPanels, TheWindmillTurnsBySpinAStep) {
    HudLevel level("wind", "F1M5L8");  // wind 3 toward the right
    auto& wind = *level.hud().windPanelController;
    ASSERT_EQ(wind.spinFactor(), -18);
    const double before = wind.rotation();
    // The steps are called directly, without running frames, so exactly 30 turns of -18 degrees
    // add up to -540. The rotation is compared with its earlier value because the windmill may
    // have turned already.
    for (int i = 0; i < 30; ++i) wind.gameStep();
    EXPECT_DOUBLE_EQ(wind.rotation() - before, -540);
    EXPECT_EQ(level.hud().windPanelView->scaleX(), -1);
}

// The notice fades in until 0.2 s, holds, and fades out from 0.4 s. It is hidden and lets touches
// through until the first restart.
TEST(HudPanels, RestartNoticeFadesInAndOutAndStartsOverOnASecondRestart) {
    HudLevel level("restart");
    auto panel = level.hud().restartingPanel;
    EXPECT_FALSE(panel->visible());
    EXPECT_FALSE(panel->touchable());
    level.mission().restartGamePlay();
    EXPECT_TRUE(panel->visible());
    EXPECT_FLOAT_EQ(panel->alpha(), 0);
    level.frames(6);  // 0.2 s
    EXPECT_NEAR(panel->alpha(), 1, 0.01);
    level.frames(9);  // 0.5 s: fading since 0.4 s
    EXPECT_LT(panel->alpha(), 1);
    EXPECT_GT(panel->alpha(), 0.5);
    level.mission().restartGamePlay();  // a second restart at 0.5 s starts over from 0
    EXPECT_FLOAT_EQ(panel->alpha(), 0);
    level.frames(6);
    EXPECT_NEAR(panel->alpha(), 1, 0.01);
    // 6 + 30 frames after the second restart, counted from that restart and not from the first.
    level.frames(30);  // 1.2 s after the second restart
    EXPECT_NEAR(panel->alpha(), 0, 0.01);
    EXPECT_TRUE(panel->visible()) << "it stays, at alpha 0";
}

TEST(HudPanels, PauseButtonPausesARunningMissionUnlessTheHudIsDisabled) {
    HudLevel level("pause");
    auto& hud = level.hud();
    auto button = hud.pauseButton;
    ASSERT_TRUE(std::dynamic_pointer_cast<platform::EditorClip>(button)) << "the PauseButton clip";
    button->setVisible(true);  // as at the end of the tank's entry
    // The tap aims at the centre of the button's bounds and goes through the application's input,
    // so whatever lies above the button can stop it.
    const auto bounds = button->getBounds(nullptr);
    const float x = bounds.x + bounds.width / 2, y = bounds.y + bounds.height / 2;
    auto tap = [&] {
        using K = platform::InputEvent::Kind;
        level.rig.app->handleInput(platform::InputEvent::pointer(K::PointerDown, x, y));
        level.rig.app->handleInput(platform::InputEvent::pointer(K::PointerUp, x, y));
        // One frame passes before the pause state is read.
        level.frames(1);
    };
    hud.disable();
    tap();
    EXPECT_FALSE(game::PauseUtil::isPaused()) << "disabled";
    EXPECT_FLOAT_EQ(hud.disableContainer->alpha(), 0);
    hud.enable();
    tap();
    EXPECT_TRUE(game::PauseUtil::isPaused());
    // The mission keeps its own flag, which has to follow PauseUtil in both directions.
    EXPECT_TRUE(level.mission().paused);
    game::PauseUtil::unpauseGame();
    EXPECT_FALSE(level.mission().paused);
    // Outside a mission the switch does nothing.
    level.mission().exitGamePlay();
    game::PauseUtil::pauseGame();
    EXPECT_FALSE(game::PauseUtil::isPaused());
}

// The listener is added after the HUD's own, so it runs after them on the same event. Reading the
// panels inside it shows that they were updated during the dispatch, not on a later frame.
TEST(HudPanels, ALaterListenerSeesEveryPanelUpdatedAndANextLevelKeepsOneHud) {
    HudLevel level("order");
    auto& hud = level.hud();
    bool panelsReady = false;
    auto sub = level.mission().addEventListener(GamePlayEvent::GAME_PLAY_START, [&](platform::Event&) {
        panelsReady = hud.scorePanelModel->updateStuff && hud.xpPanelModel->updateStuff &&
                      hud.backgroundNameController->currentName() != "";
    });
    // Parent and child count are taken before the next level, because adding the same HUD again or
    // building another would change one of them.
    const auto parent = hud.parent();
    ASSERT_TRUE(parent);
    const auto count = parent->numChildren();
    level.battle().levelsModel->nextLevel();
    level.frames(2);
    EXPECT_TRUE(panelsReady);
    EXPECT_EQ(hud.parent(), parent);
    EXPECT_EQ(parent->numChildren(), count) << "the HUD is not added twice";
}

} // namespace
