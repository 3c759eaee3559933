/*
 * Checks that nothing of one run survives into the next, from two sides. One test dirties
 * process-wide values by hand and expects a single reset call to restore them; the other boots the
 * game, plays a level with restarts and compares counts of live display objects and subscriptions.
 * Those counts are exact, so one object left behind by a restart is enough to fail.
 */
#include "StartupRig.hpp"

#include "game/gamePlay/GpuGamePlay.hpp"
#include "game/gamePlay/core/QuickPhys.hpp"
#include "game/gamePlay/core/bullets/Bullet.hpp"
#include "game/gamePlay/mvc/model/GamePlayModel.hpp"
#include "game/gamePlay/utils/GroundUtils.hpp"
#include "game/mvc/data/ScoreData.hpp"
#include "game/mvc/services/admob/AdmobConfig.hpp"
#include "platform/core/Census.hpp"
#include "platform/core/Random.hpp"

#include <gtest/gtest.h>

// One call puts back every process-wide value a boot or a battle leaves behind.
TEST(GameMain, ResetGameProcessPutsEveryHolderBack) {
    game::Bullet::observer = [](const std::string&, const game::Bullet&) {};
    game::Bullet::traceColor = 0x00FF00;
    game::QuickPhys::scale = game::GameplayVals::PHYSICAL_SCALE;
    game::ScoreData::XP_LEVEL_RANGES = {0, 100, 200};
    game::GameplayVals::GRAVITY = 99;
    game::GameplayVals::setDeviceSize(1920, 1080);
    game::AdmobConfig::pub_id = "pub-1";
    game::GroundUtils::ground_points.push_back({1, 2});
    // Moves both generators past their first draw, so the comparisons below pass only if the reset
    // seeds them again.
    platform::Random::global().next();
    platform::Random::cosmetic().next();

    resetGameProcess();

    EXPECT_FALSE(game::Bullet::observer);
    EXPECT_EQ(game::Bullet::traceColor, game::Bullet::TRACE_COLOR);
    EXPECT_EQ(game::QuickPhys::scale, game::QuickPhys::START_SCALE);
    EXPECT_TRUE(game::ScoreData::XP_LEVEL_RANGES.empty());
    EXPECT_EQ(game::GameplayVals::GRAVITY, 30);
    EXPECT_EQ(game::GameplayVals::DEVICE_WIDTH, 0);
    EXPECT_DOUBLE_EQ(game::GameplayVals::PLAY_PANEL_SCALE, 0.8);
    EXPECT_TRUE(game::AdmobConfig::pub_id.empty());
    EXPECT_TRUE(game::GroundUtils::ground_points.empty());
    // The next draw must equal the first draw of a new generator with the default seed. The
    // cosmetic generator has a seed of its own, derived from the same default.
    EXPECT_EQ(platform::Random::global().next(), platform::Random(platform::Random::DEFAULT_SEED).next());
    EXPECT_EQ(platform::Random::cosmetic().next(),
              platform::Random(platform::Random::cosmeticSeed(platform::Random::DEFAULT_SEED)).next());
}

// Boot, play a level, restart it three times and leave it: nothing of the attempts stays alive.
TEST(GameMain, CensusReturnsToItsCountAfterALevelAndItsRestarts) {
    StartupRig rig("census");
    ASSERT_TRUE(rig.runUntil([&] { return rig.inMenu(); }, 600));
    rig.runTo(rig.app->frameCount() + 30);
    auto battle = game::Game::instance().gpuGamePlay;
    ASSERT_TRUE(battle);
    const auto& levels = game::Game::instance().levels();
    ASSERT_FALSE(levels.empty());
    // runTo() takes an absolute frame number, so the current count is added to run n more frames.
    auto frames = [&](int n) { rig.runTo(rig.app->frameCount() + n); };

    // A first level makes what lives for the rest of the run once its tank has had a turn: the
    // joystick, the preview's dots, the tank's pictures.
    battle->gamePlayModel->startGame(std::make_shared<const vo::LevelVO>(levels.front()));
    frames(200);
    battle->gamePlayModel->exitGamePlay();
    frames(30);

    // Counted after the warm-up level has been left, so that what it creates for the rest of the
    // run belongs to the baseline and is not taken for a leak.
    const auto objects = platform::Census::displayObjects();
    const auto subscriptions = platform::Census::subscriptions();
    battle->gamePlayModel->startGame(std::make_shared<const vo::LevelVO>(levels.front()));
    frames(30);
    const auto objectsInPlay = platform::Census::displayObjects();
    EXPECT_GT(objectsInPlay, objects) << "the level's elements are on the battlefield";
    for (int i = 0; i < 3; ++i) {
        battle->gamePlayModel->restartGamePlay();
        frames(30);
        // Compared with the first start and not with the previous restart, so a slow growth cannot
        // hide.
        EXPECT_EQ(platform::Census::displayObjects(), objectsInPlay) << "restart " << i + 1;
    }
    battle->gamePlayModel->exitGamePlay();
    frames(30);
    EXPECT_EQ(platform::Census::displayObjects(), objects);
    EXPECT_EQ(platform::Census::subscriptions(), subscriptions);
}
