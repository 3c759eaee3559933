/*
 * Checks how a player's progress moves between the live data and the stored record: zombie kills,
 * scores and medals, unlocked levels, statistics and collections. The tests call start() for a
 * fresh record, change something through the providers, then read the file back with
 * storedRecord() or count the saves with recordWrites(). A score set directly on a tree node is
 * not saved by that alone, which some tests use to tell the tree from the stored copy.
 */
#include "game/mvc/RecordFixture.hpp"

#include "game/mvc/data/ScoreData.hpp"
#include "game/mvc/data/collections/CollectionsAccessor.hpp"
#include "game/mvc/data/collections/CollectionsData.hpp"
#include "game/mvc/data/levels/LevelsDataProvider.hpp"
#include "game/mvc/data/persistence/PersistentLevels.hpp"
#include "game/mvc/data/persistence/PersistentStats.hpp"
#include "game/mvc/data/stats/StatsProvider.hpp"

using namespace game;
using platform::StoreValue;
using SP = StorageServiceProvider;

using Progress = brumtest::RecordFixture;

TEST_F(Progress, ZombieThresholdsOnePerCall) {
    start();
    // A call answers at most one threshold, the lowest one reached and not yet recorded. The first
    // 60 kills pass both 10 and 50 but answer 10, and 50 follows on the next call even though it
    // adds none. Then 39 more make 99 and answer 0, one more makes 100, and 2000 on top answer 500
    // and then 1000.
    const struct {
        int add;
        int answer;
        const char* zombies;
    } steps[] = {
        {60, 10, R"(["10"])"},          {0, 50, R"(["10","50"])"},         {0, 0, R"(["10","50"])"},
        {39, 0, R"(["10","50"])"},      {1, 100, R"(["10","50","100"])"},  {2000, 500, R"(["10","50","100","500"])"},
        {0, 1000, R"(["10","50","100","500","1000"])"}, {5, 0, R"(["10","50","100","500","1000"])"},
    };
    int total = 0;
    for (const auto& s : steps) {
        SCOPED_TRACE(s.add);
        total += s.add;
        const auto before = recordWrites();
        EXPECT_EQ(StatsProvider::increaseKilledZombies(s.add), s.answer);
        EXPECT_EQ(StatsProvider::getTotalKilledZombies(), total);
        EXPECT_EQ(storedRecord()["achi"]["zombies"], StoreValue::parse(s.zombies));
        EXPECT_EQ(storedRecord()["gameStats"]["zombieCount"], total);
        // The kill count is saved on every call, even when nothing is added, and a newly recorded
        // threshold costs one more write.
        EXPECT_EQ(recordWrites() - before, s.answer ? 2u : 1u);
    }
}

TEST_F(Progress, BestScoreMedalAndTotalAreWrittenThrough) {
    start();
    // These three numbers choose the level that the calls for the current level act on, here
    // F1/M2/L13, so they have to be set first.
    LevelsDataProvider::setCurFactionNum(1);
    LevelsDataProvider::setCurMissionNum(2);
    LevelsDataProvider::setCurLevelNum(13);
    // A score far from the current level shows that the stored total covers the whole tree: 5000 +
    // 100 = 5100.
    LevelsDataProvider::levelsData()->getFaction(3)->getMission(6)->getLevel(21)->score = 100;
    LevelsDataProvider::setCurrentLevelBestScore(5000);
    LevelsDataProvider::setCurrentLevelMedal(2);
    EXPECT_EQ(LevelsDataProvider::getCurrentLevelBestScore(), 5000);
    EXPECT_EQ(LevelsDataProvider::getCurrentLevelMedal(), 2);
    const StoreValue record = storedRecord();
    // The level was never opened, and saving a score and a medal leaves its lock as it was.
    EXPECT_EQ(record["levels"]["F1"]["M2"]["L13"].dump(), R"({"locked":true,"score":5000,"medal":2})");
    EXPECT_EQ(record["gameStats"]["totalScore"], 5100);
    EXPECT_EQ(LevelsDataProvider::getScore(), 5100);
    // The player score is the tree's sum, even when the stored copy is older.
    LevelsDataProvider::levelsData()->getFaction(2)->getMission(1)->getLevel(1)->score = 7;
    // Reading the player score adds up the tree, 5100 + 7 = 5107, but does not save it. The record
    // keeps 5100 until updateScore() runs.
    EXPECT_EQ(StatsProvider::getPlayerScore(), 5107);
    EXPECT_EQ(storedRecord()["gameStats"]["totalScore"], 5100);
    StatsProvider::updateScore();
    EXPECT_EQ(storedRecord()["gameStats"]["totalScore"], 5107);
    // Only levels 1 to 5 give medals.
    EXPECT_EQ(LevelsDataProvider::levelsData()->getFaction(1)->getMission(2)->getMedals(), (std::vector<int>{0, 0, 0, 0, 0}));
}

TEST_F(Progress, NextLevelRoadUnlocksTreeAndRecord) {
    start();
    using N = LevelsDataProvider::LevelNumbers;
    // After level 21 the road goes to level 1 of the next mission, and after mission 6 to the next
    // faction. Past F3/M6/L21 there is nothing, so the answer is empty and has to be tested before
    // it is dereferenced.
    const struct {
        N from;
        std::optional<N> next;
    } road[] = {
        {{1, 1, 1}, N{1, 1, 2}}, {{1, 1, 21}, N{1, 2, 1}}, {{1, 6, 21}, N{2, 1, 1}},
        {{2, 6, 21}, N{3, 1, 1}}, {{3, 6, 20}, N{3, 6, 21}}, {{3, 6, 21}, std::nullopt},
    };
    for (const auto& r : road) {
        EXPECT_EQ(LevelsDataProvider::nextLevel(r.from.faction, r.from.mission, r.from.level), r.next);
    }
    // The end of a faction is the widest step: the faction, the mission and the level are all new
    // and each has its own lock to open.
    auto next = *LevelsDataProvider::nextLevel(1, 6, 21);
    LevelsDataProvider::unlockFaction(next.faction);
    LevelsDataProvider::unlockMission(next.faction, next.mission);
    LevelsDataProvider::unlockLevel(next.faction, next.mission, next.level);
    // The record needs its own unlock beside the three calls on the tree, because a restart builds
    // the tree from the record and not from what was open in memory.
    PersistenceManager::persistentLevels()->unlock(next.faction, next.mission, next.level);
    auto f2 = LevelsDataProvider::levelsData()->getFaction(2);
    EXPECT_FALSE(f2->locked);
    EXPECT_FALSE(f2->getMission(1)->locked);
    EXPECT_FALSE(f2->getMission(1)->getLevel(1)->locked);
    // Only the nodes on the path open. The next level here and the next mission in the record stay
    // locked.
    EXPECT_TRUE(f2->getMission(1)->getLevel(2)->locked);
    const StoreValue levels = storedRecord()["levels"];
    EXPECT_FALSE(levels["F2"]["locked"].get<bool>());
    EXPECT_FALSE(levels["F2"]["M1"]["locked"].get<bool>());
    EXPECT_FALSE(levels["F2"]["M1"]["L1"]["locked"].get<bool>());
    EXPECT_TRUE(levels["F2"]["M2"]["locked"].get<bool>());
    // Restart: the tree comes back as stored.
    start();
    EXPECT_FALSE(LevelsDataProvider::levelsData()->getFaction(2)->getMission(1)->getLevel(1)->locked);
}

TEST_F(Progress, StatisticsAndCollectionsOfANewPlayer) {
    start();
    EXPECT_EQ(StatsProvider::getPlayerLevel(), 1);
    EXPECT_EQ(StatsProvider::getPlayerXP(), 0);
    EXPECT_EQ(StatsProvider::getTotalKilledZombies(), 0);
    EXPECT_EQ(StatsProvider::getPlayerScore(), 0);
    StatsProvider::setPlayerXP(1500);
    StatsProvider::setPlayerLevel(2);
    // Each setter saves by itself, so the file already holds the new value without a call to
    // saveFile().
    EXPECT_EQ(storedRecord()["gameStats"]["playerXP"], 1500);
    EXPECT_EQ(storedRecord()["gameStats"]["playerLevel"], 2);
    EXPECT_EQ(CollectionsData::getCollectable(CollectionsAccessor::MOSCOW_T5), 0);
    EXPECT_EQ(std::string(CollectionsAccessor::MOSCOW_T5), "t50");
    EXPECT_EQ(std::string(CollectionsAccessor::TUNISIA_T1), "t6");
    // The accessors run up to "t50", and a name outside the record answers 0 like a collectable
    // that was never found.
    EXPECT_EQ(CollectionsData::getCollectable("t51"), 0);
    (*SP::getCollections())["t4"] = 3;
    CollectionsData::incrementCollectableBy("t4", 2);
    EXPECT_EQ(CollectionsData::getCollectable("t4"), 3);
}

TEST_F(Progress, XpRangesAreTheSharedTableNotACopy) {
    ScoreData::XP_LEVEL_RANGES = {1500, 3300};
    // The addresses are compared, since a copy with equal ranges would miss later changes to the
    // table.
    EXPECT_EQ(&StatsProvider::_xpRanges(), &ScoreData::XP_LEVEL_RANGES);
    // The table is static, so it is emptied again to keep these two ranges out of other tests.
    ScoreData::XP_LEVEL_RANGES.clear();
}
