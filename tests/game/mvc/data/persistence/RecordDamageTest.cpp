#include "game/mvc/RecordFixture.hpp"

#include "game/mvc/data/collections/CollectionsData.hpp"
#include "game/mvc/data/levels/LevelsDataProvider.hpp"
#include "game/mvc/data/persistence/PersistentTanks.hpp"
#include "game/mvc/data/tanks/SelectedTankVO.hpp"
#include "game/mvc/data/tanks/TankGroupsProvider.hpp"
#include "game/mvc/data/tanks/TankTypes.hpp"
#include "platform/core/Log.hpp"
#include "vo/LevelVO.hpp"

using namespace game;
using platform::StoreValue;
using SP = StorageServiceProvider;

using RecordDamage = brumtest::RecordFixture;

TEST_F(RecordDamage, UnreadableRecordIsKeptAsideReportedAndANewOneMade) {
    const std::string torn = R"({"playerObject":{"gameStats":{"zombieCount":77,)";
    writeFile("playerObject.json", torn);
    platform::Log::Capture log;
    start();
    const auto kept = dir / "playerObject.json.corrupt-1";
    EXPECT_EQ(fileText("playerObject.json.corrupt-1"), torn);
    bool named = false;
    for (const auto& line : log.lines()) {
        named = named || (line.find("[OfflineStorage]") != std::string::npos &&
                          line.find((dir / "playerObject.json").string() + " ") != std::string::npos &&
                          line.find(kept.string()) != std::string::npos);
    }
    EXPECT_TRUE(named) << "one line names the damaged file and where it was kept";
    EXPECT_EQ(storedRecord()["gameStats"]["zombieCount"], 0);
    EXPECT_TRUE(PersistenceManager::persistentLevels() != nullptr);
}

TEST_F(RecordDamage, WrongTypesLoadWithDefaultsNodeByNodeAndOtherSectionsStayIntact) {
    start();
    (*SP::getGameStats())["zombieCount"] = 42;
    (*SP::getUserData())["nickname"] = "Ann";
    (*SP::getLevels())["F1"]["M1"]["L2"] = {{"locked", false}, {"score", 900}, {"medal", 3}};
    SP::saveFile();
    StoreValue record = storedRecord();
    record["tanks"] = "broken";                         // a section that is no record
    record["levels"]["F1"]["M1"]["L2"]["score"] = "900";  // a wrong type in one node
    record["levels"]["F3"].erase("M6");                  // missing nodes
    record["collections"]["t3"] = "x";
    writeFile("playerObject.json", StoreValue{{"playerObject", record}}.dump());

    platform::Log::Capture log;
    start();
    EXPECT_TRUE(log.contains("section \"tanks\""));
    EXPECT_TRUE(log.contains("F1.M1.L2.score"));
    EXPECT_TRUE(std::filesystem::exists(dir / "playerObject.json.kept-1"));
    const StoreValue kept = StoreValue::parse(fileText("playerObject.json.kept-1"))["playerObject"];
    EXPECT_EQ(kept["tanks"], "broken");

    const StoreValue now = storedRecord();
    EXPECT_EQ(now["gameStats"]["zombieCount"], 42);
    EXPECT_EQ(now["userData"]["nickname"], "Ann");
    EXPECT_EQ(now["tanks"]["defaultTanks"], StoreValue({"Cromwell"}));
    EXPECT_EQ(SelectedTankVO::getTank(), TankTypes::getTank("Cromwell"));
    auto l2 = LevelsDataProvider::levelsData()->getFaction(1)->getMission(1)->getLevel(2);
    EXPECT_FALSE(l2->locked);
    EXPECT_EQ(l2->score, 0);
    EXPECT_EQ(l2->medal, 3);
    EXPECT_TRUE(LevelsDataProvider::levelsData()->getFaction(3)->getMission(6)->getLevel(21)->locked);
    EXPECT_EQ(now["levels"]["F3"]["M6"]["L21"]["score"], 0);
    EXPECT_EQ(CollectionsData::getCollectable("t3"), 0);
}

TEST_F(RecordDamage, SelectedTankStoresFollowTheModelTable) {
    start();
    // The record selects the T26 but its store is empty: the T26's own factory record goes there.
    (*SP::getTanks())["selectedTank"]["name"] = "T26";
    auto t26 = SP::getSelectedTank();
    ASSERT_TRUE(t26);
    EXPECT_EQ((*t26)["name"], "T26");
    EXPECT_EQ((*t26).dump(),
              R"({"name":"T26","hull":"set0","tower":"set0","cannon":"set0","wheels":"set0","tracks":"set0","head":"set0",)"
              R"("silencer":null,"spoiler":null,"exhaust":null,"hood":null,"bumper":null,"sticker":"set1","displayedName":"T26"})");
    EXPECT_EQ(StoreValue::parse(fileText("T26.json"))["selectedTank"], *t26);
    const auto t26Writes = store->flushCount("T26");
    EXPECT_EQ(SP::getSelectedTank(), t26);
    EXPECT_EQ(store->flushCount("T26"), t26Writes) << "a filled store is only read";

    // A store holding another model's record is kept and refilled.
    writeFile("Sherman.json", R"({"selectedTank":{"name":"Cromwell","hull":"set9"}})");
    (*SP::getTanks())["selectedTank"]["name"] = "Sherman";
    EXPECT_EQ((*SP::getSelectedTank())["name"], "Sherman");
    EXPECT_TRUE(std::filesystem::exists(dir / "Sherman.json.kept-1"));

    // A selected name that is no model id never becomes a store name.
    for (const char* bad : {"../x", "Tiger", ""}) {
        (*SP::getTanks())["selectedTank"]["name"] = bad;
        EXPECT_EQ((*SP::getSelectedTank())["name"], "Cromwell") << bad;
    }
    EXPECT_FALSE(std::filesystem::exists(dir.parent_path() / "x.json"));
    TankVO stranger;
    stranger.name = "../x";
    platform::Log::Capture log;
    SP::saveSelectedTank(stranger);
    EXPECT_TRUE(log.contains("not storing a selected tank"));
}

TEST_F(RecordDamage, MissingLevelNameIsReportedNotAnsweredAsTheFirstLevel) {
    struct Layout {
        std::string levelName;
    };
    const std::vector<Layout> layouts = {{"F1M1L1"}, {"F1M1L2"}, {"F2M1L1"}};
    EXPECT_EQ(LevelsDataProvider::retrieveIndexOfLevel(1, 1, 1, layouts), 0);
    EXPECT_EQ(LevelsDataProvider::retrieveIndexOfLevel(2, 1, 1, layouts), 2);
    platform::Log::Capture log;
    EXPECT_EQ(LevelsDataProvider::retrieveIndexOfLevel(3, 6, 21, layouts), std::nullopt);
    EXPECT_TRUE(log.contains("F3M6L21"));
    std::vector<vo::LevelVO> parsed(2);
    parsed[0].levelName = "F1M1L1";
    parsed[1].levelName = "F1M2L13";
    EXPECT_EQ(LevelsDataProvider::retrieveIndexOfLevel(1, 2, 13, parsed), 1);
    parsed[1].direction = 1;
    EXPECT_TRUE(LevelsDataProvider::isTankLeftToRight(parsed[0]));
    EXPECT_FALSE(LevelsDataProvider::isTankLeftToRight(parsed[1]));
    const std::vector<std::shared_ptr<Layout>> shared = {std::make_shared<Layout>(Layout{"F1M2L13"})};
    EXPECT_EQ(LevelsDataProvider::retrieveIndexOfLevel(1, 2, 13, shared), 0);
}

TEST_F(RecordDamage, KeysThatAreNoSectionSurviveEveryWrite) {
    writeFile("playerObject.json", R"({"playerObject":{"userData":{"nickname":"Ann"},"later":{"n":[1,2]}},"other":true})");
    start();
    EXPECT_EQ(storedRecord()["later"].dump(), R"({"n":[1,2]})");
    EXPECT_EQ(storedRecord()["userData"]["nickname"], "Ann");
    EXPECT_EQ(StoreValue::parse(fileText("playerObject.json"))["other"], true);
}
