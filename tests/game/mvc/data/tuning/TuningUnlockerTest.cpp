/*
 * Runs the unlocks for levels 1 to 55 against a stored record and compares the record and the
 * returned UnlockedVO with a table of expected rewards. The fixture loads the unlocks document
 * before it starts the record, and the tests then read the parts and tanks sections back through
 * StorageServiceProvider. Because the main test walks the levels in order on one record, each step
 * is judged by the difference from the state just before it. The later tests cover level jumps,
 * the shared Cromwell, and how a preview is scaled and put together.
 */
#include "game/mvc/data/tuning/TankArtFixture.hpp"

#include "cfg/loaders/ConfigLoader.hpp"
#include "game/mvc/data/tanks/TankGroupsProvider.hpp"
#include "game/mvc/data/tuning/TuningUnlocker.hpp"
#include "game/mvc/data/tuning/TankFactory.hpp"
#include "platform/display/Quad.hpp"

#include <algorithm>

using namespace game;
using platform::StoreValue;
using SP = StorageServiceProvider;

namespace {

// Fixture whose record lives for one test. The unlocks document is a static of ConfigLoader, so it
// is loaded after the base set-up and before start(), and dropped again before the base tear-down.
class Unlocks : public brumtest::TankArtFixture {
protected:
    void SetUp() override {
        TankArtFixture::SetUp();
        std::string error;
        cfg::ConfigLoader::unlocks = cfg::ConfigLoader::readDocument(std::string(BRUM_ASSETS_OUT) + "/gpu/xml", "unlocks", &error);
        // ASSERT leaves SetUp at once, so start() does not run without the document, and the
        // loader's own error text is shown.
        ASSERT_TRUE(cfg::ConfigLoader::unlocks) << error;
        start();
    }
    void TearDown() override {
        cfg::ConfigLoader::reset();
        TankArtFixture::TearDown();
    }
    // A slot that holds no list counts as not owned, which is why the type is tested before the
    // search.
    static bool owns(const std::string& slot, const std::string& set) {
        const StoreValue& list = (*SP::getTankParts())[slot];
        return list.is_array() && std::find(list.begin(), list.end(), StoreValue(set)) != list.end();
    }
    // The owned-set lists of the parts section, without the highlight and queue lists.
    static StoreValue ownedLists() {
        StoreValue parts = *SP::getTankParts();
        parts.erase("hilights");
        parts.erase("queue");
        return parts;
    }
};

// One expected reward. For a paint job the slot is hull, although the set goes to three slots; for
// a tank the slot is empty and set carries the tank's name.
struct Row {
    int level;
    const char* kind;  // "part", "paintjob", "tank"
    const char* slot;
    const char* set;
};

// What each level gives, as the game ships it.
std::vector<Row> table() {
    std::vector<Row> rows;
    auto parts = [&](const char* slot, std::initializer_list<std::pair<int, const char*>> list) {
        for (auto& [level, set] : list) rows.push_back({level, "part", slot, set});
    };
    parts("bumper", {{2, "set1"}, {28, "set2"}});
    parts("wheels", {{3, "set1"}, {5, "set2"}, {7, "set3"}, {10, "set4"}, {18, "set5"}, {26, "set6"}, {30, "set7"},
                     {37, "set8"}, {40, "set9"}, {42, "set10"}, {45, "set11"}, {47, "set12"}, {49, "set13"}, {52, "set14"}});
    // Stickers begin at set2 because no level gives set1: the record owns it from the start, as
    // the tank branch of the first test confirms.
    parts("sticker", {{6, "set2"}, {11, "set3"}, {14, "set4"}, {16, "set5"}, {24, "set6"}, {33, "set7"}, {41, "set8"}});
    parts("silencer", {{8, "set1"}, {21, "set2"}, {27, "set3"}, {34, "set4"}});
    parts("spoiler", {{12, "set1"}, {22, "set2"}, {35, "set3"}, {46, "set4"}});
    parts("exhaust", {{13, "set1"}, {25, "set2"}, {39, "set3"}, {44, "set4"}, {48, "set5"}});
    parts("head", {{15, "set1"}, {23, "set2"}, {32, "set3"}, {36, "set4"}, {51, "set5"}});
    parts("tracks", {{17, "set1"}, {20, "set2"}, {31, "set3"}, {50, "set4"}});
    parts("hood", {{38, "set1"}});
    for (auto [level, set] : std::initializer_list<std::pair<int, const char*>>{
             {4, "set1"}, {9, "set2"}, {19, "set3"}, {29, "set4"}, {43, "set5"}, {53, "set6"}})
        rows.push_back({level, "paintjob", "hull", set});
    rows.push_back({54, "tank", "", "T26"});
    return rows;
}

// Works on its own copy of the text, so "bumper" gives "BUMPER" and the row stays as it was. The
// cast to unsigned char is needed because toupper is undefined for negative char values other than
// EOF.
std::string upper(std::string s) {
    for (char& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

} // namespace

// Levels 1 to 55 on a fresh record, in order: each level adds its row and nothing else, a second
// call changes nothing, 1 and 55 answer an empty description.
TEST_F(Unlocks, EveryLevelAddsItsRow) {
    const auto rows = table();
    // 46 part rows, 6 paint jobs and 1 tank make 53, which leaves two of the 55 levels without a
    // row. A changed table must keep one row per level, since the search below would silently keep
    // the last of two.
    ASSERT_EQ(rows.size(), 53u);
    for (int level = 1; level <= 55; ++level) {
        // The loop runs the same expectations 55 times, so the trace is what tells which level a
        // failure belongs to.
        SCOPED_TRACE("level " + std::to_string(level));
        const Row* row = nullptr;
        for (const auto& r : rows)
            if (r.level == level) row = &r;
        // Both snapshots must be taken before the unlock, as they are the base for the "nothing
        // else changed" checks.
        const StoreValue before = ownedLists();
        const StoreValue tanksBefore = *SP::getTanks();
        UnlockedVO vo = TuningUnlocker::unlock(level);
        const StoreValue after = ownedLists();
        if (!row) {
            EXPECT_FALSE(vo.isPart || vo.isPaintjob || vo.isTank);
            EXPECT_EQ(vo.message, "");
            EXPECT_EQ(after, before);
            EXPECT_EQ(*SP::getTanks(), tanksBefore);
            continue;
        }
        const std::string kind = row->kind;
        if (kind == "part") {
            EXPECT_TRUE(vo.isPart);
            EXPECT_EQ(vo.message, upper(row->slot) + " UNLOCKED");
            EXPECT_EQ(vo.partSlot, row->slot);
            EXPECT_EQ(vo.partName, row->set);
            EXPECT_TRUE(owns(row->slot, row->set));
            ASSERT_TRUE(vo.mc);
            // The queue holds just the latest unlock, although the loop has queued others before:
            // after level 3 it is "wheels,set1", and the "bumper,set1" of level 2 is gone.
            EXPECT_EQ((*SP::getTankParts())["queue"], StoreValue::array({std::string(row->slot) + "," + row->set}));
        } else if (kind == "paintjob") {
            EXPECT_TRUE(vo.isPaintjob);
            EXPECT_EQ(vo.message, "PAINTJOB UNLOCKED");
            EXPECT_EQ(vo.partSlot, "hull");
            EXPECT_EQ(vo.partName, row->set);
            for (const char* slot : {"hull", "tower", "cannon"}) EXPECT_TRUE(owns(slot, row->set)) << slot;
            // A paint job is reported under hull but queued under cannon: level 4 gives partSlot
            // "hull" and the queue entry "cannon,set1".
            EXPECT_EQ((*SP::getTankParts())["queue"], StoreValue::array({std::string("cannon,") + row->set}));
            ASSERT_TRUE(vo.mc);
            EXPECT_FLOAT_EQ(vo.mc->scaleX(), 0.25f);
            EXPECT_EQ(vo.mc->numChildren(), 2);
        } else {
            EXPECT_TRUE(vo.isTank);
            EXPECT_TRUE(vo.goesToGarage);
            EXPECT_EQ(vo.tankName, "T26");
            EXPECT_EQ(vo.message, "T26 UNLOCKED");
            const StoreValue& models = (*SP::getTanks())["defaultTanks"];
            // Counting instead of searching also catches a name that was added twice.
            EXPECT_EQ(std::count(models.begin(), models.end(), StoreValue("T26")), 1);
            EXPECT_FALSE(TankGroupsProvider::groupOf("T26")->locked());
            EXPECT_EQ((*SP::getTanks())["queue"], StoreValue::array({"T26"}));
            EXPECT_EQ((*SP::getTanks())["hilights"], StoreValue::array({"T26"}));
            // No row adds this set, and the comparison below allows the tank level no change in
            // the parts lists, so it must have been owned before.
            EXPECT_TRUE(owns("sticker", "set1"));
        }
        // exactly the row's slots changed
        StoreValue expected = before;
        if (kind == "part") {
            // The first set of a slot may find no list in the record, so the expected value needs
            // an empty one before the push.
            if (!expected[row->slot].is_array()) expected[row->slot] = StoreValue::array();
            // Arrays compare in order, so the new set must stand at the end of its list, not
            // merely somewhere in it.
            expected[row->slot].push_back(row->set);
        } else if (kind == "paintjob") {
            for (const char* slot : {"hull", "tower", "cannon"}) expected[slot].push_back(row->set);
        }
        // For the tank level expected is still equal to before: a new tank must leave the owned
        // parts alone.
        EXPECT_EQ(ownedLists(), expected);

        if (kind != "tank") {
            // The repeat is compared with the whole section, queue and highlights included, so a
            // second call may not add an entry there either. The returned description must still
            // be filled in, although nothing is new.
            const StoreValue whole = *SP::getTankParts();
            UnlockedVO again = TuningUnlocker::unlock(level);
            EXPECT_EQ(*SP::getTankParts(), whole);
            EXPECT_EQ(again.message, vo.message);
            EXPECT_EQ(again.partName, vo.partName);
        }
    }
    // the record on the device holds it all
    EXPECT_EQ(storedRecord()["parts"]["wheels"], (*SP::getTankParts())["wheels"]);
}

// A victory that raises the XP level from 1 to 4 applies the rows of 2, 3 and 4.
TEST_F(Unlocks, LevelJumpAppliesEveryLevelBetween) {
    // The starting level is excluded and the final one included: from 1 to 4 gives the rows of 2,
    // 3 and 4 in that order, and from 4 to 4 gives none.
    const auto unlocked = TuningUnlocker::unlockLevels(1, 4);
    ASSERT_EQ(unlocked.size(), 3u);
    EXPECT_EQ(unlocked[0].message, "BUMPER UNLOCKED");
    EXPECT_EQ(unlocked[1].message, "WHEELS UNLOCKED");
    EXPECT_EQ(unlocked[2].message, "PAINTJOB UNLOCKED");
    EXPECT_TRUE(owns("bumper", "set1"));
    EXPECT_TRUE(owns("wheels", "set1"));
    for (const char* slot : {"hull", "tower", "cannon"}) EXPECT_TRUE(owns(slot, "set1")) << slot;
    EXPECT_TRUE(TuningUnlocker::unlockLevels(4, 4).empty());
}

// The paint-job preview is painted on a copy: the shared factory Cromwell keeps its sets.
TEST_F(Unlocks, PaintJobLeavesTheFactoryCromwellAlone) {
    auto cromwell = TankTypes::getTank("Cromwell");
    // The pointer shows that the factory still hands out the same object, and the dumped text
    // shows that its contents are unchanged. Both are needed, since a tank repainted in place
    // would keep its pointer. Levels 4 and 53 are the first and last paint jobs.
    const std::string before = cromwell->toObject().dump();
    TuningUnlocker::unlock(4);
    TuningUnlocker::unlock(53);
    EXPECT_EQ(TankTypes::getTank("Cromwell"), cromwell);
    EXPECT_EQ(cromwell->toObject().dump(), before);
}

// The longer side picks the limit, and the scale is that limit over the side, capped at 1. For
// 300x100 in 150 it is 150 / 300 = 0.5. The rows that start at 0.25 lose a further 0.05: 200 / 400
// - 0.05 = 0.45, and 200 / 100 is capped to 1 and gives 0.95.
TEST_F(Unlocks, ScaleMC) {
    const struct {
        float w, h, maxW, maxH, startScale, want;
    } rows[] = {
        {300, 100, 150, 150, 1, 0.5f},      // wide and too wide
        {120, 100, 150, 50, 1, 1},          // wide: only the width counts
        {100, 300, 150, 150, 1, 0.5f},      // tall and too tall
        {100, 100, 50, 200, 1, 1},          // square counts as tall: only the height counts
        {400, 200, 200, 200, 0.25f, 0.45f}, // a tank preview: own size, less 0.05
        {100, 50, 200, 200, 0.25f, 0.95f},  // a small tank preview still loses 0.05
    };
    for (const auto& r : rows) {
        UnlockedVO vo;
        vo.mc = platform::Sprite::make();
        vo.mc->addChild(platform::Quad::make(r.w, r.h));
        // The start scale must not enter the measuring: 400 at 0.25 would be 100 wide and already
        // fit in 200, yet the expected result is 0.45.
        vo.mc->setScale(r.startScale);
        vo.scaleMC(r.maxW, r.maxH);
        EXPECT_NEAR(vo.mc->scaleX(), r.want, 1e-6) << r.w << "x" << r.h;
        EXPECT_EQ(vo.mc->scaleY(), vo.mc->scaleX());
    }
    UnlockedVO none;
    none.scaleMC(10, 10);  // no preview: nothing to do
    EXPECT_EQ(none.suffix(), "Vidozuro");
    EXPECT_EQ(none.prefix(), "tank");
}

// Child 0 takes its position from the sheet's cannonPos, and child 1 is the body, 400 wide. Both
// are in the container's own units, and the container is scaled by 0.25, so the body appears 100
// wide.
TEST_F(Unlocks, SetTankPlacesBarrelAndBody) {
    auto sheet = TankFactory::retrieveTankSpritesheet(factoryCopy("Cromwell"), 1);
    UnlockedVO vo;
    vo.mc = platform::Sprite::make();
    vo.setTank(sheet, nullptr);
    ASSERT_EQ(vo.mc->numChildren(), 2);
    EXPECT_FLOAT_EQ(vo.mc->getChildAt(0)->x(), sheet.cannonPos.x);
    EXPECT_FLOAT_EQ(vo.mc->getChildAt(0)->y(), sheet.cannonPos.y);
    EXPECT_FLOAT_EQ(vo.mc->getChildAt(1)->width(), 400);
    EXPECT_FLOAT_EQ(vo.mc->scaleY(), 0.25f);
}
