/*
 * Checks how ConfigLoader takes in its XML documents through a reader callback, turns part lists
 * into strings and reports what it could not get. The holders are static and outlive a test, so
 * each test ends with reset() to leave nothing for the next one.
 */
#include "cfg/loaders/ConfigLoader.hpp"
#include "cfg/loaders/CoreAssetsLoader.hpp"
#include "game/mvc/data/GameplayVals.hpp"
#include "game/mvc/data/ScoreData.hpp"
#include "platform/core/Log.hpp"

#include <gtest/gtest.h>

using cfg::ConfigLoader;

TEST(ConfigLoader, ReceivesTheShippedDocumentsAndListsPartSets) {
    ConfigLoader::reset();
    const std::string dir = std::string(BRUM_ASSETS_OUT) + "/gpu/xml";
    // receive() asks the callback for documents by name and returns the names that came back null,
    // so an empty result means that every requested document was read.
    std::vector<std::string> missing =
        ConfigLoader::receive([&](const std::string& name) { return ConfigLoader::readDocument(dir, name); });
    EXPECT_TRUE(missing.empty());
    EXPECT_TRUE(ConfigLoader::unlocks && ConfigLoader::sounds && ConfigLoader::layersXML && ConfigLoader::xpXML &&
                ConfigLoader::facebookTexts);
    EXPECT_EQ(ConfigLoader::getWheels().size(), 15u);
    EXPECT_EQ(ConfigLoader::getWheels()[14], "set14");
    EXPECT_EQ(ConfigLoader::getStickers().front(), "set1");
    EXPECT_EQ(ConfigLoader::getHeads().back(), "set5");
    EXPECT_EQ(ConfigLoader::getTracks().back(), "set4");
    EXPECT_EQ(ConfigLoader::getHulls().back(), "set6");
    EXPECT_EQ(ConfigLoader::getTowers().size(), 7u);
    ConfigLoader::reset();
    EXPECT_TRUE(ConfigLoader::getWheels().empty());
}

TEST(ConfigLoader, MissingAndMalformedDocuments) {
    std::string error;
    EXPECT_EQ(ConfigLoader::readDocument("/nonexistent-dir", "hulls", &error), nullptr);
    EXPECT_NE(error.find("/nonexistent-dir/hulls.xml"), std::string::npos);

    // The return type is spelled out because the two returns, nullptr and a shared_ptr, would not
    // deduce to one type. Only sounds is refused, so the result must name it and nothing else.
    std::vector<std::string> missing = ConfigLoader::receive([](const std::string& name) -> cfg::XmlDocument {
        if (name == "sounds") return nullptr;
        auto doc = std::make_shared<pugi::xml_document>();
        doc->load_string("<parts/>");
        return doc;
    });
    EXPECT_EQ(missing, std::vector<std::string>{"sounds"});
    EXPECT_TRUE(ConfigLoader::getHulls().empty()) << "a list without parts is empty";

    pugi::xml_document doc;
    // Only part elements count and their order is kept: the other element between them is skipped,
    // giving set0 and set3.
    doc.load_string("<parts><part>set0</part><other>x</other><part>set3</part></parts>");
    EXPECT_EQ(ConfigLoader::getArrayOfStringsOutOfXml(doc), (std::vector<std::string>{"set0", "set3"}));
    ConfigLoader::reset();
}

TEST(ConfigLoader, ConfigurationStepFillsHoldersAndNamesWhatIsMissing) {
    const std::string dir = std::string(BRUM_ASSETS_OUT) + "/gpu/xml";
    game::ScoreData::reset();
    game::GameplayVals::reset();
    platform::Log::Capture log;
    // One document is withheld while the rest come from the packaged folder. The gravity and XP
    // checks below show that a missing document is returned and logged without stopping the others
    // from filling their holders.
    auto missing = cfg::CoreAssetsLoader::loadConfiguration([&](const std::string& name) -> cfg::XmlDocument {
        return name == "unlocks" ? nullptr : ConfigLoader::readDocument(dir, name);
    });
    EXPECT_EQ(missing, std::vector<std::string>{"unlocks"});
    EXPECT_TRUE(log.contains("missing XML document unlocks"));
    EXPECT_EQ(game::GameplayVals::GRAVITY, 20);
    EXPECT_EQ(game::ScoreData::XP_LEVEL_RANGES.size(), 54u);
    // The load filled three sets of static values, so all three are reset.
    game::ScoreData::reset();
    game::GameplayVals::reset();
    ConfigLoader::reset();
}
