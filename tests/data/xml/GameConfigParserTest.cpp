/*
 * Feeds XML text to GameConfigParser and checks what lands in the static members of ScoreData,
 * GameplayVals and WorldData, together with the warnings logged on the way. Most cases start from
 * the shipped document and swap or remove one element by regular expression, so the other values
 * stay valid and a single warning can be pinned to that element. The static members outlive a
 * test, so the fixture resets them around each one, and a loop over several documents resets them
 * between cases. A log capture is made before the parse whose lines it has to hold.
 */
#include "data/xml/GameConfigParser.hpp"

#include "game/gamePlay/utils/WorldData.hpp"
#include "game/mvc/data/GameplayVals.hpp"
#include "game/mvc/data/ScoreData.hpp"
#include "platform/core/Log.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <regex>
#include <sstream>

using data::GameConfigParser;
using game::GameplayVals;
using game::ScoreData;
using game::WorldData;

namespace {

// A file that cannot be opened gives an empty string, which pugixml refuses for want of a root
// element, so the caller's load_string() assertion reports it.
std::string shippedText(const char* name) {
    std::ifstream in(std::string(BRUM_ASSETS_OUT) + "/gpu/xml/" + name + ".xml");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class GameConfigParserTest : public ::testing::Test {
protected:
    void SetUp() override { resetAll(); }
    void TearDown() override { resetAll(); }
    static void resetAll() {
        ScoreData::reset();
        GameplayVals::reset();
        WorldData::reset();
    }
    // The ASSERT leaves only this helper, not the test that called it: after malformed XML the
    // holders keep their reset values and the caller's own checks go on. The document dies on
    // return, so those checks read nothing but the holders.
    static void parseText(const std::string& text) {
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_string(text.c_str()));
        GameConfigParser::parse(doc);
    }
};

} // namespace

TEST_F(GameConfigParserTest, ShippedDocumentFillsTheThreeHolders) {
    platform::Log::Capture log;
    parseText(shippedText("game_configs"));
    EXPECT_EQ(GameplayVals::GRAVITY, 20);
    EXPECT_EQ(GameplayVals::TOTAL_BOUNCER_HITS, 10);
    EXPECT_EQ(GameplayVals::WOOD_ENERGY, 10);
    EXPECT_EQ(GameplayVals::CONCRETE_ENERGY, 20);
    EXPECT_EQ(GameplayVals::STEEL_ENERGY, 30);
    EXPECT_EQ(GameplayVals::TITAN_ENERGY, 1000000);
    EXPECT_EQ(GameplayVals::GENERAL_ENERGY, 1);
    EXPECT_EQ(ScoreData::PRIVATE_DESTROY_POINTS, 500);
    EXPECT_EQ(ScoreData::GENERAL_DESTROY_XP, 250);
    EXPECT_EQ(ScoreData::LEFT_AMMO_POINTS, 5000);
    EXPECT_EQ(ScoreData::LEFT_AMMO_XP, 100);
    EXPECT_DOUBLE_EQ(ScoreData::BRONZE_MEDAL_PERCENT, 0.01);
    EXPECT_DOUBLE_EQ(ScoreData::SILVER_MEDAL_PERCENT, 0.5);
    EXPECT_DOUBLE_EQ(ScoreData::GOLD_MEDAL_PERCENT, 0.75);
    EXPECT_EQ(WorldData::NUKE_RADIUS, 150);
    EXPECT_EQ(WorldData::HE_REDUCE_ENERGY_RAD, 100);
    EXPECT_EQ(WorldData::PIERCING_REDUCE_ENERGY_RAD, 200);
    EXPECT_EQ(WorldData::NUKE_FORCE, 20);
    EXPECT_EQ(WorldData::NUKE_REDUCE_ENERGY, 15);
    EXPECT_EQ(WorldData::BOUNCER_RADIUS, 100);  // not configured
    EXPECT_EQ(GameplayVals::TOP_BOUND, -800);   // not configured
    // The list repeats the four energies checked above in the order wood, concrete, steel, titan.
    EXPECT_EQ(WorldData::getShapesMaterialsEnergy(), (std::vector<double>{10, 20, 30, 1000000}));
    EXPECT_EQ(WorldData::getSoldiersRankEnergy(), (std::vector<double>{1, 1, 1, 1}));
    EXPECT_FALSE(log.contains("has no")) << "the shipped document names every value";
}

TEST_F(GameConfigParserTest, MissingElementGivesZeroAndAWarningNamingIt) {
    // The pattern includes the value 20. If the shipped number changes, nothing is removed and the
    // zero check below fails.
    std::string text = std::regex_replace(shippedText("game_configs"), std::regex("<GRAVITY>20</GRAVITY>"), "");
    platform::Log::Capture log;
    parseText(text);
    // The parser writes 0 over the field and does not keep its starting value, which GameMainTest
    // finds to be 30 after a full reset.
    EXPECT_EQ(GameplayVals::GRAVITY, 0);
    EXPECT_EQ(GameplayVals::TOTAL_BOUNCER_HITS, 10);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.contains("GRAVITY"));
}

TEST_F(GameConfigParserTest, NonNumbersAndTruncation) {
    // The type of the target decides the result: "abc" becomes NaN in a real field and 0 in an
    // integer one, and 12.9 is cut to 12 only for the integer. The root is called c here, so its
    // name plays no part.
    parseText("<c><GOLD_MEDAL_PERCENT>abc</GOLD_MEDAL_PERCENT><GRAVITY>abc</GRAVITY>"
              "<LEFT_AMMO_POINTS>12.9</LEFT_AMMO_POINTS><WOOD_ENERGY>12.9</WOOD_ENERGY>"
              "<SILVER_MEDAL_PERCENT> 0.5 </SILVER_MEDAL_PERCENT></c>");
    // NaN is unequal even to itself, so an equality check could not be used.
    EXPECT_TRUE(std::isnan(ScoreData::GOLD_MEDAL_PERCENT));
    EXPECT_FALSE(1e9 > ScoreData::GOLD_MEDAL_PERCENT) << "no score ever exceeds a NaN share";
    EXPECT_EQ(GameplayVals::GRAVITY, 0);
    EXPECT_EQ(ScoreData::LEFT_AMMO_POINTS, 12);   // integer target
    EXPECT_EQ(GameplayVals::WOOD_ENERGY, 12.9);   // real target
    EXPECT_EQ(ScoreData::SILVER_MEDAL_PERCENT, 0.5);
}

TEST_F(GameConfigParserTest, ValuesTheGameCannotUseAreNamedAndStillRead) {
    // The range includes its ends: 1000000000 passes in silence while 4294967297 and -2e9 are
    // named. Some warnings are cut short because only the start of the logged line is compared.
    // The line break in "a\nb" must be logged as a backslash and an n, which keeps the warning on
    // one line.
    const struct {
        const char* element;
        const char* text;
        std::string warning;  // empty: nothing is said
    } cases[] = {
        {"GRAVITY", "20", ""},
        {"TITAN_ENERGY", "1000000000", ""},
        {"GRAVITY", "abc", "game_configs: GRAVITY \"abc\" is not a number"},
        {"GRAVITY", "0x14", "game_configs: GRAVITY \"0x14\" is not a number"},
        {"WOOD_ENERGY", "1e400", "game_configs: WOOD_ENERGY inf lies outside the range the game can use"},
        {"LEFT_AMMO_POINTS", "4294967297", "game_configs: LEFT_AMMO_POINTS 4294967297 lies outside the range the game can use (-1000000000..1000000000)"},
        {"PRIVATE_DESTROY_POINTS", "-2e9", "game_configs: PRIVATE_DESTROY_POINTS -2000000000 lies outside"},
        {"GRAVITY", "a\nb", "game_configs: GRAVITY \"a\\nb\" is not a number"},
    };
    const std::string shipped = shippedText("game_configs");
    for (const auto& c : cases) {
        const std::string tag = c.element;
        const std::regex element("<" + tag + ">[^<]*</" + tag + ">");
        // Without a match the replacement would change nothing and the case would quietly test the
        // shipped value.
        ASSERT_TRUE(std::regex_search(shipped, element)) << tag;
        resetAll();
        platform::Log::Capture log;
        // The replacement is a format string in which $ has a special meaning, so a new case text
        // containing one would need escaping.
        parseText(std::regex_replace(shipped, element, "<" + tag + ">" + c.text + "</" + tag + ">"));
        if (c.warning.empty()) {
            // The message after << is evaluated only when the check fails, so front() is never
            // called on an empty list.
            EXPECT_TRUE(log.lines().empty()) << log.lines().front();
        } else {
            ASSERT_EQ(log.lines().size(), 1u) << c.warning;
            // rfind with position 0 can match only at the very start, which makes this a prefix
            // test.
            EXPECT_EQ(log.lines().front().rfind("warning: [GameConfigParser] " + c.warning, 0), 0u) << log.lines().front();
        }
    }
    EXPECT_EQ(ScoreData::LEFT_AMMO_POINTS, 5000) << "the last case leaves the shipped value";
    resetAll();
    // 4294967297 is 2^32 + 1, so 1 is left after wrapping. The warning does not keep the value
    // from being stored.
    parseText(std::regex_replace(shipped, std::regex("<LEFT_AMMO_POINTS>[^<]*</LEFT_AMMO_POINTS>"),
                                 "<LEFT_AMMO_POINTS>4294967297</LEFT_AMMO_POINTS>"));
    EXPECT_EQ(ScoreData::LEFT_AMMO_POINTS, 1) << "the value is read by the one rule, wrapped to 32 bits";
}

TEST_F(GameConfigParserTest, XpThresholdsAndLevels) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(shippedText("xp_config").c_str()));
    GameConfigParser::parseXP(doc);
    ASSERT_EQ(ScoreData::XP_LEVEL_RANGES.size(), 54u);
    EXPECT_EQ(ScoreData::XP_LEVEL_RANGES[0], 1500);
    EXPECT_EQ(ScoreData::XP_LEVEL_RANGES[19], 106000);
    EXPECT_EQ(ScoreData::XP_LEVEL_RANGES[20], 115400);
    EXPECT_EQ(ScoreData::XP_LEVEL_RANGES[52], 574600);
    EXPECT_EQ(ScoreData::XP_LEVEL_RANGES[53], 1216326791);  // 100000574599 wrapped to 32 bits

    // The level is 1 plus the number of thresholds reached: 1499 gives 1 and 1500 gives 2.
    // Reaching the 53rd threshold, 574600, gives 54, and that is the top. The last threshold wraps
    // to 1216326791, and even XP at or above it must not give 55.
    struct Row { double xp; int level; };
    const Row rows[] = {{0, 1},      {1499, 1},    {1500, 2},   {3400, 3},         {574599, 53},
                        {574600, 54}, {1e9, 54},   {1216326791, 54}, {2e9, 54}, {1e15, 54}};
    for (const Row& row : rows) EXPECT_EQ(ScoreData::levelForXP(row.xp), row.level) << row.xp;
}
