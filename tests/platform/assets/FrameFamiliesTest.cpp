#include "platform/assets/FrameFamilies.hpp"

#include <gtest/gtest.h>

using platform::FrameFamilies;

TEST(FrameFamilies, SequenceNamesAreThePrefixAndANumber) {
    struct Case {
        const char* name;
        const char* prefix;
        bool matches;
    } cases[] = {
        {"Item1_00", "Item1", true},  {"Item1_06", "Item1", true},  {"Item10_00", "Item1", false},
        {"Item100", "Item1", true},   {"Item1-2", "Item1", true},   {"Item1.3", "Item1", true},
        {"Item1 4", "Item1", true},   {"Item1", "Item1", false},    {"Item1_", "Item1", false},
        {"Item1__0", "Item1", false}, {"Item1_0a", "Item1", false}, {"item1_00", "Item1", false},
        {"Item1_00", "Item1_", true}, {"Barrel_00", "Bar", false},  {"Bar-1", "Bar", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FrameFamilies::isSequenceName(c.name, c.prefix), c.matches) << c.name << " / " << c.prefix;
    }
}

TEST(FrameFamilies, FamilyIsTheNameWithoutItsNumber) {
    struct Case {
        const char* name;
        const char* family;
    } cases[] = {
        {"Item1_07", "Item1"}, {"Item10_00", "Item10"}, {"Item10", "Item"}, {"Bar-2", "Bar"},
        {"Soul", "Soul"},      {"Star7", "Star"},       {"007", "007"},     {"_1", "_"},
    };
    for (const Case& c : cases) EXPECT_EQ(FrameFamilies::familyOf(c.name), c.family) << c.name;
}

TEST(FrameFamilies, ClashesAreFamiliesWhoseLookupCatchesAnotherFamily) {
    // Families that stay apart.
    std::vector<std::string> duplicates;
    EXPECT_TRUE(FrameFamilies::findClashes({"Item1_00", "Item1_01", "Item10_00", "Item1", "Bar-1", "Barrel_00", "Box"},
                                           &duplicates)
                    .empty());
    EXPECT_TRUE(duplicates.empty());

    // "Item1" would also return the picture "Item10"; "Coin" would return "Coin2" of family "Coin" - fine.
    auto clashes = FrameFamilies::findClashes({"Item1_00", "Item1_01", "Item10", "Coin_00", "Coin2"});
    ASSERT_EQ(clashes.size(), 1u);
    EXPECT_EQ(clashes[0].family, "Item1");
    EXPECT_EQ(clashes[0].name, "Item10");

    // A second family whose separator differs: "Star" catches "Star00" (family Star) and "Star_00"
    // (family Star): one family; but "Star1_00" is family "Star1" and "Star1" catches nothing else.
    EXPECT_TRUE(FrameFamilies::findClashes({"Star_00", "Star_01", "Star1_00"}).empty());

    FrameFamilies::findClashes({"A_00", "A_00", "B"}, &duplicates);
    EXPECT_EQ(duplicates, std::vector<std::string>{"A_00"});
}
