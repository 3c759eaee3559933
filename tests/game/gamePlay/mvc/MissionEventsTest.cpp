#include "../BattleTestKit.hpp"

#include "game/gamePlay/mvc/controller/GamePlayController.hpp"

#include <regex>

using namespace battle_test;

namespace {

// F1M1L1 of the shipped levels: three piercing shells, one soldier behind wood.
struct FirstLevel : Battle {
    FirstLevel() {
        std::string error;
        if (!sim.loadLevels(std::string(BRUM_ASSETS_OUT) + "/gpu/xml/data.xml", &error) || !sim.start("F1M1L1", &error))
            ADD_FAILURE() << error;
    }
    // The frame of every line of the event, in order.
    std::vector<int> frames(const std::string& type) {
        std::vector<int> out;
        static const std::regex frame("\"frame\":([0-9]+)");
        for (const auto& line : linesOf(type)) {
            std::smatch m;
            if (std::regex_search(line, m, frame)) out.push_back(std::stoi(m[1]));
        }
        return out;
    }
    // Runs until the first kill (the shots wait for the tank's turns), at most 600 frames.
    void runToKill() {
        for (int i = 0; i < 600 && linesOf("zombieKilled").empty(); ++i) sim.runFrames(1);
    }
    // The position of the first line of `type` after line `from` (-1 when none).
    int indexOf(const std::string& type, int from = -1) {
        const auto& lines = sim.lines();
        for (int i = from + 1; i < int(lines.size()); ++i)
            if (lines[std::size_t(i)].find("\"event\":\"" + type + "\"") != std::string::npos) return i;
        return -1;
    }
};

const battle_sim::Shot MISS_1{30, 0, -50, 10.5}, MISS_2{200, 0, -50, 10.5}, MISS_3{370, 0, -50, 10.5};
const battle_sim::Shot WIN{30, 0, -2.5, 35}, WIN_LAST{370, 0, -2.5, 35};

TEST(MissionEvents, OutOfShellsLeadsToTheScreenAfterTheLastRest) {
    FirstLevel level;
    level.sim.schedule({MISS_1, MISS_2, MISS_3}, {});
    // Up to the third rest (the villain's drive comes before the tank's first turn).
    for (int i = 0; i < 900 && level.frames("noMovement").size() < 3; ++i) level.sim.runFrames(1);
    ASSERT_EQ(level.frames("fire").size(), 3u);
    // "noAmmo" comes right after the third "fire", and shows nothing on its own.
    const int thirdFire = level.indexOf("fire", level.indexOf("fire", level.indexOf("fire")));
    EXPECT_EQ(level.indexOf("noAmmo"), thirdFire + 1);
    const auto rests = level.frames("noMovement");
    ASSERT_EQ(rests.size(), 3u);
    EXPECT_TRUE(level.frames("noAmmoScreen").empty()) << "not before 1.3 s after the last rest";
    level.sim.runFrames(100);
    EXPECT_EQ(level.frames("noAmmoScreen"), std::vector<int>{rests[2] + 39});
    EXPECT_TRUE(level.frames("victoryScreen").empty());
}

TEST(MissionEvents, VictoryComesASecondAfterTheLastKill) {
    struct Case {
        const char* name;
        std::vector<battle_sim::Shot> shots;
    };
    for (const Case& c : {Case{"first shot wins", {WIN}}, Case{"the last shell wins", {MISS_1, MISS_2, WIN_LAST}}}) {
        SCOPED_TRACE(c.name);
        FirstLevel level;
        level.sim.schedule(c.shots, {});
        level.sim.runFrames(700);
        const auto kills = level.frames("zombieKilled");
        ASSERT_FALSE(kills.empty());
        EXPECT_EQ(level.frames("victoryScreen"), std::vector<int>{kills.back() + 30});
        EXPECT_EQ(level.frames("levelCompleted"), std::vector<int>{kills.back() + 30});
        EXPECT_LT(level.indexOf("victoryScreen"), level.indexOf("levelCompleted"));
        EXPECT_TRUE(level.frames("noAmmoScreen").empty());
        // The rest after the win keeps the joystick off, shells or not.
        EXPECT_FALSE(level.frames("noMovement").empty());
        EXPECT_FALSE(level.sim.battle().gamePlayController->joystickOn());
    }
}

TEST(MissionEvents, ARestartInsideAWaitAnnouncesNothingIntoTheNewAttempt) {
    {
        FirstLevel level;  // inside the victory's second
        level.sim.schedule({WIN}, {});
        level.runToKill();
        ASSERT_EQ(level.frames("zombieKilled").size(), 1u);
        ASSERT_TRUE(level.frames("victoryScreen").empty());
        level.sim.restart();
        level.sim.runFrames(120);
        EXPECT_TRUE(level.frames("victoryScreen").empty());
        EXPECT_TRUE(level.frames("levelCompleted").empty());
        EXPECT_FALSE(level.model().allZombiesKilled);
    }
    {
        FirstLevel level;  // inside the out-of-shells screen's 1.3 s
        level.sim.schedule({MISS_1, MISS_2, MISS_3}, {});
        level.sim.runFrames(480);
        ASSERT_TRUE(level.frames("noAmmoScreen").empty());
        level.sim.restart();
        level.sim.runFrames(120);
        EXPECT_TRUE(level.frames("noAmmoScreen").empty());
    }
    {
        FirstLevel level;  // an exit inside the victory's second
        level.sim.schedule({WIN}, {});
        level.runToKill();
        level.model().exitGamePlay();
        level.sim.runFrames(120);
        EXPECT_TRUE(level.frames("victoryScreen").empty());
    }
}

TEST(MissionEvents, ALevelWithoutSoldiersIsWonOnItsFirstCount) {
    Battle battle;
    ASSERT_TRUE(battle.startLevel(flatLevel({record(101, 0, 900, 1180)})));
    battle.sim.runFrames(40);
    EXPECT_TRUE(battle.model().allZombiesKilled);
    const auto victories = battle.linesOf("victoryScreen");
    ASSERT_EQ(victories.size(), 1u);
    EXPECT_NE(victories[0].find("\"frame\":31"), std::string::npos) << victories[0] << ": 1 s after the build";
}

} // namespace
