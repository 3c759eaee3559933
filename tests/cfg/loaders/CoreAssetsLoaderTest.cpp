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

    // The second level starts with a soldier and lies at location 12; the third has no records.
    ASSERT_EQ(problems.size(), 3u);
    EXPECT_NE(problems[0].find("F1M2L4"), std::string::npos);
    EXPECT_NE(problems[0].find("1111"), std::string::npos);
    EXPECT_NE(problems[1].find("location 12"), std::string::npos);
    EXPECT_NE(problems[2].find("#2"), std::string::npos);
    EXPECT_TRUE(log.contains("F1M2L4"));
}
