// The campaign's design rules: layouts a faction repeats and missions that do not grow harder, on
// small levels made here and on the shipped document.
#include "level_check/LevelDesign.hpp"

#include "../../game/gamePlay/BattleTestKit.hpp"

#include "cfg/loaders/CoreAssetsLoader.hpp"

#include <gtest/gtest.h>

#include <pugixml.hpp>

namespace {

using battle_test::record;
using levelcheck::LevelDesign;

// Read from the source tree, so the last test judges the document as it is being edited, not a
// built copy.
const std::string DOCUMENT = std::string(BRUM_SOURCE_DIR) + "/assets/xml/data.xml";

// A one-cell wooden bunker with a private inside and a steel box beside it, the tank far to the left.
vo::LevelVO bunker(const std::string& name, double dx = 0, double dy = 0) {
    // The offsets move everything but the tank. The tests change elements by position, so the
    // order is part of the contract: 0 is the tank, 4 the lying plank, 5 the soldier and 6 the
    // box. New elements belong at the end.
    vo::LevelVO level;
    level.levelName = name;
    level.gameElements = {record(vo::ElementVO::TANK_ID, 0, 300, 1000),
                          record(102, 1, 2000 + dx, 1080 + dy),
                          record(0, 0, 1940 + dx, 975 + dy),
                          record(0, 0, 2060 + dx, 975 + dy),
                          record(0, 0, 2000 + dx, 885 + dy, 90),
                          record(1003, 0, 2000 + dx, 990 + dy),
                          record(3, 2, 2110 + dx, 1020 + dy)};
    level.ammo = {{0, 2, 1}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
    return level;
}

} // namespace

// Fixes what counts as the same layout. Place in the field, the tank, a mirror image and small
// shifts do not matter, while material, shape, rank, number and a quarter turn do. The box marks
// the tolerance: 25 px off is still the same, 40 px is not.
TEST(LevelDesign, SameLayoutIsTheSameElementsAtTheSamePlaces) {
    struct Case {
        const char* what;
        std::function<void(vo::LevelVO&)> change;
        bool same;
    };
    const Case cases[] = {
        {"moved as a whole across the field and up", [](vo::LevelVO& l) { l = bunker(l.levelName, -700, -150); }, true},
        {"the tank elsewhere", [](vo::LevelVO& l) { l.gameElements[0].xPos = 2900; }, true},
        {"another soldier look of the same rank", [](vo::LevelVO& l) { l.gameElements[5].itemID = 1011; }, true},
        {"the lying plank a half turn round", [](vo::LevelVO& l) { l.gameElements[4].rot = 270; }, true},
        {"the box 25 px off", [](vo::LevelVO& l) { l.gameElements[6].xPos += 25; }, true},
        {"seen in a mirror", [](vo::LevelVO& l) {
             // Mirrors every x about 1605, so the soldier goes from 2000 to 1210 and the box from
             // 2110 to 1100. The box is then on the other side of the bunker.
             for (auto& e : l.gameElements) e.xPos = 3210 - e.xPos;
         }, true},
        {"the box 40 px off", [](vo::LevelVO& l) { l.gameElements[6].xPos += 40; }, false},
        {"the box of titan", [](vo::LevelVO& l) { l.gameElements[6].material = 3; }, false},
        {"a captain for the private", [](vo::LevelVO& l) { l.gameElements[5].material = 1; }, false},
        {"the box a ball", [](vo::LevelVO& l) { l.gameElements[6].itemID = 5; }, false},
        {"one soldier more", [](vo::LevelVO& l) { l.gameElements.push_back(record(1000, 0, 2000, 840)); }, false},
        {"the plank upright", [](vo::LevelVO& l) { l.gameElements[4].rot = 0; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        vo::LevelVO other = bunker("F2M3L2");
        c.change(other);
        EXPECT_EQ(LevelDesign::sameLayout(bunker("F2M3L1"), other), c.same);
        // Both directions are tried, because a comparison that pairs elements within a tolerance
        // can easily depend on which level comes first.
        EXPECT_EQ(LevelDesign::sameLayout(other, bunker("F2M3L1")), c.same);
    }
}

TEST(LevelDesign, ARepeatedLayoutIsNamedWithinAFactionButNotInTheHandMadeFirstMission) {
    const std::vector<vo::LevelVO> levels = {bunker("F1M1L3"), bunker("F1M1L7", 300),  // the teaching mission repeats
                                             bunker("F2M4L2"), bunker("F2M5L9", -200, 40),
                                             bunker("F3M4L2", 500)};  // another faction's copy is its own
    std::vector<LevelDesign::MissionRow> table;
    const auto problems = LevelDesign::check(levels, &table);
    // One repeated pair gives two problems, one for each level, and each names the other. The
    // shifts of 300 and of (-200, 40) show that the copies are found wherever they stand.
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0].level, "F2M4L2");
    EXPECT_EQ(problems[0].rule, "layout");
    EXPECT_NE(problems[0].detail.find("as F2M5L9"), std::string::npos) << problems[0].detail;
    EXPECT_EQ(problems[1].level, "F2M5L9");
    EXPECT_NE(problems[1].detail.find("as F2M4L2"), std::string::npos);
    // Five levels give four rows, since the two of F1M1 share a mission. Its row counts no repeat
    // although its levels are copies of each other.
    ASSERT_EQ(table.size(), 4u);
    EXPECT_EQ(table[0].mission, "F1M1");
    EXPECT_EQ(table[0].repeated, 0);
    EXPECT_EQ(table[1].mission, "F2M4");
    EXPECT_EQ(table[1].repeated, 1);
}

TEST(LevelDesign, AMissionWhoseLastThirdIsNoHarderThanItsFirstFails) {
    struct Case {
        const char* what;
        std::function<void(vo::LevelVO&, int)> change;  // level and its number in the mission
        bool fails;
    };
    // A mission has 21 levels here, so the thirds are levels 1 to 7, 8 to 14 and 15 to 21. Only
    // the first and the last are weighed against each other, so a peak in the middle does not
    // help.
    const Case cases[] = {
        {"every level alike", [](vo::LevelVO&, int) {}, true},
        {"steel later on", [](vo::LevelVO& l, int n) { if (n > 14) l.gameElements[2].material = 2; }, false},
        {"more blocks later on", [](vo::LevelVO& l, int n) { if (n > 14) l.gameElements.push_back(record(3, 0, 2200, 1020)); }, false},
        {"more shots to fire later on", [](vo::LevelVO& l, int n) { if (n > 14) l.ammo[0].shots = 3; }, false},
        {"harder in the middle only", [](vo::LevelVO& l, int n) { if (n > 7 && n <= 14) l.gameElements[2].material = 3; }, true},
        {"easier at the end", [](vo::LevelVO& l, int n) { if (n <= 7) l.gameElements[2].material = 2; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<vo::LevelVO> levels;
        for (int n = 1; n <= 21; ++n) {
            // each level a little apart from the others, so that no layout repeats
            levels.push_back(bunker("F3M2L" + std::to_string(n)));
            // Each level's box is 40 px higher than that of the level before, just beyond what
            // still counts as the same place. It is done before the case's own change, so that
            // change comes on top.
            levels.back().gameElements[6].yPos -= 40.0 * n;
            c.change(levels.back(), n);
        }
        // The table is optional, and a null pointer leaves it out.
        const auto problems = LevelDesign::check(levels, nullptr);
        const bool failed = std::any_of(problems.begin(), problems.end(), [](const auto& p) {
            return p.level == "F3M2" && p.rule == "difficulty";
        });
        EXPECT_EQ(failed, c.fails);
        // Shows that the spacing above worked: had layouts repeated, the list would hold problems
        // that have nothing to do with difficulty.
        EXPECT_TRUE(std::none_of(problems.begin(), problems.end(), [](const auto& p) { return p.rule == "layout"; }));
    }
}

TEST(LevelDesign, TheShippedCampaignRepeatsNoLayoutAndGrowsHarderInEveryMission) {
    pugi::xml_document document;
    ASSERT_TRUE(document.load_file(DOCUMENT.c_str()));
    std::vector<std::string> ignored;
    std::vector<LevelDesign::MissionRow> table;
    const auto problems = LevelDesign::check(cfg::CoreAssetsLoader::loadXMLGameData(document, &ignored), &table);
    // Each problem becomes a failure of its own and the loop goes on, so one run lists everything
    // that has to be changed in the campaign.
    for (const auto& p : problems) ADD_FAILURE() << p.level << ": " << p.rule << ": " << p.detail;
    // One row for each mission. This also catches a document that loads but yields too few levels,
    // which could otherwise pass with no problems found.
    EXPECT_EQ(table.size(), 18u);
}
