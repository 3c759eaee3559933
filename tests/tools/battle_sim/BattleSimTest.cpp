/*
 * Tests the battle simulator in this process, from its option parser to its log and its
 * screenshot. The runs go through a Battle helper that starts a fixture level, steps frames and
 * picks log lines by event name. The log is the main evidence: one test looks for known parts of
 * the line that reports the built level, another plays the same script three times and compares
 * the logs. The screenshot test reads back single pixels at known places of the level.
 */
#include "../../game/gamePlay/BattleTestKit.hpp"

#include "game/gamePlay/mvc/model/GamePlayModel.hpp"
#include "game/gamePlay/utils/WorldCommonElemsData.hpp"

#include "platform/display/BitmapData.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <unistd.h>

using namespace battle_test;

TEST(BattleSimOptions, BadOptionsAreRefusedWithOneLine) {
    struct Case {
        std::vector<std::string> args;
        const char* message;  // empty: accepted
    };
    // The cases mark out the accepted ranges: 0 frames is allowed, -1 and 2000000 are not, and a
    // seed may be far larger than 32 bits. "12x" has to be refused although it starts with a
    // number.
    const std::vector<Case> cases = {
        {{"--level", "F1M1L2"}, ""},
        {{"--file", "x.xml", "--level", "A", "--frames", "0", "--seed", "18446744073709551"}, ""},
        {{"--help"}, ""},
        {{}, "--level NAME is required"},
        {{"--level"}, "--level needs a level name"},
        {{"--level", "A", "--frames", "-1"}, "--frames needs a whole number"},
        {{"--level", "A", "--frames", "12x"}, "--frames needs a whole number"},
        {{"--level", "A", "--frames", "2000000"}, "--frames needs a whole number"},
        {{"--level", "A", "--seed", ""}, "--seed needs a whole number"},
        {{"--level", "A", "--shots"}, "unknown option '--shots'"},
        {{"--level", "A", "--supply", "400"}, ""},
        {{"--level", "A", "--supply", "soon"}, "--supply needs a frame number"},
    };
    for (const Case& c : cases) {
        std::string error;
        auto options = battle_sim::parseOptions(c.args, &error);
        if (std::string(c.message).empty()) {
            EXPECT_TRUE(options) << error;
        } else {
            EXPECT_FALSE(options);
            EXPECT_NE(error.find(c.message), std::string::npos) << error;
            EXPECT_EQ(error.find('\n'), std::string::npos);
        }
    }
}

// The line is checked in parts, so new fields can be added to it without breaking the test. The
// entries with a reason are the records that were left out of the battle.
TEST(BattleSim, FixtureRunReportsTheBuiltLevel) {
    Battle b;
    ASSERT_TRUE(b.startFixture());
    const auto created = b.linesOf("levelCreated");
    ASSERT_EQ(created.size(), 1u);
    const std::string& line = created.front();
    for (const char* part : {"\"frame\":1", "\"maxScore\":26783", "\"groundPoints\":55", "\"groundEdges\":54",
                             "\"groundEnds\":{\"first\":[0,20.2],\"last\":[53.5,20.2]}", "\"walls\":4",
                             "{\"index\":0,\"id\":1111,\"reason\":\"tank\"}",
                             "{\"index\":16,\"id\":3,\"reason\":\"outside\"}",
                             "{\"index\":17,\"id\":10001,\"reason\":\"noPicture\"}",
                             "{\"index\":18,\"id\":1003,\"reason\":\"noMaterial\"}",
                             "{\"index\":14,\"id\":1,\"shape\":\"MirrorShapeL\",\"energy\":10}"})
        EXPECT_NE(line.find(part), std::string::npos) << part << "\n" << line;
    // This agrees with the parts above: indexes 0 to 18 are 19 records, and without the four that
    // carry a reason 15 are left.
    EXPECT_EQ(b.elements().size(), 15u);
    EXPECT_EQ(b.sim.lines().front(), "{\"frame\":0,\"event\":\"gameStart\",\"level\":\"F9M1L1\"}");
}

namespace {

// A scripted stretch of play: everything woken, a bouncer fired, an element emptied, a shot's end.
std::vector<std::string> playScript(Battle& b) {
    // Lines logged before the script are skipped, because a restarted battle and a fresh one need
    // not have the same history.
    const size_t from = b.sim.lines().size();
    const std::uint64_t frame0 = b.sim.frame();
    b.sim.runFrames(1);
    // A sleeping body is passed over by the physics step, so all are woken to make the run cover
    // the movement of the whole level.
    for (auto& e : b.elements()) e->bodyModel()->SetAwake(true);
    b.model().fire(3);
    // One element has its energy set directly, another loses it through its method, so both ways
    // are part of the compared log. The level must have at least six elements.
    b.elements()[1]->energy = 0;
    b.elements()[5]->removeEnergy(4);
    b.sim.runFrames(45);
    b.model().bulletDestroyed(-4);
    b.sim.runFrames(45);
    std::vector<std::string> out;
    for (size_t i = from; i < b.sim.lines().size(); ++i) {
        std::string line = b.sim.lines()[i];
        // frame numbers relative to the start of the script
        const size_t colon = line.find(':'), comma = line.find(',');
        // This relies on "frame" being the first key. With frame0 at 1, a line that begins
        // {"frame":46,"event" becomes 45,"event", so runs that begin at different frames can be
        // compared.
        const std::uint64_t f = std::stoull(line.substr(colon + 1, comma - colon - 1));
        out.push_back(std::to_string(f - frame0) + line.substr(comma));
    }
    std::string summary = b.sim.summaryLine();
    // Only the part from "alive" on is kept. If that key were renamed, find would return npos and
    // substr would throw, so the test cannot pass by comparing nothing.
    out.push_back(summary.substr(summary.find("\"alive\"")));
    return out;
}

} // namespace

TEST(BattleSim, SameLevelAndScriptGiveTheSameLog) {
    Battle b;
    ASSERT_TRUE(b.startFixture());
    const auto first = playScript(b);
    // Two empty logs would be equal too, so the script first has to prove that it made something
    // happen, including a kill and the end of movement.
    ASSERT_GT(first.size(), 5u);
    EXPECT_FALSE(b.linesOf("zombieKilled").empty());
    EXPECT_FALSE(b.linesOf("noMovement").empty());

    std::string error;
    // Starting again on the same simulator shows whether anything of the first battle is carried
    // over into the second.
    ASSERT_TRUE(b.sim.start(FIXTURE_LEVEL, &error)) << error;  // "gameStart" again in the same process
    // The level is logged as built at frame 1, so after a bare start one frame has to pass before
    // the script can reach its elements.
    b.sim.runFrames(1);
    const auto second = playScript(b);
    EXPECT_EQ(first, second);

    Battle fresh;  // everything made anew, as a fresh process would
    ASSERT_TRUE(fresh.startFixture());
    EXPECT_EQ(first, playScript(fresh));
}

TEST(BattleSim, ScreenshotShowsTheBunkerOnItsGround) {
    Battle b;
    ASSERT_TRUE(b.startFixture());
    // The process id keeps test runs at the same time from writing over each other's picture.
    const std::string path = ::testing::TempDir() + "battle_sim_shot_" + std::to_string(::getpid()) + ".png";
    std::string error;
    ASSERT_TRUE(b.sim.writeScreenshot(path, &error)) << error;
    auto shot = platform::BitmapData::load(path);
    ASSERT_TRUE(shot);
    // The box runs from 160 px left of the leftmost element (x 2050) and 200 px above the highest (y 1002).
    auto at = [&](double x, double y) { return shot->getPixel(int(x - 1890), int(y - 802)); };
    // The offsets come from that box: 2050 - 160 = 1890 and 1002 - 200 = 802. The level point
    // (2400, 900) is therefore pixel (510, 98) of the picture.
    EXPECT_EQ(at(2400, 900), 0x9cc8e8u);      // sky above the gate
    EXPECT_NE(at(2200, 1192), 0x9cc8e8u);     // the titan box
    // Deep ground: colour 9 of Normandy's set in the light of the level's time of day (dusk).
    const std::uint32_t deep = at(1950, 1300), light = game::WorldCommonElemsData::daylightOf(0);
    // Red, green and blue are each scaled by the light: a red of 131 under a light of 204 would
    // give 131 * 204 / 255 = 104.8. The tolerance of 1 leaves room for rounding to whole values.
    for (int shift : {16, 8, 0})
        EXPECT_NEAR(double((deep >> shift) & 0xFF), ((0x835231u >> shift) & 0xFF) * ((light >> shift) & 0xFF) / 255.0, 1.0)
            << "channel at bit " << shift;
    std::remove(path.c_str());
}
