// The level rules on the shipped level document and on a copy of it with one level broken per rule.
#include "level_check/LevelRules.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <pugixml.hpp>
#include <set>
#include <string>

namespace {

using levelcheck::LevelRules;

// Built from the BRUM_SOURCE_DIR macro, so the tests find the document whatever directory they are
// started from.
const std::string DOCUMENT = std::string(BRUM_SOURCE_DIR) + "/assets/xml/data.xml";

// Gives the first level in document order with that name, or a null node when none has it. A level
// renamed by an earlier breakage is no longer found under its old name.
pugi::xml_node levelNamed(pugi::xml_document& doc, const std::string& name) {
    return doc.document_element().find_child_by_attribute("name", name.c_str());
}

// The index counts from 0. Walking past the last item yields a null node, on which pugixml edits
// do nothing, so a breakage aimed at an absent item shows up later as a rule that was not
// reported.
pugi::xml_node item(pugi::xml_node level, int index) {
    pugi::xml_node node = level.child("items").first_child();
    for (int i = 0; i < index; ++i) node = node.next_sibling();
    return node;
}

// Adds the attribute when the node lacks it, because set_value on a null attribute changes
// nothing. The rotation breakages rely on this for items that carry no rotation.
void setAttribute(pugi::xml_node node, const char* name, const char* value) {
    pugi::xml_attribute a = node.attribute(name);
    if (!a) a = node.append_attribute(name);
    a.set_value(value);
}

// Soldiers are recognised by id alone, 1000 to 1015 with both ends included: 1015 is one, 1016 is
// not.
pugi::xml_node firstSoldier(pugi::xml_node level) {
    for (pugi::xml_node n : level.child("items").children()) {
        int id = n.attribute("id").as_int();
        if (id >= 1000 && id <= 1015) return n;
    }
    // The null node converts to false, which ends the loop that strips a level of its soldiers.
    return {};
}

// One row is one expected problem. Where a single edit causes two, a second row with a null
// breakIt adds the other expectation: renaming F1M1L2 to F1M1L1 makes F1M1L1 not unique and leaves
// F1M1L2 missing.
struct Breakage {
    const char* level;      // the level that is broken
    std::function<void(pugi::xml_node)> breakIt;
    const char* reported;   // the level the problem names
    const char* rule;
};

// The rows are applied from top to bottom to one shared document, so each edit needs a level of
// its own that no earlier row has renamed. A row without an edit belongs to the row just above it.
// The overlong numbers in the two F1M5 names exceed 32 and 64 bits, so a name check has to cope
// with digits that fit no integer type.
const Breakage BREAKAGES[] = {
    {"F1M1L2", [](pugi::xml_node l) { l.attribute("name").set_value("F1M1L1"); }, "F1M1L1", "unique"},
    {"F1M1L2", nullptr, "F1M1L2", "missing"},
    {"F3M6L21", [](pugi::xml_node l) { l.attribute("name").set_value("F4M1L1"); }, "F4M1L1", "name"},
    {"F3M6L21", nullptr, "F3M6L21", "missing"},
    {"F1M1L4", [](pugi::xml_node l) { l.child("items").append_move(item(l, 0)); }, "F1M1L4", "tank first"},
    {"F1M1L5", [](pugi::xml_node l) { l.attribute("location").set_value("7"); }, "F1M1L5", "location"},
    {"F1M2L2", [](pugi::xml_node l) { l.attribute("location").set_value("0"); }, "F1M2L2", "location"},
    {"F1M1L6", [](pugi::xml_node l) { l.attribute("time_of_day").set_value("5"); }, "F1M1L6", "time_of_day"},
    {"F1M1L7", [](pugi::xml_node l) { l.attribute("wind").set_value("-1"); }, "F1M1L7", "wind"},
    {"F1M1L8", [](pugi::xml_node l) { l.attribute("wind").set_value("1.5"); }, "F1M1L8", "wind"},
    {"F1M1L9", [](pugi::xml_node l) { l.attribute("windDirection").set_value("2"); }, "F1M1L9", "windDirection"},
    {"F1M1L10", [](pugi::xml_node l) { l.attribute("direction").set_value("left"); }, "F1M1L10", "direction"},
    {"F1M1L11",
     [](pugi::xml_node l) {
         while (pugi::xml_node s = firstSoldier(l)) l.child("items").remove_child(s);
     },
     "F1M1L11", "soldier"},
    {"F1M1L12", [](pugi::xml_node l) { firstSoldier(l).attribute("xPos").set_value("3300"); }, "F1M1L12", "position"},
    {"F1M1L13", [](pugi::xml_node l) { item(l, 1).attribute("id").set_value("9999"); }, "F1M1L13", "item id"},
    {"F1M1L14", [](pugi::xml_node l) { item(l, 2).attribute("material").set_value("4"); }, "F1M1L14", "material"},
    {"F1M1L15", [](pugi::xml_node l) { item(l, 2).attribute("material").set_value("steel"); }, "F1M1L15", "material"},
    {"F1M1L16", [](pugi::xml_node l) { item(l, 2).attribute("yPos").set_value("nan"); }, "F1M1L16", "position"},
    {"F1M1L17", [](pugi::xml_node l) { item(l, 2).attribute("gravity").set_value("2"); }, "F1M1L17", "gravity"},
    {"F1M1L18", [](pugi::xml_node l) { item(l, 2).attribute("mirror").set_value("True"); }, "F1M1L18", "mirror"},
    {"F1M1L19", [](pugi::xml_node l) { l.child("ground").first_child().next_sibling().attribute("y").set_value("high"); },
     "F1M1L19", "ground"},
    {"F1M1L20", [](pugi::xml_node l) { l.child("ground").remove_child(l.child("ground").last_child()); }, "F1M1L20",
     "ground span"},
    {"F1M1L21", [](pugi::xml_node l) { l.child("ground").last_child().attribute("y").set_value("1450"); }, "F1M1L21",
     "surface"},
    {"F1M3L1", [](pugi::xml_node l) { firstSoldier(l).attribute("yPos").set_value("1390"); }, "F1M3L1", "above ground"},
    {"F1M3L2", [](pugi::xml_node l) { l.child("ammo").remove_child(l.child("ammo").last_child()); }, "F1M3L2", "ammo"},
    {"F1M3L3",
     [](pugi::xml_node l) {
         for (pugi::xml_node a : l.child("ammo").children()) a.attribute("shots").set_value("0");
     },
     "F1M3L3", "shots"},
    {"F1M3L4",
     [](pugi::xml_node l) {
         for (pugi::xml_node a : l.child("ammo").children()) a.attribute("supply").set_value("1");
     },
     "F1M3L4", "supply"},
    {"F1M3L5", [](pugi::xml_node l) { item(l, 0).attribute("xPos").set_value("60"); }, "F1M3L5", "tank clear"},
    {"F1M3L6",
     [](pugi::xml_node l) { item(l, 0).attribute("yPos").set_value(item(l, 0).attribute("yPos").as_double() - 300); },
     "F1M3L6", "tank clear"},
    {"F2M1L1", [](pugi::xml_node l) { l.attribute("location").set_value("6"); }, "F2M1L1", "location"},
    {"F1M5L1", [](pugi::xml_node l) { l.attribute("name").set_value("F99999999999M1L1"); }, "F99999999999M1L1", "name"},
    {"F1M5L1", nullptr, "F1M5L1", "missing"},
    {"F1M5L2", [](pugi::xml_node l) { l.attribute("name").set_value("F1M1L99999999999999999999"); },
     "F1M1L99999999999999999999", "name"},
    {"F1M5L2", nullptr, "F1M5L2", "missing"},
    {"F1M5L3",
     [](pugi::xml_node l) {
         // 2147483647 is the largest 32-bit int, so a plain int sum over two such entries would
         // overflow. The expected report is under ammo, not shots.
         for (pugi::xml_node a : l.child("ammo").children()) a.attribute("shots").set_value("2147483647");
     },
     "F1M5L3", "ammo"},
    {"F1M5L4", [](pugi::xml_node l) { setAttribute(item(l, 2), "rotation", "1e300"); }, "F1M5L4", "rotation"},
    {"F1M5L5", [](pugi::xml_node l) { setAttribute(item(l, 2), "rotation", "abc"); }, "F1M5L5", "rotation"},
    {"F1M5L6", [](pugi::xml_node l) { setAttribute(item(l, 0), "xPos", "1e300"); }, "F1M5L6", "position"},
    {"F1M4L1",
     [](pugi::xml_node l) {
         // Shifts only the third point of the outline, by 60 from its shipped height, so the
         // slopes to its neighbours change while the ends of the ground stay put.
         pugi::xml_node p = l.child("ground").first_child().next_sibling().next_sibling();
         p.attribute("y").set_value(p.attribute("y").as_double() - 60);
     },
     "F1M4L1", "drive"},
};

TEST(LevelRulesTest, ShippedDocumentKeepsEveryRule) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(DOCUMENT.c_str())) << DOCUMENT;
    // ADD_FAILURE does not stop the test, so one run lists all the problems of the document.
    for (const auto& problem : LevelRules::check(doc)) ADD_FAILURE() << LevelRules::describe(problem);
}

// Makes all the edits first and checks once, then compares both ways: each row must be reported,
// and no level outside the table may be.
TEST(LevelRulesTest, EachBrokenLevelIsNamedWithItsRule) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(DOCUMENT.c_str())) << DOCUMENT;
    // Holds the names as reported, which after a rename differ from the name the level was looked
    // up by.
    std::set<std::string> brokenLevels;
    for (const auto& b : BREAKAGES) {
        brokenLevels.insert(b.reported);
        // Has to come before the lookup: by now the level of such a row has been renamed, and the
        // assertion below would fail.
        if (!b.breakIt) continue;
        pugi::xml_node level = levelNamed(doc, b.level);
        ASSERT_TRUE(level) << b.level;
        b.breakIt(level);
    }
    auto problems = LevelRules::check(doc);
    for (const auto& b : BREAKAGES) {
        bool found = false;
        // Level and rule must both match. Further problems on the same level are accepted, since
        // one edit may break several rules.
        for (const auto& p : problems) found = found || (p.level == b.reported && p.rule == b.rule);
        EXPECT_TRUE(found) << b.reported << " is not reported for the rule " << b.rule;
    }
    for (const auto& p : problems)
        EXPECT_TRUE(brokenLevels.count(p.level)) << "an unbroken level is reported: " << LevelRules::describe(p);
}

// The outline has a vertical step at x = 100, where two points share the x. The later one counts,
// giving 1050 and not 1100. Halfway along the first slope, x = 50 lies between 1000 and 1100 and
// also gives 1050.
TEST(LevelRulesTest, SurfaceFollowsTheOutline) {
    std::vector<vo::GroundPoint> ground{{0, 1000}, {100, 1100}, {100, 1050}, {3210, 1050}};
    struct Case {
        double x, y;
    };
    for (Case c : {Case{0, 1000}, Case{50, 1050}, Case{100, 1050}, Case{3210, 1050}})
        EXPECT_DOUBLE_EQ(LevelRules::surfaceAt(ground, c.x), c.y) << c.x;
    // Outside the outline the height is NaN, which equals nothing, itself included, so it can only
    // be tested with isnan.
    EXPECT_TRUE(std::isnan(LevelRules::surfaceAt(ground, 3211)));
    EXPECT_TRUE(std::isnan(LevelRules::surfaceAt(ground, -1)));
}

} // namespace
