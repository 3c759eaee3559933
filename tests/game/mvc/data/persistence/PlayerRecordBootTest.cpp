/*
 * Checks what a boot does to the player record and what it builds from it. A boot on an empty
 * profile writes a complete default record, a second boot leaves the file unchanged, and a boot on
 * an edited record carries the edits into the level tree. Calling start() again stands for a
 * restart on the same profile. The tests read the stored side through storedRecord() and the live
 * side through the providers.
 */
#include "game/mvc/RecordFixture.hpp"

#include "game/mvc/data/levels/LevelsDataProvider.hpp"
#include "game/mvc/data/persistence/PersistentLevels.hpp"
#include "game/mvc/data/tanks/SelectedTankVO.hpp"
#include "game/mvc/data/tanks/TankGroupsProvider.hpp"
#include "game/mvc/data/tanks/TankTypes.hpp"
#include "platform/core/Log.hpp"

using namespace game;
using platform::StoreValue;

namespace {

// Builds the levels section of a new player: 3 factions of 6 missions of 21 levels, all without
// score or medal. Only F1, its M1 and that mission's L1 are open, since a level can be reached
// only through an open faction and mission.
StoreValue expectedLevels() {
    StoreValue levels = StoreValue::object();
    for (int f = 1; f <= 3; ++f) {
        StoreValue& faction = levels["F" + std::to_string(f)];
        faction["locked"] = f != 1;
        for (int m = 1; m <= 6; ++m) {
            StoreValue& mission = faction["M" + std::to_string(m)];
            mission["locked"] = !(f == 1 && m == 1);
            for (int l = 1; l <= 21; ++l) {
                StoreValue& level = mission["L" + std::to_string(l)];
                level["locked"] = !(f == 1 && m == 1 && l == 1);
                level["score"] = 0;
                level["medal"] = 0;
            }
        }
    }
    return levels;
}

} // namespace

using PlayerRecordBoot = brumtest::RecordFixture;

TEST_F(PlayerRecordBoot, FirstBootWritesTheNewRecordAndASecondBootChangesNothing) {
    {
        platform::Log::Capture log;
        start();
        EXPECT_TRUE(log.contains("[PersistentLevels] new_user = true"));
        EXPECT_TRUE(PersistenceManager::persistentLevels()->new_user);
    }
    const StoreValue record = storedRecord();
    // The keys are gathered in stored order and compared as a list, so the order of the sections
    // counts as well as their names.
    std::vector<std::string> keys;
    for (auto it = record.begin(); it != record.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"config", "gameStats", "achi", "parts", "tanks", "levels",
                                              "collections", "userData"}));
    // Comparing the dumped text also pins the order of the keys and the kind of each value, for
    // example null rather than false for play_video.
    EXPECT_EQ(record["config"].dump(),
              R"({"first_bullet":{"piercing":false,"explosive":false,"nuke":false,"bouncer":false},"play_video":null,"mute":false})");
    EXPECT_EQ(record["gameStats"].dump(),
              R"({"zombieCount":0,"playerLevel":1,"playerXP":0,"totalScore":0,"saveVersion":1})");
    EXPECT_EQ(record["achi"].dump(), R"({"zombies":[]})");
    EXPECT_EQ(record["parts"].dump(),
              R"({"bumper":["set0"],"cannon":["set0"],"exhaust":["set0"],"head":["set0"],"hood":["set0"],"hull":["set0"],)"
              R"("silencer":["set0"],"spoiler":["set0"],"sticker":["set1"],"tower":["set0"],"tracks":["set0"],"wheels":["set0"]})");
    EXPECT_EQ(record["tanks"].dump(),
              R"({"defaultTanks":["Cromwell"],"tunedTanks":[],"selectedTank":{"name":"Cromwell","accessor":"mod_0"}})");
    EXPECT_EQ(record["levels"], expectedLevels());
    int unlocked = 0, nodes = 0;
    for (auto& [fk, faction] : record["levels"].items()) {
        ++nodes, unlocked += !faction["locked"].get<bool>();
        for (auto& [mk, mission] : faction.items()) {
            // Each faction and mission keeps its own "locked" flag among its children. The flag is
            // not a node and would spoil the count.
            if (mk == "locked") continue;
            ++nodes, unlocked += !mission["locked"].get<bool>();
            for (auto& [lk, level] : mission.items()) {
                if (lk != "locked") ++nodes, unlocked += !level["locked"].get<bool>();
            }
        }
    }
    // 3 factions, 3 * 6 = 18 missions and 18 * 21 = 378 levels make 399 nodes. The three open ones
    // are F1, F1/M1 and F1/M1/L1.
    EXPECT_EQ(nodes, 399);
    EXPECT_EQ(unlocked, 3);
    ASSERT_EQ(record["collections"].size(), 50u);
    for (int t = 1; t <= 50; ++t) EXPECT_EQ(record["collections"]["t" + std::to_string(t)], 0);
    // A JSON comparison treats 0 and 0.0 as equal, so the loop above would not notice a count
    // stored as a decimal number.
    EXPECT_TRUE(record["collections"]["t50"].is_number_integer());
    EXPECT_EQ(record["userData"].dump(), "{}");

    // In memory: only the Cromwell group open, its factory tank selected and marked.
    int open = 0;
    for (const auto& group : TankGroupsProvider::tanks()) open += !group->locked();
    EXPECT_EQ(open, 1);
    EXPECT_FALSE(TankGroupsProvider::groupOf("Cromwell")->locked());
    auto selected = SelectedTankVO::getTank();
    ASSERT_TRUE(selected);
    // These compare pointers: the selection, the type table and the first group's mod_0 have to be
    // one shared tank, so that a mark set through one is seen through the others.
    EXPECT_EQ(selected, TankTypes::getTank("Cromwell"));
    EXPECT_EQ(selected, TankGroupsProvider::tanks()[0]->mod_0);
    EXPECT_TRUE(selected->markedAsSelected);
    EXPECT_EQ(LevelsDataProvider::getScore(), 0);

    const std::string firstFile = fileText("playerObject.json");
    // A new capture starts after the first boot, so the absence of "new_user = true" speaks for
    // the second boot alone.
    platform::Log::Capture log;
    start();
    EXPECT_TRUE(log.contains("[PersistentLevels] new_user = false"));
    EXPECT_FALSE(log.contains("new_user = true"));
    EXPECT_FALSE(PersistenceManager::persistentLevels()->new_user);
    // The whole text is compared, so a second boot may not even reorder keys or change the layout.
    EXPECT_EQ(fileText("playerObject.json"), firstFile);
    EXPECT_EQ(SelectedTankVO::getTank(), TankTypes::getTank("Cromwell"));
}

TEST_F(PlayerRecordBoot, TheTreeMirrorsAStoredSectionNodeByNode) {
    start();
    // The edits below go into the section held in memory. They reach the file with saveFile(), and
    // the next start() builds the tree from what was saved.
    auto levels = StorageServiceProvider::getLevels();
    (*levels)["F2"]["locked"] = false;
    (*levels)["F2"]["M3"]["locked"] = false;
    (*levels)["F2"]["M3"]["L7"] = {{"locked", false}, {"score", 1234}, {"medal", 2}};
    StorageServiceProvider::saveFile();
    start();
    auto f2 = LevelsDataProvider::levelsData()->getFaction(2);
    EXPECT_FALSE(f2->locked);
    EXPECT_FALSE(f2->getMission(3)->locked);
    // M4 was not edited, so opening M3 beside it must not open it.
    EXPECT_TRUE(f2->getMission(4)->locked);
    auto l7 = f2->getMission(3)->getLevel(7);
    EXPECT_FALSE(l7->locked);
    EXPECT_EQ(l7->score, 1234);
    EXPECT_EQ(l7->medal, 2);
    // L7 is the only level with a score, so the total over the whole tree is its 1234.
    EXPECT_EQ(LevelsDataProvider::getScore(), 1234);
}
