/*
 * Checks the static values of GameplayVals: the scales that setDeviceSize() picks from the
 * device's width, the power formula, and the fields a config file may overwrite. These values are
 * shared by the whole process, so a test that changes them calls reset() before it reads them and
 * leaves the built-in values behind for the next test.
 */
#include "game/mvc/data/GameplayVals.hpp"

#include "platform/core/Log.hpp"

#include <gtest/gtest.h>

#include <iterator>
#include <variant>

using game::GameplayVals;

TEST(GameplayVals, ScaleStepsByWidth) {
    struct Row { double width; double panel; double screen; double config; };
    // The widths sit on both sides of each step. At 1900 the panel scale is still 0.8, at 1901 it
    // is 1.5, and it holds up to 2200 before 2201 gives 1.6.
    const Row rows[] = {
        {639, 0.8, 0.8, 0.4}, {640, 0.8, 1, 0.6},   {1280, 0.8, 1, 0.6}, {1900, 0.8, 1, 0.6},
        {1901, 1.5, 2, 0.8},  {2200, 1.5, 2, 0.8},  {2201, 1.6, 2.2, 1.6},
    };
    for (const Row& row : rows) {
        // Without a reset per row, a scale left by the row before could pass for this row's
        // result, as 640, 1280 and 1900 expect the same three numbers.
        GameplayVals::reset();
        // The height of 400 is below every width in the table, so the width stays the longer side
        // and is not swapped.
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
        // The axes scale separately: 1280 / 760 is about 1.68 while 720 / 590 is about 1.22, so
        // one factor cannot stand in for the other.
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

// One table: game_configs.xml's fields carry the built-in values that reset() puts back.
TEST(GameplayVals, ConfigFieldsAndResetShareTheBuiltInValues) {
    struct Row { const char* element; double builtIn; bool readAsNumber; };
    const Row rows[] = {
        {"GRAVITY", 30, false},          {"TOTAL_BOUNCER_HITS", 6, false}, {"WOOD_ENERGY", 30, true},
        {"CONCRETE_ENERGY", 40, true},   {"STEEL_ENERGY", 50, true},       {"TITAN_ENERGY", 1000000, true},
        {"PRIVATE_ENERGY", 10, true},    {"CAPTAIN_ENERGY", 10, true},     {"MAJOR_ENERGY", 10, true},
        {"GENERAL_ENERGY", 10, true},
    };
    // Each field's target points at the GameplayVals variable itself, so a write through it
    // changes the live value and the list stays usable after reset().
    const auto fields = GameplayVals::configFields();
    // The loops below index both lists with the same i, so a difference in length has to stop the
    // test here.
    ASSERT_EQ(fields.size(), std::size(rows));
    for (std::size_t i = 0; i < fields.size(); ++i) {
        EXPECT_STREQ(fields[i].element, rows[i].element);
        EXPECT_EQ(fields[i].builtIn, rows[i].builtIn) << rows[i].element;
        EXPECT_EQ(fields[i].readAsNumber, rows[i].readAsNumber) << rows[i].element;
        // What the XML writes, reset() takes back.
        if (auto* real = std::get_if<double*>(&fields[i].target)) **real = -1;
        else *std::get<std::int32_t*>(fields[i].target) = -1;
    }
    // These two have no row in the table above, so they are changed by hand to show that reset()
    // restores more than the config fields.
    GameplayVals::TANK_SCALE = 3;
    GameplayVals::WORLD_STEP = 1;
    GameplayVals::reset();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const double now = std::visit([](auto* t) { return static_cast<double>(*t); }, fields[i].target);
        EXPECT_EQ(now, rows[i].builtIn) << rows[i].element;
    }
    EXPECT_DOUBLE_EQ(GameplayVals::TANK_SCALE, 0.8);
    EXPECT_DOUBLE_EQ(GameplayVals::WORLD_STEP, 1.0 / 30.0);
}
