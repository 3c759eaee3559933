/*
 * Pins the texts, order and sizes of the id and name lists in the cfg enums, and how some of those
 * lists relate. Each test reads whole lists through values() and also compares named constants
 * with literal texts, so both ways of reaching an entry are covered. The tests change no state and
 * can run in any order.
 */
#include "cfg/enum/BumpersEnum.hpp"
#include "cfg/enum/CannonsEnum.hpp"
#include "cfg/enum/CountriesEnum.hpp"
#include "cfg/enum/ExhaustsEnum.hpp"
#include "cfg/enum/HeadsEnum.hpp"
#include "cfg/enum/HoodsEnum.hpp"
#include "cfg/enum/HullsEnum.hpp"
#include "cfg/enum/PivotEnum.hpp"
#include "cfg/enum/SilencersEnum.hpp"
#include "cfg/enum/SlotsEnum.hpp"
#include "cfg/enum/SpoilersEnum.hpp"
#include "cfg/enum/StickersEnum.hpp"
#include "cfg/enum/TankGroupEnums.hpp"
#include "cfg/enum/TankModelsEnum.hpp"
#include "cfg/enum/TankNamesEnum.hpp"
#include "cfg/enum/TowersEnum.hpp"
#include "cfg/enum/TracksEnum.hpp"
#include "cfg/enum/WheelsEnum.hpp"

#include <gtest/gtest.h>

#include <set>

using namespace cfg;

TEST(Enums, SlotsAndPivots) {
    EXPECT_EQ(SlotsEnum::values(), (std::vector<std::string>{"tower", "hull", "wheels", "tracks", "cannon", "head",
                                                             "silencer", "hood", "bumper", "exhaust", "spoiler",
                                                             "sticker"}));
    EXPECT_EQ(PivotEnum::values(), (std::vector<std::string>{"silencer", "spoiler", "exhaust", "head", "bumper",
                                                             "hood", "sticker", "tracks", "wheels"}));
    std::set<std::string> slots(SlotsEnum::values().begin(), SlotsEnum::values().end());
    // Nine of the twelve slots have a pivot; tower, hull and cannon do not. The two lists order
    // their shared names differently, so each pivot is looked up in a set instead of being
    // compared by position.
    for (const std::string& pivot : PivotEnum::values()) EXPECT_TRUE(slots.count(pivot)) << pivot;
    EXPECT_EQ(PivotEnum::HEAD_PIVOT, SlotsEnum::HEAD);
}

TEST(Enums, PartSetIds) {
    const std::vector<const std::vector<std::string>*> fromZero = {
        &TowersEnum::values(), &HullsEnum::values(),     &WheelsEnum::values(),    &TracksEnum::values(),
        &CannonsEnum::values(), &HeadsEnum::values(),    &SilencersEnum::values(), &HoodsEnum::values(),
        &BumpersEnum::values(), &ExhaustsEnum::values(), &SpoilersEnum::values()};
    // In these eleven lists the index equals the number in the id: index 7 holds set7 and index
    // 30, the last, holds set30.
    for (const auto* ids : fromZero) {
        ASSERT_EQ(ids->size(), 31u);
        for (size_t i = 0; i < ids->size(); ++i) EXPECT_EQ((*ids)[i], "set" + std::to_string(i));
    }
    // Stickers start at set1, so the list is one entry shorter than the others and an index is not
    // the number in its id: index 0 holds set1.
    ASSERT_EQ(StickersEnum::values().size(), 30u);
    EXPECT_EQ(StickersEnum::values().front(), "set1");
    EXPECT_EQ(StickersEnum::SET_30, "set30");
    EXPECT_EQ(BumpersEnum::SET_0, "set0");
    EXPECT_EQ(WheelsEnum::SET_7, "set7");
}

TEST(Enums, TankModelsNamesAndVariants) {
    // Models and names must agree in order as well as content, because vector equality compares
    // position by position.
    EXPECT_EQ(TankModelsEnum::values(), TankNamesEnum::values());
    EXPECT_EQ(TankModelsEnum::values(),
              (std::vector<std::string>{"Cromwell", "Sherman", "Comet", "Pershing", "Firefly", "T26", "T37", "T50",
                                        "T34", "T28", "PanzerI", "PanzerII", "PanzerIII", "PanzerIV", "Panther"}));
    EXPECT_EQ(TankModelsEnum::widerstand_panzerIII, "PanzerIII");
    EXPECT_EQ(TankNamesEnum::soviet_t34, "T34");
    EXPECT_EQ(TankGroupEnums::values(), (std::vector<std::string>{"mod_0", "mod_1", "mod_2"}));
}

TEST(Enums, LocationNames) {
    const auto& names = CountriesEnum::values();
    ASSERT_EQ(names.size(), 292u);
    // A set drops duplicates, so an equal size proves that no name occurs twice.
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 292u);
    EXPECT_EQ(names.front(), "Unknown");
    EXPECT_EQ(names[1], "Afghanistan");
    // The list runs in blocks: index 0 is the unknown entry, 1 to 230 are countries, 231 to 281
    // states and 282 to 291 provinces. Inserting a name shifts every later index.
    EXPECT_EQ(names[230], "Zambia");       // last country
    EXPECT_EQ(names[231], "Alabama");      // first state
    EXPECT_EQ(names[282], "Ontario");      // first province
    EXPECT_EQ(names.back(), "Newfoundland and Labrador");
    // The identifier and its text can differ, so the stored text is compared letter by letter.
    EXPECT_EQ(CountriesEnum::Guatemala, "Guatamela");
    EXPECT_EQ(CountriesEnum::Barbardos, "Barbados");
    EXPECT_EQ(CountriesEnum::GreenLand, "Greenland");
    EXPECT_EQ(CountriesEnum::Kyrgyzstan, "Krygyzstan");
    EXPECT_EQ(CountriesEnum::Heard_Island_And_MCDonald, "Heard Island And MCDonald Islands");
    EXPECT_EQ(CountriesEnum::The_Gambia, "The_Gambia");
    EXPECT_EQ(CountriesEnum::Antigua_and_Barbuda, "Antigua and Barbuda");
    EXPECT_EQ(CountriesEnum::District_of_Colombia, "District of Colombia");
    // Georgia is both a country and a state, yet it has one entry, so the name alone cannot tell
    // which is meant.
    EXPECT_EQ(std::count(names.begin(), names.end(), "Georgia"), 1);
    for (const char* kept : {"Toga", "Togo", "Djibouty", "Isla Of Man", "Papau New Guinea", "South Afrika",
                             "Tajikstan", "Canada", "United States"})
        EXPECT_EQ(std::count(names.begin(), names.end(), kept), 1) << kept;
}
