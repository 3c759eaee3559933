// Turn-by-turn plays, the forked plays that share their first shots, the solver and the stored
// solutions, on the fixture level: three privates, two on titan boxes and one under a wooden gate.
#include "../../game/gamePlay/BattleTestKit.hpp"

#include "level_check/ForkedPlays.hpp"
#include "level_check/LevelSolver.hpp"
#include "level_check/Solutions.hpp"
#include "level_check/TurnPlayer.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace battle_test;
using levelcheck::PlannedShot;
using levelcheck::PlayResult;
using levelcheck::TurnPlayer;

namespace {

// Measured on the fixture through the tank: an explosive shell with the barrel at -25 degrees and
// power 30 brings all three down; at -15 it kills two and leaves the third.
const PlannedShot WINS{1, -25, 30, -1};
const PlannedShot KILLS_TWO{1, -15, 30, -1};
const PlannedShot INTO_THE_GROUND{0, 25, 10.5, -1};

struct Fixture : Battle {
    Fixture() {
        std::string error;
        if (!sim.loadLevels(fixtureLevels(), &error)) ADD_FAILURE() << error;
    }
};

void expectSame(const PlayResult& a, const PlayResult& b, const std::string& what) {
    EXPECT_EQ(a.built, b.built) << what;
    EXPECT_EQ(a.won, b.won) << what;
    EXPECT_EQ(a.stuck, b.stuck) << what;
    EXPECT_EQ(a.killed, b.killed) << what;
    EXPECT_EQ(a.shotsFired, b.shotsFired) << what;
    EXPECT_EQ(a.wonFrame, b.wonFrame) << what;
    EXPECT_EQ(a.frames, b.frames) << what;
    EXPECT_EQ(a.score, b.score) << what;
}

std::string tempPath(const std::string& name) {
    return (std::filesystem::temp_directory_path() /
            (std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
             std::to_string(getpid()) + "_" + name))
        .string();
}

} // namespace

TEST(TurnPlayer, WinsWhenTheLastSoldierDiesAndFiresNothingAfter) {
    Fixture f;
    levelcheck::ForkedPlays plays(f.sim, 3);
    const auto results = plays.run({{FIXTURE_LEVEL, {WINS, KILLS_TWO}},
                                    {FIXTURE_LEVEL, {KILLS_TWO}},
                                    {FIXTURE_LEVEL, {INTO_THE_GROUND, INTO_THE_GROUND}},
                                    {"F9M9L9", {WINS}}});
    ASSERT_EQ(results.size(), 4u);
    EXPECT_TRUE(results[0].won);
    EXPECT_EQ(results[0].soldiers, 3);
    EXPECT_EQ(results[0].killed, 3);
    EXPECT_EQ(results[0].shotsFired, 1) << "no shot after the win";
    EXPECT_GT(results[0].wonFrame, TurnPlayer::AIM);

    EXPECT_FALSE(results[1].won);
    EXPECT_EQ(results[1].killed, 2);
    EXPECT_FALSE(results[1].stuck);
    EXPECT_GT(results[1].score, results[2].score) << "two kills rank above shells in the ground";

    EXPECT_FALSE(results[2].won);
    EXPECT_EQ(results[2].shotsFired, 2);
    EXPECT_EQ(results[2].killed, 0);

    EXPECT_FALSE(results[3].built) << "no such level";
}

TEST(TurnPlayer, ForkingAfterTheFirstShotsEqualsPlayingFromTheStart) {
    Fixture f;
    levelcheck::ForkedPlays plays(f.sim, 3);
    const std::vector<PlannedShot> lasts = {WINS, INTO_THE_GROUND, {2, -22, 31, -1}, {1, -30, 28, 12}, {3, -12, 35, -1}};
    const auto shared = plays.runAfter(FIXTURE_LEVEL, {KILLS_TWO}, lasts);
    ASSERT_EQ(shared.size(), lasts.size());
    for (size_t i = 0; i < lasts.size(); ++i) {
        const auto whole = plays.run({{FIXTURE_LEVEL, {KILLS_TWO, lasts[i]}}});
        expectSame(shared[i], whole.at(0), "last shot " + std::to_string(i));
        EXPECT_EQ(shared[i].shotsFired, 2);
    }

    // Taken two at a time from the one build, the same; stopping at a win ends with its round.
    size_t firstWin = lasts.size();
    for (size_t i = lasts.size(); i-- > 0;)
        if (shared[i].won) firstWin = i;
    ASSERT_LT(firstWin, lasts.size()) << "some last shot wins";
    for (bool untilWon : {false, true}) {
        const auto rounds = plays.runRounds(FIXTURE_LEVEL, {KILLS_TWO}, lasts, 2, untilWon);
        ASSERT_EQ(rounds.size(), untilWon ? std::min(lasts.size(), firstWin / 2 * 2 + 2) : lasts.size());
        for (size_t i = 0; i < rounds.size(); ++i)
            expectSame(rounds[i], shared[i], (untilWon ? "until won" : "in rounds") + std::string(", last shot ") + std::to_string(i));
    }

    // Last, as it leaves the battle played: a play in the test's own process, never forked, comes
    // out the same.
    expectSame(TurnPlayer::play(f.sim, FIXTURE_LEVEL, {KILLS_TWO, lasts[2]}), shared[2], "unforked");
}

// Work dealt to lanes comes back in order, however large each result; a lane that dies leaves its
// results unmade and the other lanes' results stand.
TEST(ForkedPlays, LanesHandBackEveryResultInOrderAndNothingOfALaneThatDied) {
    struct Done {
        bool made = false;
        size_t square = 0;
        char padding[40000] = {};  // more than a pipe holds, from every lane at once
    };
    constexpr int LANES = 4;
    constexpr size_t DIES_AT = 9;  // lane 1 dies there, after having made 1 and 5
    const auto done = levelcheck::ForkedPlays::sideBySide<Done>(30, LANES, [](size_t i) {
        if (i == DIES_AT) _exit(3);
        Done d;
        d.made = true;
        d.square = i * i;
        d.padding[sizeof d.padding - 1] = char(i);
        return d;
    });
    ASSERT_EQ(done.size(), 30u);
    for (size_t i = 0; i < done.size(); ++i) {
        const bool lost = i % LANES == DIES_AT % LANES && i >= DIES_AT;
        EXPECT_EQ(done[i].made, !lost) << i;
        if (lost) continue;
        EXPECT_EQ(done[i].square, i * i) << i;
        EXPECT_EQ(done[i].padding[sizeof done[i].padding - 1], char(i)) << i;
    }
}

TEST(TurnPlayer, RefusesShotsNoPlayerCanAim) {
    struct Case {
        PlannedShot shot;
        const char* problem;  // empty: a shot a player can aim
    };
    const Case cases[] = {
        {{0, -50, 10.5, -1}, ""},
        {{1, 25, 35, 40}, ""},
        {{3, -10, 35, -1}, ""},
        {{4, -10, 20, -1}, "not a shell kind"},
        {{0, -51, 20, -1}, "angle"},
        {{0, 26, 20, -1}, "angle"},
        {{0, std::nan(""), 20, -1}, "angle"},
        {{2, -10, 10, -1}, "power"},
        {{2, -10, 36, -1}, "power"},
        {{3, -10, 30, -1}, "bouncer"},
        {{0, -10, 30, 5}, "explosive"},
    };
    for (const Case& c : cases) {
        const std::string problem = TurnPlayer::checkShot(c.shot);
        if (std::string(c.problem).empty()) EXPECT_EQ(problem, "") << c.shot.kind << " " << c.shot.angle;
        else EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
    }
}

TEST(LevelSolver, FindsAWinWithinTheGrantedShotsAndItReplays) {
    Fixture f;
    levelcheck::ForkedPlays plays(f.sim, 4);
    levelcheck::LevelSolver solver(plays);
    auto solution = solver.solve(FIXTURE_LEVEL, {0, 1, 0, 0});
    ASSERT_TRUE(solution);
    ASSERT_EQ(solution->shots.size(), 1u);
    EXPECT_EQ(solution->shots[0].kind, 1) << "the only kind granted";
    EXPECT_TRUE(solution->result.won);
    EXPECT_GE(solution->steady, 0);
    EXPECT_GT(solution->window, 0) << "some first shots of the grid win alone";
    EXPECT_LT(solution->window, 1);
    const auto replayed = plays.run({{FIXTURE_LEVEL, solution->shots}});
    expectSame(replayed.at(0), solution->result, "replay");

    // Nothing granted, nothing found.
    EXPECT_FALSE(solver.solve(FIXTURE_LEVEL, {0, 0, 0, 0}));
}

// The single shots of the grid: stopping at the first win plays less than the whole grid and the
// shot it names wins when played again; the whole grid of a kind finds the share of first shots the
// solver measures.
TEST(LevelSolver, SingleShotsStopAtTheFirstWinOrCountTheGridsWins) {
    Fixture f;
    levelcheck::ForkedPlays plays(f.sim, 4);
    levelcheck::LevelSolver solver(plays);
    const auto first = solver.singleShots(FIXTURE_LEVEL, {0, 1, 0, 0}, true);
    ASSERT_TRUE(first.winner);
    EXPECT_LT(first.tried, 31u * 11u * 2u) << "31 angles, 11 powers, split or not";
    EXPECT_EQ(first.winner->kind, 1);
    EXPECT_TRUE(plays.run({{FIXTURE_LEVEL, {*first.winner}}}).at(0).won);

    const TurnPlayer::Ammo bouncer{0, 0, 0, 1};
    const auto all = solver.singleShots(FIXTURE_LEVEL, bouncer, false);
    EXPECT_EQ(all.tried, 61u) << "angles 1.25 degrees apart, always at full power";
    EXPECT_EQ(all.won > 0, all.winner.has_value());
    if (const auto solution = solver.solve(FIXTURE_LEVEL, bouncer))
        EXPECT_DOUBLE_EQ(solution->window, double(all.won) / double(all.tried));
    else
        EXPECT_EQ(all.won, 0u);

    // Nothing granted, nothing played.
    EXPECT_EQ(solver.singleShots(FIXTURE_LEVEL, {0, 0, 0, 0}, false).tried, 0u);
}

TEST(Solutions, WrittenInCampaignOrderAndReadBackExactly) {
    std::map<std::string, levelcheck::StoredSolution> stored;
    stored["F1M2L10"] = {{{1, -22.35, 27.55, 14}, {3, 12.5, 35, -1}}, 211, 3, 0.0425};
    stored["F1M2L9"] = {{{0, -0.1, 10.5, -1}}, 60, 4};
    stored["F1M10L1"] = {{{2, -49.99, 34.99, -1}}, 70, 0};
    const std::string path = tempPath("solutions.json");
    std::string error;
    ASSERT_TRUE(levelcheck::Solutions::write(path, stored, "Cromwell mod_0", &error)) << error;
    std::ifstream in(path);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_LT(text.find("F1M2L9"), text.find("F1M2L10"));
    EXPECT_LT(text.find("F1M2L10"), text.find("F1M10L1"));

    std::string tank;
    auto back = levelcheck::Solutions::read(path, &error, &tank);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(tank, "Cromwell mod_0");
    ASSERT_EQ(back->size(), 3u);
    const auto& s = back->at("F1M2L10");
    ASSERT_EQ(s.shots.size(), 2u);
    EXPECT_EQ(s.shots[0].angle, -22.35);
    EXPECT_EQ(s.shots[0].power, 27.55);
    EXPECT_EQ(s.shots[0].press, 14);
    EXPECT_EQ(s.shots[1].kind, 3);
    EXPECT_EQ(s.shots[1].press, -1);
    EXPECT_EQ(s.wonAt, 211u);
    EXPECT_EQ(s.steady, 3);
    EXPECT_DOUBLE_EQ(s.window, 0.0425);
    std::filesystem::remove(path);
}

TEST(Solutions, BadFilesAreRefusedNamingTheFault) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "not JSON"},
        {"{\"levels\": [", "not JSON"},
        {"[]", "no \"levels\""},
        {"{\"levels\": {\"F1M1L1\": {}}}", "F1M1L1: no \"shots\""},
        {"{\"levels\": {\"F1M1L1\": {\"shots\": [{\"kind\": 0, \"angle\": -3}]}}}", "F1M1L1: a shot needs"},
        {"{\"levels\": {\"F1M1L1\": {\"shots\": [{\"kind\": 0.5, \"angle\": -3, \"power\": 20}]}}}", "a shot needs"},
        {"{\"levels\": {\"F1M1L1\": {\"shots\": [{\"kind\": 1, \"angle\": -3, \"power\": 20, \"press\": -2}]}}}", "\"press\""},
    };
    const std::string path = tempPath("bad.json");
    for (const auto& [text, fault] : cases) {
        std::ofstream(path, std::ios::trunc) << text;
        std::string error;
        EXPECT_FALSE(levelcheck::Solutions::read(path, &error)) << text;
        EXPECT_NE(error.find(path), std::string::npos) << error;
        EXPECT_NE(error.find(fault), std::string::npos) << error;
    }
    std::filesystem::remove(path);
    std::string error;
    EXPECT_FALSE(levelcheck::Solutions::read(path, &error));
    EXPECT_NE(error.find("cannot be read"), std::string::npos);
}
