#include "cfg/loaders/AssetsLoader.hpp"
#include "cfg/loaders/CoreAssetsLoader.hpp"

#include "platform/core/Log.hpp"

#include <gtest/gtest.h>

using cfg::CoreAssetsLoader;

namespace {

const char* const LEVELS = R"(<?xml version="1.0"?>
<levels>
  <level location="3" name="F1M2L3" animation="1" faction="2" time_of_day="4" thumbnail="t.png" wind="7"
         windDirection="1" gameplayType="5" direction="0">
    <items>
      <item id="1111" xPos="100" yPos="900" rotation="-12.5"/>
      <item id="2" material="1" mirror="True" xPos="1500.5" yPos="800" destruction="3" gravity="1"/>
    </items>
    <ground><p x="0" y="1000"/><p x="3210" y="1100"/></ground>
    <items>
      <item id="1003" material="3" mirror="true"/>
      <item id="100" mirror="1"/>
    </items>
    <ammo><a shots="3"/><a shots="2" supply="1"/><a shots="1"/><a shots="abc"/></ammo>
    <tutorial txt="Aim high"/>
  </level>
  <level name="F1M2L4" location="12">
    <items><item id="1003"/></items>
  </level>
  <level/>
</levels>)";

} // namespace

TEST(CoreAssetsLoader, ParsesLevelsWithTheirEdgeCases) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(LEVELS));
    platform::Log::Capture log;
    std::vector<std::string> problems;
    std::vector<vo::LevelVO> levels = CoreAssetsLoader::loadXMLGameData(doc, &problems);
    ASSERT_EQ(levels.size(), 3u);

    const vo::LevelVO& a = levels[0];
    EXPECT_EQ(a.location, 3);
    EXPECT_EQ(a.levelName, "F1M2L3");
    EXPECT_EQ(a.animation, 1);
    EXPECT_EQ(a.faction, 2);
    EXPECT_EQ(a.timeOfDay, 4);
    EXPECT_EQ(a.thumbPath, "t.png");
    EXPECT_EQ(a.wind, 7);
    EXPECT_EQ(a.windDirection, 1);
    EXPECT_EQ(a.gamePlayType, 5);
    EXPECT_EQ(a.direction, 0);
    EXPECT_EQ(a.tutorial.txt, "Aim high");

    // Two `items` children are taken together, in document order.
    ASSERT_EQ(a.gameElements.size(), 4u);
    const vo::ElementVO& tank = a.gameElements[0];
    EXPECT_EQ(tank.itemID, 1111);
    EXPECT_EQ(tank.rot, -12.5);
    EXPECT_EQ(tank.xPos, 100);
    const vo::ElementVO& block = a.gameElements[1];
    EXPECT_FALSE(block.mirror) << "only the exact text \"true\" mirrors";
    EXPECT_EQ(block.rot, 0) << "missing rotation";
    EXPECT_EQ(block.material, 1);
    EXPECT_EQ(block.xPos, 1500.5);
    EXPECT_EQ(block.destruction, 3);
    EXPECT_EQ(block.gravity, 1);
    EXPECT_TRUE(a.gameElements[2].mirror);
    EXPECT_FALSE(a.gameElements[3].mirror);
    EXPECT_EQ(a.gameElements[3].xPos, 0) << "missing xPos";

    struct Zombie { std::int32_t id; bool zombie; };
    for (Zombie z : {Zombie{1111, true}, Zombie{1003, true}, Zombie{100, false}, Zombie{2, false},
                     Zombie{10000, false}, Zombie{-100, true}})
        EXPECT_EQ(vo::ElementVO(z.id).isZombie(), z.zombie) << z.id;

    ASSERT_EQ(a.groundCoordinates.size(), 2u);
    EXPECT_EQ(a.groundCoordinates[1].x, 3210);
    EXPECT_EQ(a.groundCoordinates[1].y, 1100);

    ASSERT_EQ(a.ammo.size(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(a.ammo[i].id, i) << "ammo ids by position";
    EXPECT_EQ(a.ammo[1].shots, 2);
    EXPECT_EQ(a.ammo[1].supply, 1);
    EXPECT_EQ(a.ammo[0].supply, 0);
    EXPECT_EQ(a.ammo[3].shots, 0) << "a non-number integer reads as 0";

    // No tutorial: the empty text, not the record's initial "default text".
    EXPECT_EQ(levels[1].tutorial.txt, "");
    EXPECT_EQ(vo::TutorialItemVO().txt, "default text");
    EXPECT_TRUE(levels[2].levelName.empty());
    EXPECT_TRUE(levels[2].ammo.empty());

    // The first level's last ammunition is no number; the second level starts with a soldier and
    // lies at location 12; the third has no records.
    ASSERT_EQ(problems.size(), 4u);
    EXPECT_EQ(problems[0], "[CoreAssetsLoader] data: level F1M2L3: ammo 3 shots \"abc\" is not a number");
    EXPECT_NE(problems[1].find("F1M2L4"), std::string::npos);
    EXPECT_NE(problems[1].find("1111"), std::string::npos);
    EXPECT_NE(problems[2].find("location 12"), std::string::npos);
    EXPECT_NE(problems[3].find("#2"), std::string::npos);
    EXPECT_TRUE(log.contains("F1M2L4"));
}

// A value the reader cannot use is named with its document, level and element, and still read by
// the one number rule; nothing in range is reported.
TEST(CoreAssetsLoader, ValuesTheGameCannotUseAreNamed) {
    const struct {
        std::string level;   // attributes of <level>
        std::string items;   // the records after the tank's
        std::string named;   // the warning's text after "level F1M1L1: "; empty: nothing is said
    } cases[] = {
        {R"(wind="2")", R"(<item id="3" xPos="3210" yPos="0" rotation="-1000000"/>)", ""},
        {R"(wind="2147483647")", "", "level wind 2147483647 lies outside the range the game can use (0..100)"},
        {R"(wind="calm")", "", "level wind \"calm\" is not a number"},
        {R"(direction="0x1")", "", "level direction \"0x1\" is not a number"},
        {R"(time_of_day="9")", "", "level time_of_day 9 lies outside the range the game can use (0..4)"},
        {"", R"(<item id="3" xPos="1e300" yPos="100"/>)", "item 1 xPos 1e+300 lies outside the range the game can use (-12840..12840)"},
        {"", R"(<item id="3" xPos="100" yPos="100" rotation="1e300"/>)", "item 1 rotation 1e+300 lies outside the range the game can use (-1000000..1000000)"},
        {"", R"(<item id="3" xPos="100" yPos="inf"/>)", "item 1 yPos \"inf\" is not a number"},
        {"", R"(<item id="three" xPos="100" yPos="100"/>)", "item 1 id \"three\" is not a number"},
        {"", R"(<item id="3" material="9999999999" xPos="100" yPos="100"/>)", "item 1 material 9999999999 lies outside the range the game can use (-2147483647..2147483647)"},
        {"", R"(<item id="3" xPos="a&#10;b" yPos="100"/>)", "item 1 xPos \"a\\nb\" is not a number"},
    };
    for (const auto& c : cases) {
        const std::string text = "<levels><level name=\"F1M1L1\" location=\"0\" " + c.level +
                                 R"(><items><item id="1111" xPos="300" yPos="1100"/>)" + c.items +
                                 R"(</items><ground><p x="0" y="1200"/><p x="3210" y="1200"/></ground>)"
                                 R"(<ammo><a shots="2147483647"/><a shots="1" supply="1"/></ammo></level></levels>)";
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_string(text.c_str())) << text;
        std::vector<std::string> problems;
        platform::Log::Capture log;
        const auto levels = CoreAssetsLoader::loadXMLGameData(doc, &problems);
        ASSERT_EQ(levels.size(), 1u);
        // The first ammunition's shots are past what one kind can hold, in every case.
        ASSERT_GE(problems.size(), 1u) << text;
        EXPECT_EQ(problems.back(), "[CoreAssetsLoader] data: level F1M1L1: ammo 0 shots 2147483647 lies outside the range "
                                   "the game can use (0..1000)");
        if (c.named.empty()) {
            EXPECT_EQ(problems.size(), 1u) << problems.front();
        } else {
            ASSERT_EQ(problems.size(), 2u) << c.named;
            EXPECT_EQ(problems.front().rfind("[CoreAssetsLoader] data: level F1M1L1: " + c.named, 0), 0u) << problems.front();
        }
        for (const auto& line : log.lines()) EXPECT_EQ(line.find('\n'), std::string::npos);
    }
}

// The pictures a screen draws from, by its size: the double-size set once the menus magnify the
// design stage (760 x 590) by 1.5 or more on both axes.
TEST(AssetsLoader, PictureScaleFollowsTheScreen) {
    const struct {
        double width, height;
        int scale;
    } cases[] = {
        {1280, 720, 1},   // 1.68 across but 1.22 down
        {1366, 768, 1},   // 1.30 down
        {1140, 885, 2},   // exactly 1.5 both ways
        {1600, 900, 2},   // 1.53 down
        {1920, 1080, 2},
        {2560, 1440, 2},
        {2560, 880, 1},   // wide but low: 1.49 down
        {640, 360, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cfg::AssetsLoader::pictureScale(c.width / 760, c.height / 590), c.scale) << c.width << "x" << c.height;
    }
}
