#include "game/mvc/data/GameplayVals.hpp"

#include "platform/core/Log.hpp"

#include <gtest/gtest.h>

using game::GameplayVals;

TEST(GameplayVals, ScaleStepsByWidth) {
    struct Row { double width; double panel; double screen; double config; };
    const Row rows[] = {
        {639, 0.8, 0.8, 0.4}, {640, 0.8, 1, 0.6},   {1280, 0.8, 1, 0.6}, {1900, 0.8, 1, 0.6},
        {1901, 1.5, 2, 0.8},  {2200, 1.5, 2, 0.8},  {2201, 1.6, 2.2, 1.6},
    };
    for (const Row& row : rows) {
        GameplayVals::reset();
        GameplayVals::setDeviceSize(row.width, 400);
        EXPECT_DOUBLE_EQ(GameplayVals::PLAY_PANEL_SCALE, row.panel) << row.width;
        EXPECT_DOUBLE_EQ(GameplayVals::PLAY_SCREEN_SCALE, row.screen) << row.width;
        EXPECT_DOUBLE_EQ(GameplayVals::USER_CONFIG_SCALE, row.config) << row.width;
    }
    GameplayVals::reset();
}

TEST(GameplayVals, DeviceSizeIsLandscapeWithTwoScaleFactors) {
    platform::Log::Capture log;
    for (auto [w, h] : {std::pair{1280.0, 720.0}, std::pair{720.0, 1280.0}}) {  // a portrait report too
        GameplayVals::reset();
        GameplayVals::setDeviceSize(w, h);
        EXPECT_EQ(GameplayVals::DEVICE_WIDTH, 1280);
        EXPECT_EQ(GameplayVals::DEVICE_HEIGHT, 720);
        EXPECT_EQ(GameplayVals::STAGE_WIDTH, 1280);
        EXPECT_EQ(GameplayVals::STAGE_HEIGHT, 720);
        EXPECT_DOUBLE_EQ(GameplayVals::DEVICE_SCALE_X, 1280.0 / 760.0);
        EXPECT_DOUBLE_EQ(GameplayVals::DEVICE_SCALE_Y, 720.0 / 590.0);
        EXPECT_EQ(GameplayVals::VIEWPORT_WIDTH, 1280);
    }
    EXPECT_TRUE(log.contains("GameplayVals.DEVICE_WIDTH = 1280"));
    EXPECT_TRUE(log.contains("GameplayVals.DEVICE_HEIGHT = 720"));
    EXPECT_TRUE(log.contains("GameplayVals.DEVICE_SCALE = 0.8"));
    GameplayVals::reset();
}

TEST(GameplayVals, NormalizePowerIsFactorTimesPowerOverTen) {
    EXPECT_DOUBLE_EQ(GameplayVals::NORMALIZE_POWER(100, 35), 350);
    EXPECT_DOUBLE_EQ(GameplayVals::NORMALIZE_POWER(50, 10), 50);
    EXPECT_DOUBLE_EQ(GameplayVals::NORMALIZE_POWER(0, 35), 0);
}
