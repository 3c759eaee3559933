/*
 * Checks how a level record becomes a running battle: the check that refuses a level, the building
 * of elements with their shapes and pictures, the maximum score and the camera's opening frame.
 * Most tests make a level with flatLevel, change it, start it in a fresh Battle and run a frame
 * before looking at the result. Some call the model's startGame directly, which goes around the
 * check made by the simulation's own start, to see what the builder does with a bad record by
 * itself. The score points are static and shared between tests, so the test that changes them puts
 * the earlier values back.
 */
#include "../BattleTestKit.hpp"

#include "game/gamePlay/mvc/model/levels/LevelsModel.hpp"
#include "game/gamePlay/utils/ElementsUtils.hpp"
#include "game/gamePlay/utils/GroundUtils.hpp"
#include "game/gamePlay/utils/LevelUtils.hpp"
#include "game/mvc/data/ScoreData.hpp"
#include "platform/core/Log.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

using namespace battle_test;
using game::ElementsUtils;
using game::LevelUtils;

TEST(LevelUtils, WhatIsBuiltAndWhatIsSkipped) {
    struct Case {
        const char* what;
        vo::ElementVO record;
        bool built;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    auto mirrored = [](vo::ElementVO e) {
        e.mirror = true;
        return e;
    };
    // The right edge 3210 and the bottom 1415 belong to the field, so a record exactly there is
    // built, while 3210.5 or -1 is skipped.
    const std::vector<Case> cases = {
        {"the far corner is inside", record(3, 0, 3210, 1415), true},
        {"half a pixel beyond the right edge", record(3, 0, 3210.5, 1100), false},
        {"above the top", record(3, 0, 1000, -1), false},
        {"flag 10000", record(10000, 0, 1000, 1100), true},
        {"flag 10001 has no picture", record(10001, 0, 1000, 1100), false},
        {"flag 10002 has no picture", record(10002, 0, 1000, 1100), false},
        {"a fifth rank has no material", record(1000, 4, 1000, 1100), false},
        {"soldier 1015", record(1015, 3, 1000, 1100), true},
        {"id 6 has no shape", record(6, 0, 1000, 1100), false},
        {"base 108", record(108, 2, 1000, 1100), true},
        {"base 109 has no shape", record(109, 2, 1000, 1100), false},
        {"x not a number", record(3, 0, nan, 1100), false},
        {"y infinite", record(3, 0, 1000, std::numeric_limits<double>::infinity()), false},
        {"rotation not a number", record(3, 0, 1000, 1100, nan), false},
        {"mirrored box", mirrored(record(3, 0, 1000, 1100)), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Battle b;
        platform::Log::Capture capture;
        const vo::LevelVO level = flatLevel({c.record});
        // The level check objects to the three non-finite rows but lets unknown ids, missing
        // materials and slightly outside positions pass. Those are dropped one by one while
        // building, so the level itself still plays.
        const bool finite = std::isfinite(c.record.xPos) && std::isfinite(c.record.yPos) && std::isfinite(c.record.rot);
        // Refused when the level is loaded; built without the check, the element alone is refused.
        EXPECT_EQ(LevelUtils::checkLevel(level).empty(), finite);
        b.sim.setLevels({level});
        // Calling the model directly skips the check, which would otherwise stop the non-finite
        // rows before the builder saw them.
        b.model().startGame(std::make_shared<const vo::LevelVO>(level));
        b.sim.runFrames(1);
        EXPECT_EQ(b.elements().size(), c.built ? 1u : 0u);
        // The ground and the walls are two bodies that exist in any case; a built element is the
        // third.
        EXPECT_EQ(b.world().gamePhxWorld()->GetBodyCount(), c.built ? 3 : 2);
        if (!c.built) {
            // A skipped record must not count towards the score, or the maximum could never be
            // reached.
            EXPECT_EQ(b.sim.battle().levelsModel->maxScore, 0);
        }
    }
}

TEST(LevelUtils, ShapeClassesAndPictures) {
    struct Case {
        std::int32_t id;
        bool mirror;
        const char* shape;
        const char* picture;
    };
    // Mirroring changes the shape class for the L piece but not for the box, and the picture name
    // stays the same either way. Id 1111, the tank's, has neither shape nor picture here, so both
    // come back empty.
    for (const Case& c : {Case{0, false, "ShapeI", "Item1"}, Case{1, false, "ShapeL", "Item2"},
                          Case{1, true, "MirrorShapeL", "Item2"}, Case{3, true, "ShapeBox", "Item4"},
                          Case{5, false, "SmallCircle", "Item6"}, Case{100, false, "SmallBase1", "Base1"},
                          Case{108, false, "BigBase3", "Base9"}, Case{1000, false, "SoldierShape", "Zombie1"},
                          Case{1007, false, "SoldierShape", "Zombie4"}, Case{10000, false, "FlagShape", "flag"},
                          Case{1111, false, "", ""}}) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(ElementsUtils::getShapeName(c.id, c.mirror), c.shape);
        EXPECT_EQ(ElementsUtils::getTextureName(c.id).value_or(""), c.picture);
    }
    Battle b;
    auto frames = ElementsUtils::getElementsTextures(0, false);
    ASSERT_TRUE(frames);
    EXPECT_EQ(frames->size(), 7u);
    EXPECT_EQ(ElementsUtils::getElementsTextures(1000, false)->size(), 4u);
}

TEST(LevelUtils, PicturesStartOnTheMaterialOrRankFrameAndMirror) {
    Battle b;
    vo::ElementVO l = record(1, 2, 1000, 1100);
    l.mirror = true;
    ASSERT_TRUE(b.startLevel(flatLevel({record(0, 0, 500, 1100), record(0, 1, 600, 1100), record(0, 2, 700, 1100),
                                        record(0, 3, 800, 1100), record(1002, 2, 900, 1100), l})));
    auto e = b.elements();
    ASSERT_EQ(e.size(), 6u);
    // Blocks have seven frames shared unevenly by four materials, whose first frames are 0, 1, 3
    // and 6. A soldier's frame is its rank, here 2. The mirrored L of material 2 starts on frame 3
    // like the unmirrored block of that material.
    const int frames[] = {0, 1, 3, 6, 2, 3};
    for (size_t i = 0; i < e.size(); ++i) EXPECT_EQ(e[i]->picture()->currentFrame(), frames[i]) << i;
    EXPECT_EQ(e[5]->picture()->scaleX(), -1);
    EXPECT_EQ(e[0]->picture()->scaleX(), 1);
    // Centred on the body origin.
    EXPECT_NEAR(e[0]->picture()->getBounds(e[0]->bodyContainer().get()).x, -15, 0.5);
}

TEST(LevelUtils, FlagFollowsTheWind) {
    struct Case {
        int wind, direction;
        float fps, scaleX, xPos;
    };
    // The rate is 12 + 14 x wind, so wind 2 gives 40, and a negative wind counts as calm and gives
    // 12. Direction 0 also moves the flag 10 pixels to the right, while direction 1 flips the
    // picture and leaves the position. The largest wind needs floating-point arithmetic, since 14
    // times it does not fit in 32 bits.
    for (const Case& c : {Case{2, 0, 40, 1, 1010}, Case{0, 1, 12, -1, 1000}, Case{-3, 1, 12, -1, 1000},
                          Case{2147483647, 0, float(12 + 14 * 2147483647.0), 1, 1010}}) {
        SCOPED_TRACE(c.wind);
        Battle b;
        vo::LevelVO level = flatLevel({record(10000, 0, 1000, 1100)});
        level.wind = c.wind;
        level.windDirection = c.direction;
        ASSERT_TRUE(b.startLevel(level));
        auto flag = b.elements().front();
        auto clip = std::dynamic_pointer_cast<platform::MovieClip>(flag->picture());
        EXPECT_EQ(clip->fps(), c.fps);
        EXPECT_EQ(clip->scaleX(), c.scaleX);
        EXPECT_TRUE(clip->playing());
        EXPECT_NEAR(flag->bodyModel()->GetPosition().x * 60, c.xPos, 1e-3);
        EXPECT_DOUBLE_EQ(flag->energy, 5);
    }
}

// Configured points and granted shots of any size give a maximum score held within 32 bits.
TEST(LevelUtils, MaximumScoreStaysWithinItsRangeWhateverTheConfiguration) {
    // Leftover shots are those beyond the first, so one shot earns nothing and the first row is 5
    // + 5 + 1 = 11. In the last row 2147483646 leftover shots at 1000 points must be held at the
    // top of the range instead of wrapping to a negative score.
    const struct {
        double points;       // each of the soldier's and the ammunition's points
        std::int32_t shots;  // of the one kind of ammunition
        std::int32_t maxScore;
    } cases[] = {
        {5, 1, 5 + 5 + 1},                 // a private destroyed and dropped, one more combo point
        {1e300, 1, 2147483647},
        {-1e300, 1, -2147483647},          // held at the bottom, then one combo point
        {1000, 2147483647, 2147483647},    // the leftover shots alone pass 32 bits
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.points);
        Battle b;
        // These values are static and outlive the Battle, so they are kept here and restored at
        // the end of the round; the bunker's total further down depends on them.
        const double shipped[] = {game::ScoreData::PRIVATE_DESTROY_POINTS, game::ScoreData::PRIVATE_DROP_POINTS,
                                  game::ScoreData::LEFT_AMMO_POINTS};
        game::ScoreData::PRIVATE_DESTROY_POINTS = c.points;
        game::ScoreData::PRIVATE_DROP_POINTS = c.points;
        game::ScoreData::LEFT_AMMO_POINTS = c.points;
        vo::LevelVO level = flatLevel({record(1000, 0, 2000, 1100)});
        level.ammo = {{0, c.shots, 1}};
        ASSERT_TRUE(b.startLevel(level));
        EXPECT_EQ(b.sim.battle().levelsModel->maxScore, c.maxScore);
        game::ScoreData::PRIVATE_DESTROY_POINTS = shipped[0];
        game::ScoreData::PRIVATE_DROP_POINTS = shipped[1];
        game::ScoreData::LEFT_AMMO_POINTS = shipped[2];
    }
    // Cutting each value first gives 2 + 0 = 2. Rounding down would turn -0.9 into -1 and end at
    // 1.
    game::LevelsModel model;
    model.addMaxScore(std::nan(""));
    model.addMaxScore(2.9);
    model.addMaxScore(-0.9);
    EXPECT_EQ(model.maxScore, 2) << "each value is cut toward zero; not-a-number adds nothing";
}

TEST(LevelUtils, MaximumScoreOfTheBunker) {
    Battle b;
    ASSERT_TRUE(b.startFixture());
    // Three privates (3 x 551) and ten wood blocks (10 x 13); titan adds nothing; six shots in all,
    // the five beyond the first worth 5000 each.
    EXPECT_EQ(b.sim.battle().levelsModel->maxScore, 26783);
    b.sim.restart();
    b.sim.runFrames(1);
    // A restart has to begin the sum at zero again; adding to the old one would give 53566.
    EXPECT_EQ(b.sim.battle().levelsModel->maxScore, 26783);
}

TEST(LevelUtils, CameraPoints) {
    // The record at 3210.5 lies outside the field, yet it still widens the frame, held at 3210.
    vo::LevelVO level = flatLevel({record(3, 0, 2000, 1100), record(3, 0, 3210.5, 900), record(3, 0, 2500, 1200)});
    // A second tank must affect neither result: the tank point stays at the first one's x of 300,
    // and the width still starts at 2000, not at 50.
    vo::ElementVO secondTank(vo::ElementVO::TANK_ID);
    secondTank.xPos = 50;
    level.gameElements.push_back(secondTank);
    auto p = LevelUtils::getZoomerPoints(level);
    ASSERT_TRUE(p.tank);
    EXPECT_EQ(p.tank->x, 300);
    EXPECT_DOUBLE_EQ(p.width, 1210);  // from 2000 to the clamp at 3210
    // Halfway between 2000 and 3210.
    EXPECT_FLOAT_EQ(p.centre.x, 2605);
    EXPECT_FLOAT_EQ(p.centre.y, 600.5);  // the top stays at 1
    // The height runs from 1 to the lowest y, 1200, which is 1199 of the field's 1415 and gives a
    // zoom of about 0.153.
    EXPECT_NEAR(p.zoom, 1 - 1199.0 / 1415, 1e-12);
}

// Finite but far-out values would trip the physics engine's assertions: the check names the level
// and the value, the battle refuses to start it before any body is made, and the next level plays.
TEST(LevelUtils, FarOutValuesAreRefusedBeforeAnyBodyIsMade) {
    // Both limits are inclusive: a rotation of 1000000 degrees and an x of 4 x 3210 = 12840 still
    // play, while one more is refused. Element 0 is the tank that flatLevel adds, so the record
    // passed in is element 1.
    const struct {
        const char* what;
        std::function<void(vo::LevelVO&)> change;
        std::string named;  // empty: the level plays
    } cases[] = {
        {"rotation 1e300", [](vo::LevelVO& l) { l.gameElements[1].rot = 1e300; }, "element 1 (id 3) has rotation 1e+300"},
        {"rotation past a million degrees", [](vo::LevelVO& l) { l.gameElements[1].rot = -1000001; }, "has rotation -1000001, outside +-1000000 degrees"},
        {"rotation of a million degrees", [](vo::LevelVO& l) { l.gameElements[1].rot = 1e6; }, ""},
        {"tank at x 1e300", [](vo::LevelVO& l) { l.gameElements[0].xPos = 1e300; },
         "element 0 (id 1111) at (1e+300, 1150) lies far outside the battlefield"},
        {"element at y -1e300", [](vo::LevelVO& l) { l.gameElements[1].yPos = -1e300; }, "at (2000, -1e+300)"},
        {"element four fields away", [](vo::LevelVO& l) { l.gameElements[1].xPos = 4 * 3210; }, ""},
        {"element past four fields", [](vo::LevelVO& l) { l.gameElements[1].xPos = 4 * 3210 + 1; }, "at (12841, 1100)"},
        {"ground point at x 1e300", [](vo::LevelVO& l) { l.groundCoordinates.back().x = 1e300; },
         "ground point 1 at (1e+300, 1200) lies far outside the battlefield"},
        {"ground point at y 1e20", [](vo::LevelVO& l) { l.groundCoordinates.front().y = 1e20; }, "ground point 0 at (0, 1e+20)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        vo::LevelVO level = flatLevel({record(3, 0, 2000, 1100)}, "F1M1L3");
        c.change(level);
        const std::string problem = LevelUtils::checkLevel(level);
        Battle b;
        // The second level is sound and shows that a refusal leaves the simulation able to start
        // another one.
        b.sim.setLevels({level, flatLevel({record(3, 0, 2000, 1100)}, "F1M1L4")});
        std::string error;
        if (c.named.empty()) {
            EXPECT_EQ(problem, "");
            EXPECT_TRUE(b.sim.start("F1M1L3", &error)) << error;
            continue;
        }
        EXPECT_NE(problem.find("level F1M1L3"), std::string::npos) << problem;
        EXPECT_NE(problem.find(c.named), std::string::npos) << problem;
        EXPECT_FALSE(b.sim.start("F1M1L3", &error));
        // The start hands on the check's own text, so a caller sees the same level name and value.
        EXPECT_EQ(error, problem);
        b.sim.runFrames(1);
        // A frame is run first so that anything queued by the refused start would have shown up by
        // now.
        EXPECT_TRUE(b.elements().empty());
        ASSERT_TRUE(b.sim.start("F1M1L4", &error)) << error;
        b.sim.runFrames(1);
        EXPECT_EQ(b.elements().size(), 1u);
    }
}

TEST(LevelUtils, UnplayableLevelsAreNamed) {
    vo::LevelVO good = flatLevel({record(3, 0, 2000, 1100)}, "F1M1L3");
    EXPECT_EQ(LevelUtils::checkLevel(good), "");
    vo::LevelVO noGround = good;
    noGround.groundCoordinates.clear();
    EXPECT_NE(LevelUtils::checkLevel(noGround).find("F1M1L3"), std::string::npos);
    vo::LevelVO nan = good;
    nan.gameElements[1].yPos = std::nan("");
    EXPECT_NE(LevelUtils::checkLevel(nan).find("F1M1L3"), std::string::npos);

    // Built anyway (a level handed over without the check): walls only, and an error naming it.
    Battle b;
    platform::Log::Capture capture;
    b.sim.setLevels({noGround});
    // Goes straight to the model, as the simulation's start would refuse this level.
    b.sim.battle().gamePlayModel->startGame(std::make_shared<const vo::LevelVO>(noGround));
    b.sim.runFrames(1);
    EXPECT_TRUE(capture.contains("F1M1L3 has no ground points"));
    EXPECT_TRUE(game::GroundUtils::wall);
    // The ground body itself is still made, with no edges on it, so code that reads it does not
    // meet a null pointer.
    EXPECT_EQ(game::GroundUtils::ground->GetFixtureList(), nullptr);
}
