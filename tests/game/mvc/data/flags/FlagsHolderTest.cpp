/*
 * Checks how a place name becomes a flag texture: getFlag() finds the name as written or with its
 * first letters capitalised, and otherwise answers the FlagUnknown picture. The table behind it is
 * built on the first lookup from the pictures in the asset manager and kept until a reset.
 * Pictures therefore have to be loaded before the first lookup, and the tests clear both the
 * holder and the asset manager so that no table outlives its pictures.
 */
#include "game/mvc/data/flags/FlagsHolder.hpp"

#include "cfg/enum/CountriesEnum.hpp"
#include "game/GameMain.hpp"
#include "platform/assets/AssetManager.hpp"
#include "platform/core/Log.hpp"
#include "platform/display/Texture.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using game::FlagsHolder;
using platform::AssetManager;
using platform::Texture;

namespace {

// Every flag picture the table names, each a texture of its own in the asset manager, as the
// packaged load leaves them.
class FlagsTable : public ::testing::Test {
protected:
    // The holder is reset before the pictures are added, so the first lookup in a test builds its
    // table from these textures. The image names are asked for while the asset manager is still
    // empty, so they have to come from the rows and not from loaded pictures.
    void SetUp() override {
        AssetManager::resetInstance();
        FlagsHolder::reset();
        for (const std::string& image : FlagsHolder::imageNames()) {
            // The colour is the low 24 bits of the name's hash with full alpha put on top. The
            // tests compare texture pointers, so two names that happen to share a colour are still
            // told apart.
            AssetManager::instance().addTexture(image, Texture::fromColor(FlagsHolder::FLAG_WIDTH, FlagsHolder::FLAG_HEIGHT,
                                                                          0xFF000000 | std::uint32_t(std::hash<std::string>{}(image) & 0xFFFFFF)));
        }
    }
    void TearDown() override {
        FlagsHolder::reset();
        AssetManager::resetInstance();
    }
    static std::shared_ptr<Texture> picture(const char* image) { return AssetManager::instance().getTexture(image); }
};

} // namespace

TEST_F(FlagsTable, NamesFindTheirFlagsExactlyOrWithCapitalsElseTheFallback) {
    // "new york" is not in the table as written but is found as "New York", and "the_Gambia"
    // becomes "The_Gambia" because only a space starts a new piece. Spaces are neither trimmed nor
    // merged, so " France" and the double space in "New  York" end at the fallback.
    const struct {
        std::optional<std::string> name;
        const char* image;
    } cases[] = {
        {"Quebec", "FlagCanada"},
        {"Ontario", "FlagCanada"},
        {"Canada", "FlagCanada"},
        {"Texas", "FlagUnited_States"},
        {"District of Colombia", "FlagUnited_States"},
        {"Georgia", "FlagUnited_States"},  // the state row comes after the country row
        {"United States", "FlagUnited_States"},
        {"france", "FlagFrance"},
        {"new york", "FlagUnited_States"},
        {"the_Gambia", "FlagThe_Gambia"},
        {"Antigua and Barbuda", "FlagAntigua_and_Barbuda"},
        {"Bosnia and Herzegovina", "FlagBosnia_and_Herzegovina"},
        {"Newfoundland and Labrador", "FlagCanada"},
        {"Toga", "FlagToga"},
        {"Togo", "FlagTogo"},
        {"Guatamela", "FlagGuatamela"},
        {"Unknown", "FlagUnknown"},
        {"FRANCE", "FlagUnknown"},               // capitals are not lowered
        {"antigua and barbuda", "FlagUnknown"},  // capitalised it is "Antigua And Barbuda"
        {"World", "FlagUnknown"},                // a new player's place
        {"American Samoa", "FlagUnknown"},       // a place of the list without a row
        {"New  York", "FlagUnknown"},
        {"Guatemala", "FlagUnknown"},
        {" France", "FlagUnknown"},
        {"", "FlagUnknown"},
        {std::nullopt, "FlagUnknown"},
    };
    for (const auto& c : cases) {
        // An absent name has no string to dereference, so it gets a label of its own in the trace.
        SCOPED_TRACE(c.name ? "'" + *c.name + "'" : std::string("no name"));
        auto flag = FlagsHolder::getFlag(c.name);
        ASSERT_TRUE(flag);
        // This compares shared pointers: the flag has to be the very texture held by the asset
        // manager, not one that looks the same.
        EXPECT_EQ(flag, picture(c.image));
    }
}

TEST_F(FlagsTable, HoldsTheListsNamesAndPicturesLetterForLetter) {
    const auto& table = FlagsHolder::getAllFlags();
    // The table is keyed by name, so the 292 rows leave 291 entries: the two "Georgia" rows share
    // one key, and the later one, the state, is kept.
    EXPECT_EQ(table.size(), 291u);
    EXPECT_EQ(FlagsHolder::rows().size(), 292u);
    const auto images = FlagsHolder::imageNames();
    EXPECT_EQ(images.size(), 231u);
    // A set drops repeats, so an equal size proves that imageNames() lists each picture once.
    EXPECT_EQ(std::set<std::string>(images.begin(), images.end()).size(), 231u);

    // The table's names are the place list's, all but "American Samoa".
    std::set<std::string> places(cfg::CountriesEnum::values().begin(), cfg::CountriesEnum::values().end());
    places.erase("American Samoa");
    std::set<std::string> names;
    for (const auto& [name, flag] : table) {
        names.insert(name);
        EXPECT_TRUE(flag) << name;
    }
    EXPECT_EQ(names, places);

    // Every country or territory has its own picture, named after it; the rest share two.
    std::size_t unitedStates = 0, canada = 0;
    for (const auto& row : FlagsHolder::rows()) {
        if (row.image == "FlagUnited_States") ++unitedStates;
        if (row.image == "FlagCanada") ++canada;
    }
    // These are the country's own row plus rows 231 to 281, which makes 1 + 51. Canada has its own
    // row plus rows 282 to 291, which makes 1 + 10. Taking the 61 shared rows from 292 leaves the
    // 231 pictures counted above.
    EXPECT_EQ(unitedStates, 52u);
    EXPECT_EQ(canada, 11u);
    for (const char* image : {"FlagUnknown", "FlagAfghanistan", "FlagBaker_Island", "FlagThe_Gambia", "FlagCote_Divoire",
                              "FlagHeard_Island_And_MCDonald_Islands", "FlagGeorgia", "FlagZimbabwe"}) {
        EXPECT_NE(std::find(images.begin(), images.end(), image), images.end()) << image;
    }
    EXPECT_EQ(images.front(), "FlagUnknown");

    // The four groups in their order; "Georgia" has a row in two of them.
    const auto& rows = FlagsHolder::rows();
    // The marks pin the first and last row of each group and both "Georgia" rows. The order
    // matters to lookups: if row 74 came after row 241, the name would show the country's flag
    // instead of the state's.
    const struct {
        std::size_t index;
        const char* name;
        const char* image;
    } marks[] = {{0, "Unknown", "FlagUnknown"},          {1, "Afghanistan", "FlagAfghanistan"},
                 {74, "Georgia", "FlagGeorgia"},         {230, "Zimbabwe", "FlagZimbabwe"},
                 {231, "Alabama", "FlagUnited_States"},  {241, "Georgia", "FlagUnited_States"},
                 {281, "Wyoming", "FlagUnited_States"}, {282, "Alberta", "FlagCanada"},
                 {291, "Saskatchewan", "FlagCanada"}};
    for (const auto& m : marks) {
        EXPECT_EQ(rows[m.index].name, m.name) << m.index;
        EXPECT_EQ(rows[m.index].image, m.image) << m.index;
    }
}

TEST_F(FlagsTable, OneTexturePerPictureHoweverOftenAskedFor) {
    auto texas = FlagsHolder::getFlag("Texas");
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(FlagsHolder::getFlag("Texas"), texas);
        EXPECT_EQ(FlagsHolder::getFlag("texas"), texas);
        EXPECT_EQ(FlagsHolder::getFlag("Alaska"), texas);
    }
    // The table built on the first call is the one kept: a picture that changes later is not seen.
    AssetManager::instance().addTexture("FlagFrance", Texture::fromColor(40, 26, 0xFFFFFFFF));
    EXPECT_NE(FlagsHolder::getFlag("France"), picture("FlagFrance"));
    // The addresses are compared, so a second call has to hand back the same map and not an equal
    // copy built anew.
    EXPECT_EQ(&FlagsHolder::getAllFlags(), &FlagsHolder::getAllFlags());
    std::set<const Texture*> distinct;
    // Raw pointers are enough for counting, since the table holds the textures for as long as the
    // set is used.
    for (const auto& [name, flag] : FlagsHolder::getAllFlags()) distinct.insert(flag.get());
    EXPECT_EQ(distinct.size(), 230u);  // FlagGeorgia is reached by no name
}

TEST_F(FlagsTable, ChecksNamesAsWritten) {
    const struct {
        const char* name;
        bool held;
    } cases[] = {
        {"Unknown", true}, {"Antigua and Barbuda", true}, {"France", true},  {"Georgia", true},
        {"france", false}, {"World", false},              {"American Samoa", false}, {"", false},
    };
    // Unlike getFlag(), this check does not try capitals: "france" is not held although
    // getFlag("france") finds the French flag. "Unknown" is held because it has a row like any
    // other name.
    for (const auto& c : cases) EXPECT_EQ(FlagsHolder::checkIfFlagExists(c.name), c.held) << c.name;
}

TEST(FlagsHolderCapitals, UpperCasesTheFirstLetterOfEveryPiece) {
    // The text is split at single spaces and joined again, so leading, trailing and doubled spaces
    // survive. Letters are raised but never lowered, which is why "FRANCE" stays as it is, and a
    // piece that starts with a digit is left alone.
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"france", "France"},
        {"new york", "New York"},
        {"FRANCE", "FRANCE"},
        {"antigua and barbuda", "Antigua And Barbuda"},
        {"Antigua and Barbuda", "Antigua And Barbuda"},
        {"new  york", "New  York"},  // an empty piece stays empty
        {" x ", " X "},
        {"", ""},
        {"1st place", "1st Place"},
        {"\xc3\xa9le", "\xc3\xa9le"},  // only a-z are changed
    };
    for (const auto& c : cases) EXPECT_EQ(FlagsHolder::firstLetterUpperCase(c.text), c.expected) << c.text;
}

TEST(FlagsHolderMissingPictures, EveryNameStillGetsATexture) {
    // This test does not use the fixture, which would load every picture, so it clears both
    // singletons itself and then adds just two.
    AssetManager::resetInstance();
    FlagsHolder::reset();
    auto& assets = AssetManager::instance();
    assets.addTexture("FlagUnknown", Texture::fromColor(40, 26, 0xFF6F8296));
    assets.addTexture("FlagFrance", Texture::fromColor(40, 26, 0xFF0000FF));
    {
        // The capture opens before the first lookup because that call builds the table, and lines
        // logged during the build would be missed by a later one.
        platform::Log::Capture log;
        EXPECT_EQ(FlagsHolder::getFlag("France"), assets.getTexture("FlagFrance"));
        EXPECT_EQ(FlagsHolder::getFlag("Texas"), assets.getTexture("FlagUnknown"));
        // Spain has a row but no picture here, so its name is known and still shows the fallback
        // texture.
        EXPECT_EQ(FlagsHolder::getFlag("Spain"), assets.getTexture("FlagUnknown"));
        EXPECT_TRUE(log.contains("no picture FlagSpain"));
        // Named once, not once for each of the 52 rows that show it.
        const auto lines = log.lines();
        // The semicolon in the pattern closes the picture's name, so a longer name with the same
        // beginning would not be counted.
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [](const std::string& l) { return l.find("no picture FlagUnited_States;") != std::string::npos; }),
                  1);
    }
    FlagsHolder::reset();
    // From here on not even FlagUnknown is loaded. The holder then has to supply a 40 by 26
    // texture of its own, and a known and an unknown name have to share it.
    AssetManager::resetInstance();
    {
        platform::Log::Capture log;
        auto standIn = FlagsHolder::getFlag("France");
        ASSERT_TRUE(standIn);
        EXPECT_EQ(FlagsHolder::getFlag("Nowhere"), standIn);
        EXPECT_FLOAT_EQ(standIn->width(), 40);
        EXPECT_FLOAT_EQ(standIn->height(), 26);
        EXPECT_TRUE(log.contains("no picture FlagUnknown"));
    }
    FlagsHolder::reset();
    AssetManager::resetInstance();
}

// A new boot in the same process builds the table again from the pictures it loads.
TEST_F(FlagsTable, ANewBootForgetsTheTable) {
    // Holding the old texture keeps it alive, so the new one cannot be given the same address and
    // the comparison below stays meaningful.
    auto before = FlagsHolder::getFlag("France");
    game::resetGameProcess();
    AssetManager::instance().addTexture("FlagUnknown", Texture::fromColor(40, 26, 0xFF6F8296));
    AssetManager::instance().addTexture("FlagFrance", Texture::fromColor(40, 26, 0xFF0000FF));
    auto after = FlagsHolder::getFlag("France");
    EXPECT_NE(after, before);
    EXPECT_EQ(after, picture("FlagFrance"));
}
