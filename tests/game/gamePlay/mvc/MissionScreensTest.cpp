#include "StartupRig.hpp"

#include "game/gamePlay/GpuGamePlay.hpp"
#include "game/gamePlay/events/GamePlayEvent.hpp"
#include "game/gamePlay/mvc/controller/player/TankController.hpp"
#include "game/gamePlay/mvc/controller/ui/screens/NewXPLevelPanelController.hpp"
#include "game/gamePlay/mvc/controller/ui/screens/PauseScreenController.hpp"
#include "game/gamePlay/mvc/controller/ui/screens/VictoryScreenController.hpp"
#include "game/gamePlay/mvc/model/GamePlayModel.hpp"
#include "game/gamePlay/mvc/model/player/PlayerModel.hpp"
#include "game/gamePlay/mvc/model/ui/panels/ScoreModel.hpp"
#include "game/gamePlay/mvc/model/ui/panels/ZombiesPanelModel.hpp"
#include "platform/text/TextField.hpp"
#include "game/gamePlay/mvc/view/ui/GamePlayUIView.hpp"
#include "game/gamePlay/mvc/view/ui/screens/VictoryScreenView.hpp"
#include "game/mvc/data/levels/LevelsData.hpp"
#include "game/mvc/data/levels/LevelsDataProvider.hpp"
#include "game/mvc/data/stats/StatsProvider.hpp"
#include "game/mvc/utils/PauseUtil.hpp"
#include "platform/core/Tweener.hpp"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace {

using game::VictoryScreenController;

std::string readText(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

const std::filesystem::path SCRIPTS = std::filesystem::path(BRUM_SOURCE_DIR) / "tests" / "fixtures" / "scripts";

// Ticks of the count-up to reach `score`, and the numbers shown.
std::vector<std::int32_t> countUp(std::int32_t score) {
    std::vector<std::int32_t> shown;
    std::int32_t count = 0;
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
    for (const Case& c : {Case{523, 10}, Case{12, 3}, Case{100002, 3}, Case{0, 1}, Case{1, 1}, Case{10506, 12}}) {
        const auto shown = countUp(c.score);
        EXPECT_EQ(shown.size(), c.ticks) << c.score;
        EXPECT_EQ(shown.back(), c.score) << c.score;
    }
    EXPECT_EQ(countUp(523), (std::vector<std::int32_t>{100, 200, 300, 400, 500, 510, 520, 521, 522, 523}));
    EXPECT_EQ(countUp(12), (std::vector<std::int32_t>{10, 11, 12}));
    EXPECT_EQ(countUp(100002), (std::vector<std::int32_t>{100000, 100001, 100002}));
}

TEST(MissionScreens, MedalThresholdsRoundHalfUpAreStrictAndAStoredMedalIsNeverLowered) {
    struct Case {
        std::int32_t score, max;
        int stored, shown, storedAfter;
    };
    for (const Case& c : {Case{76, 100, 0, 3, 3}, Case{75, 100, 0, 2, 2}, Case{50, 100, 0, 1, 1}, Case{51, 101, 0, 1, 1},
                          Case{52, 101, 0, 2, 2}, Case{77, 101, 0, 3, 3}, Case{76, 101, 0, 2, 2}, Case{60, 100, 3, 2, 3},
                          Case{10, 100, 2, 1, 2}}) {
        SCOPED_TRACE(std::to_string(c.score) + " of " + std::to_string(c.max));
        const int medal = VictoryScreenController::medalFor(c.score, c.max);
        EXPECT_EQ(medal, c.shown);
        EXPECT_EQ(VictoryScreenController::storedMedal(medal, c.stored), c.storedAfter);
    }
}

// A level started from the command line on a fresh (or given) profile, with the packaged art.
struct Mission {
    static StartupRig::Options options(const std::string& script, const std::filesystem::path& profile) {
        StartupRig::Options o;
        o.level = "F1M1L1";
        o.script = script;
        o.profileFrom = profile;
        return o;
    }
    StartupRig rig;
    Mission(const std::string& name, const std::string& script = "", const std::filesystem::path& profile = {})
        : rig("screens-" + name, options(script, profile)) {}
    game::GpuGamePlay& battle() { return *game::Game::instance().gpuGamePlay; }
    game::GamePlayModel& mission() { return *battle().gamePlayModel; }
    game::GamePlayUIView& hud() { return *game::Game::instance().gamePlayUI; }
    VictoryScreenController& victory() { return *hud().victoryScreenController; }
    bool logged(const std::string& line) const { return rig.lineIndex(line) >= 0; }
    bool loggedStart(const std::string& start) const {
        for (const auto& line : rig.log.lines())
            if (line.rfind(start, 0) == 0) return true;
        return false;
    }
    bool waitFor(const std::string& line, std::int64_t limit = 1800) {
        return rig.runUntil([&] { return logged(line); }, limit);
    }
    std::int64_t frame() const { return rig.app->frameCount(); }
};

TEST(MissionScreens, TheScriptedShotWinsF1M1L1AndTheVictoryCountsUpAwardsAndStores) {
    const auto solutions = nlohmann::json::parse(readText(std::filesystem::path(BRUM_SOURCE_DIR) / "assets" / "xml" / "data.solutions.json"));
    const auto& stored = solutions.at("levels").at("F1M1L1").at("shots").at(0);
    Mission run("win", readText(SCRIPTS / "F1M1L1-victory.txt"));
    ASSERT_TRUE(run.rig.runUntil([] { return game::Game::instance().state() == std::optional<std::string>("GamePlay"); }));
    std::vector<std::pair<double, double>> shots;
    auto onFire = run.mission().addEventListener(game::GamePlayEvent::FIRE, [&](platform::Event&) {
        auto& tank = *run.mission().playerModel->tankController;
        shots.emplace_back(tank.angle(), tank.firePower());
    });
    ASSERT_TRUE(run.waitFor("VictoryScreen run: 2 shells left"));
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_NEAR(shots[0].first, stored.at("angle").get<double>(), 0.1);
    EXPECT_NEAR(shots[0].second, stored.at("power").get<double>(), 0.1);
    EXPECT_FALSE(run.hud().victoryScreenView->visible()) << "the leftover shells are counted first";

    ASSERT_TRUE(run.rig.runUntil([&] { return run.loggedStart("VictoryScreen open: "); }));
    const auto openedAt = run.frame();
    auto& victory = run.victory();
    const std::int32_t score = victory.currentScore;
    EXPECT_GT(score, 10000) << "two leftover shells are worth 10000";
    const int medal = VictoryScreenController::medalFor(score, victory.mMaxScore);
    EXPECT_TRUE(run.logged("VictoryScreen open: score " + std::to_string(score) + ", max " + std::to_string(victory.mMaxScore) +
                           ", medal " + VictoryScreenController::medalName(medal) + ", best 0, xp " +
                           std::to_string(int(run.hud().xpPanelModel->totalXPPoints)) + ", level 1"));
    EXPECT_FALSE(victory.buttonsActive());
    ASSERT_TRUE(run.waitFor("VictoryScreen buttons active"));
    EXPECT_NEAR(double(run.frame() - openedAt), 30.0 * (2 + medal), 2.0) << "the buttons wake 2 s + delay_time after the opening";
    EXPECT_TRUE(run.logged("VictoryScreen count-up: " + std::to_string(score) + " in " + std::to_string(countUp(score).size()) + " ticks"));
    for (int m = 1; m <= medal; ++m) EXPECT_TRUE(run.logged(std::string("VictoryScreen medal: ") + VictoryScreenController::medalName(m)));
    EXPECT_EQ(run.hud().victoryScreenView->alpha(), 1.0f);
    ASSERT_TRUE(victory.view && victory.view->scoreTxt);
    EXPECT_EQ(victory.view->scoreTxt->text(), "SCORE : " + std::to_string(score));
    EXPECT_EQ(victory.view->bestScoreTxt->text(), "BEST : 0") << "the best score from before this win";
    EXPECT_EQ(victory.view->levelTxt->text(), "1-1");
    // The record: best score and medal of the level, the next level open, XP and zombies.
    auto mission1 = game::LevelsDataProvider::levelsData()->getFaction(1)->getMission(1);
    EXPECT_EQ(mission1->getLevel(1)->score, score);
    EXPECT_EQ(mission1->getLevel(1)->medal, medal);
    EXPECT_FALSE(mission1->getLevel(2)->locked);
    EXPECT_EQ(game::StatsProvider::getPlayerXP(), int(run.hud().xpPanelModel->totalXPPoints));
    EXPECT_EQ(game::StatsProvider::getTotalKilledZombies(), run.hud().zombiesPanelModel->totalZombies);
}

} // namespace
