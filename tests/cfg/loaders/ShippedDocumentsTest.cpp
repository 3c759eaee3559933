// Checks the packaged XML data documents as the build ships them.
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <iterator>
#include <string>
#include <vector>

namespace {

// A failed load is recorded with EXPECT, because ASSERT only compiles in functions that return
// void. The caller therefore still gets a document, possibly an empty one, and fails again on its
// own count or node check.
pugi::xml_document loadShipped(const std::string& name) {
    pugi::xml_document doc;
    std::string path = std::string(BRUM_ASSETS_OUT) + "/gpu/xml/" + name + ".xml";
    pugi::xml_parse_result result = doc.load_file(path.c_str());
    EXPECT_TRUE(result) << path << ": " << result.description();
    return doc;
}

TEST(ShippedDocuments, GameConfigsHoldTheShippedColumn) {
    pugi::xml_document doc = loadShipped("game_configs");
    pugi::xml_node root = doc.document_element();
    struct Row { const char* element; double value; };
    const Row rows[] = {
        {"GRAVITY", 20}, {"TOTAL_BOUNCER_HITS", 10}, {"WOOD_ENERGY", 10},
        {"PRIVATE_DESTROY_POINTS", 500}, {"LEFT_AMMO_POINTS", 5000}, {"NUKE_RADIUS", 150},
        {"HE_REDUCE_ENERGY_RAD", 100}, {"BRONZE_MEDAL_PERCENT", 0.01}, {"TITAN_ENERGY", 1000000},
        {"NUKE_REDUCE_ENERGY", 15}, {"LEFT_AMMO_XP", 100}, {"GENERAL_DESTROY_XP", 250},
    };
    for (const Row& row : rows) {
        pugi::xml_node node = root.child(row.element);
        // Leaves the test at the first absent element: as_double() on a null node gives 0, which
        // would look like a wrong value instead of a missing row.
        ASSERT_TRUE(node) << row.element;
        EXPECT_DOUBLE_EQ(node.text().as_double(), row.value) << row.element;
    }
    size_t elements = 0;
    // The comparison adds 1 for an element and 0 for another node type, so a comment or stray text
    // under the root does not change the count.
    for (pugi::xml_node child : root.children()) elements += child.type() == pugi::node_element;
    EXPECT_EQ(elements, 54u);  // 32 score values, 10 battle values, 12 shell values
}

TEST(ShippedDocuments, XpThresholdsFollowTheSpanRule) {
    pugi::xml_document doc = loadShipped("xp_config");
    std::vector<long long> thresholds;
    // Read as 64-bit numbers because the last threshold, 100000574599, is beyond the 32-bit limit
    // of 2147483647.
    for (pugi::xml_node level : doc.document_element().children("level"))
        thresholds.push_back(level.attribute("xp").as_llong());
    // Must stop the test on a mismatch, since the checks below index the vector up to 53.
    ASSERT_EQ(thresholds.size(), 54u);
    EXPECT_EQ(thresholds[0], 1500);
    EXPECT_EQ(thresholds[19], 106000);
    EXPECT_EQ(thresholds[20], 115400);
    EXPECT_EQ(thresholds[52], 574600);
    EXPECT_EQ(thresholds[53], 100000574599LL);
    // Strictly rising, so two equal neighbours fail as well as a swapped pair.
    for (size_t i = 1; i < thresholds.size(); ++i) EXPECT_LT(thresholds[i - 1], thresholds[i]);
}

TEST(ShippedDocuments, UnlocksHaveOneRowPerLevelFromTwo) {
    pugi::xml_document doc = loadShipped("unlocks");
    std::vector<int> levels;
    // Overwritten by each row, so after the loop they hold the type and name of the last one, the
    // row expected for level 54.
    std::string lastType, lastName;
    for (pugi::xml_node row : doc.document_element().children("unlock")) {
        levels.push_back(row.attribute("level").as_int());
        lastType = row.attribute("type").value();
        lastName = row.attribute("name").value();
    }
    ASSERT_EQ(levels.size(), 53u);
    // Index 0 must be level 2 and index 52 level 54. A gap, a duplicate or two swapped rows show
    // up at the position where they occur; level 1 has no row.
    for (int i = 0; i < 53; ++i) EXPECT_EQ(levels[i], i + 2);
    EXPECT_EQ(lastType, "tank");
    EXPECT_EQ(lastName, "T26");
}

TEST(ShippedDocuments, PartSetListsCoverEveryUnlockedSet) {
    struct Row { const char* document; const char* first; const char* last; size_t count; };
    // Sets are numbered from 0, so a list of n ends at set n-1: 15 wheels end at set14. The
    // stickers are the exception, starting at set1 and ending their 8 entries at set8.
    const Row rows[] = {
        {"bumpers", "set0", "set2", 3},   {"cannons", "set0", "set6", 7},
        {"exhausts", "set0", "set5", 6},  {"heads", "set0", "set5", 6},
        {"hoods", "set0", "set1", 2},     {"hulls", "set0", "set6", 7},
        {"silencers", "set0", "set4", 5}, {"spoilers", "set0", "set4", 5},
        {"stickers", "set1", "set8", 8},  {"towers", "set0", "set6", 7},
        {"tracks", "set0", "set4", 5},    {"wheels", "set0", "set14", 15},
    };
    for (const Row& row : rows) {
        pugi::xml_document doc = loadShipped(row.document);
        std::vector<std::string> sets;
        for (pugi::xml_node part : doc.document_element().children("part")) sets.push_back(part.text().get());
        // Guards front() and back(), which are undefined on an empty vector.
        ASSERT_EQ(sets.size(), row.count) << row.document;
        EXPECT_EQ(sets.front(), row.first) << row.document;
        EXPECT_EQ(sets.back(), row.last) << row.document;
    }
}

TEST(ShippedDocuments, SoundsLayersAndShareTexts) {
    pugi::xml_document sounds = loadShipped("sounds");
    size_t rows = 0;
    for (pugi::xml_node row : sounds.document_element().children("sound")) {
        ++rows;
        // Compared as text, so "1" or "1.00" would fail although the number is the same.
        EXPECT_STREQ(row.attribute("volume").value(), "1.0") << row.attribute("name").value();
    }
    EXPECT_EQ(rows, 111u);
    // A search without a match returns a null node, which converts to false: this name must be
    // absent.
    EXPECT_FALSE(sounds.document_element().find_child_by_attribute("sound", "name", "Sfx_Tank_Cannon_Down_01"));

    for (const char* name : {"layers", "layers1"}) {
        pugi::xml_document layers = loadShipped(name);
        pugi::xml_node berlin = layers.child("root").find_child_by_attribute("background", "id", "4");
        ASSERT_TRUE(berlin) << name;
        // Picks the child whose text is "03". Without a match the null node's y reads as 0, which
        // fails against 286.
        EXPECT_EQ(berlin.find_child([](pugi::xml_node n) { return std::string(n.text().get()) == "03"; })
                      .attribute("y").as_int(), 286) << name;
        pugi::xml_node dday = layers.child("root").find_child_by_attribute("background", "id", "0");
        EXPECT_EQ(std::distance(dday.children("layer").begin(), dday.children("layer").end()), 3) << name;
    }

    pugi::xml_document texts = loadShipped("facebook_texts");
    pugi::xml_node zombies = texts.document_element().find_child_by_attribute("action", "type", "autopostZombieKills");
    EXPECT_STREQ(zombies.attribute("message").value(), "ZOMBIECOUNT zombies annihilated");
    EXPECT_EQ(std::distance(texts.document_element().children("action").begin(),
                            texts.document_element().children("action").end()), 5);
}

}  // namespace
