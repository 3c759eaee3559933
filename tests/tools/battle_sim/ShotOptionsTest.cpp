// battle_sim's shots and presses: the option forms it takes and refuses, and a scripted split.
#include "../../game/gamePlay/BattleTestKit.hpp"

using battle_sim::parseOptions;

TEST(BattleSimShots, ShotAndPressOptions) {
    std::string error;
    // A shot is written as frame, kind, angle, power, and the option may be repeated, with the
    // shots kept in the order given.
    auto o = parseOptions({"--level", "F1M1L1", "--shot", "5,1,-30,35", "--shot", "90,3,0,10.5", "--press", "12"}, &error);
    ASSERT_TRUE(o) << error;
    ASSERT_EQ(o->shots.size(), 2u);
    EXPECT_EQ(o->shots[0].frame, 5u);
    EXPECT_EQ(o->shots[0].kind, 1);
    EXPECT_DOUBLE_EQ(o->shots[0].angle, -30);
    EXPECT_DOUBLE_EQ(o->shots[1].power, 10.5);
    ASSERT_EQ(o->presses.size(), 1u);
    EXPECT_EQ(o->presses[0], 12u);
    // These probe the borders one at a time: kind 4, power 36 and angles -51 and 26 are out of
    // range, and a power of exactly 10 is refused while 10.5 passes above. "nan" needs care, since
    // every ordered comparison with it is false and a plain "too low or too high" test would let
    // it through.
    for (const char* bad : {"5,4,0,35", "5,1,0", "5,1,0,36", "5,1,0,9", "5,1,0,10", "5,1,-51,20", "5,1,26,20", "x,1,0,20", "5,1,up,20", "5,1,0,20,1", "5,1,nan,20"}) {
        SCOPED_TRACE(bad);
        // Without this a message left from the case before could satisfy the check below.
        error.clear();
        EXPECT_FALSE(parseOptions({"--level", "F1M1L1", "--shot", bad}, &error));
        EXPECT_NE(error.find("--shot"), std::string::npos) << error;
    }
    EXPECT_FALSE(parseOptions({"--level", "F1M1L1", "--press", "-1"}, &error));
}

TEST(BattleSimShots, ScriptedExplosiveSplitLogsThreeExplosionsAndOneEnd) {
    battle_test::Battle b;
    auto level = battle_test::flatLevel({});
    level.ammo = {{0, 0, 0}, {1, 1, 0}};
    ASSERT_TRUE(b.startLevel(level));
    // The shot waits for the tank's first turn; the presses come 12 and 13 frames after it.
    b.sim.schedule({{3, 1, -45, 15}}, {});
    while (!b.sim.tankTurn() && b.sim.frame() < 600) b.sim.runFrames(1);
    // The loop also ends at frame 600, so this tells a turn that came from one that never did.
    ASSERT_TRUE(b.sim.tankTurn());
    const auto turn = b.sim.frame();
    b.sim.schedule({{turn + 1, 1, -45, 15}}, {turn + 13, turn + 14});
    b.sim.runFrames(200);
    EXPECT_EQ(b.linesOf("shell").size(), 1u);
    EXPECT_EQ(b.linesOf("press").size(), 2u);
    // Three explosions but one end: the parts of a split shell must together close the shot once,
    // not once for each part.
    EXPECT_EQ(b.linesOf("explosion").size(), 3u);
    EXPECT_EQ(b.linesOf("bulletDestroyed").size(), 1u);
    EXPECT_EQ(b.linesOf("noMovement").size(), 1u);
}
