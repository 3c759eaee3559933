/*
 * Checks the tanks in memory and what of them reaches the player record: factory tanks, the groups
 * with one factory tank and two variants each, the selected and the edited tank, and unlocking.
 * The objects are shared, so comparing pointers here tests identity, and a change made through
 * TankTypes shows in the group as well. Where a test starts the game a second time, the models are
 * built anew from the record, which shows what was really stored.
 */
#include "game/mvc/RecordFixture.hpp"

#include "game/mvc/data/persistence/PersistentTanks.hpp"
#include "game/mvc/data/tanks/EditedTankVO.hpp"
#include "game/mvc/data/tanks/SelectedTankVO.hpp"
#include "game/mvc/data/tanks/TankGroupsProvider.hpp"
#include "game/mvc/data/tanks/TankTypes.hpp"
#include "game/mvc/data/tanks/TanksProvider.hpp"
#include "game/mvc/data/tuning/PartsData.hpp"
#include "game/mvc/data/tuning/TuningAttachmentsPartsProvider.hpp"
#include "game/mvc/data/tuning/TuningTanksPartsProvider.hpp"
#include "platform/core/Log.hpp"

using namespace game;
using platform::StoreValue;
using SP = StorageServiceProvider;

using TankModel = brumtest::RecordFixture;

// The key is the model id in lower case, then twelve parts in the order hull, tower, cannon,
// wheels, tracks, head, silencer, spoiler, exhaust, hood, bumper, sticker. "set12" gives "s12" and
// an empty part gives "n". The "et" is missing from the model id too, which is why Comet appears
// as "com".
TEST_F(TankModel, GetNameKeys) {
    auto tested = [](const char* model) {
        TankVO t;
        // Works on a copy, because test() changes the tank and getTank() hands out the shared
        // factory object.
        t.copyValuesFrom(*TankTypes::getTank(model));
        t.test();
        return t;
    };
    TankVO painted = tested("Sherman");
    // Three parts in set12 and a bumper: the key has s12 three times, s0 for wheels and tracks,
    // five n from head to hood, then s1 for the bumper and s2 for the Sherman's sticker.
    painted.hull = painted.tower = painted.cannon = "set12";
    painted.bumper = "set1";
    TankVO untested = tested("Cromwell");
    // untest() does not bring back the empty accessories: the head and all five of them end as
    // set0, so the key has eleven s0 before the sticker.
    untested.untest();
    TankVO variant;  // a variant never saved: no model id, no sets
    const struct {
        TankVO tank;
        const char* key;
    } cases[] = {
        {tested("Cromwell"), "cromwells0s0s0s0s0nnnnnns1"},
        {tested("Comet"), "coms0s0s0s0s0nnnnnns1"},
        {painted, "shermans12s12s12s0s0nnnnns1s2"},
        {untested, "cromwells0s0s0s0s0s0s0s0s0s0s0s1"},
        {variant, "nnnnnnnnnnnn"},
    };
    for (const auto& c : cases) {
        platform::Log::Capture log;
        EXPECT_EQ(c.tank.getName(), c.key);
        EXPECT_TRUE(log.contains(std::string("tank name: ") + c.key));
    }
}

TEST_F(TankModel, FactoryTanksGroupsAndIdentity) {
    start();
    auto cromwell = TankTypes::getTank("Cromwell");
    // Two calls must give the same object, not equal copies; the groups rely on this.
    EXPECT_EQ(cromwell, TankTypes::getTank("Cromwell"));
    EXPECT_EQ(TankTypes::getTank("Tiger"), nullptr);
    EXPECT_EQ(cromwell->toObject().dump(),
              R"({"name":"Cromwell","hull":"set0","tower":"set0","cannon":"set0","wheels":"set0","tracks":"set0","head":"set0",)"
              R"("silencer":null,"spoiler":null,"exhaust":null,"hood":null,"bumper":null,"sticker":"set1","displayedName":"Cromwell"})");
    auto panther = TankTypes::getTank("Panther");
    EXPECT_EQ(panther->dummyMCClass, "DummyPanther");
    EXPECT_FALSE(panther->hull);
    EXPECT_EQ(TankTypes::getTank("Pershing")->unlockedAt, 6);

    auto& groups = TankGroupsProvider::tanks();
    // Stops the test here if the count is wrong, since fixed positions in the list are used below.
    ASSERT_EQ(groups.size(), 15u);
    std::vector<std::string> order;
    for (const auto& g : groups) order.push_back(g->mod_0->name);
    EXPECT_EQ(order, TankGroupsProvider::GARAGE_ORDER());
    EXPECT_EQ(groups[0]->mod_0, cromwell);
    cromwell->wheels = "set4";  // one object: a change to one is a change to the other
    EXPECT_EQ(groups[0]->mod_0->wheels, "set4");
    // The template keeps its own values, so changing the live tank does not alter what the factory
    // tank is made from.
    EXPECT_EQ(TanksProvider::getTemplate().at("Cromwell")->wheels, "set0");
    // A variant that was not saved yet is temporal; it already has the model's name to show.
    EXPECT_TRUE(groups[0]->mod_1->temporal);
    EXPECT_EQ(groups[0]->mod_1->displayedName, "Cromwell");
    EXPECT_EQ(groups[0]->mod_2->accessor, "mod_2");
    // The tank refers to its group weakly, so the two do not keep each other alive.
    EXPECT_EQ(groups[0]->mod_1->group.lock(), groups[0]);

    // Selection: exactly one tank marked; the edited tank follows; the model store gets the tank.
    SelectedTankVO::setSelectedTank(groups[0]->mod_1);
    // Selecting twice in a row makes the first variant lose its mark; the sum over all three slots
    // of the 15 groups would otherwise be 2.
    SelectedTankVO::setSelectedTank(groups[0]->mod_2);
    int marked = 0;
    for (const auto& g : groups) marked += g->mod_0->markedAsSelected + g->mod_1->markedAsSelected + g->mod_2->markedAsSelected;
    EXPECT_EQ(marked, 1);
    EXPECT_EQ(EditedTankVO::editedPlayerTank(), groups[0]->mod_2);
    // The player record holds just the model and the slot of the selection, not its parts.
    EXPECT_EQ(storedRecord()["tanks"]["selectedTank"].dump(), R"({"name":"Cromwell","accessor":"mod_2"})");

    // Editing a tank is separate from selecting it: the group and the slot name are enough to find
    // it.
    EditedTankVO::setEditedTank(groups[3], "mod_1");
    EXPECT_EQ(EditedTankVO::editedPlayerTank(), groups[3]->mod_1);
    EXPECT_EQ(groups[3]->mod_1->name, "Sherman");
    EXPECT_EQ(groups[3]->mod_1->sticker, "set2");

    EXPECT_EQ(TuningTanksPartsProvider::pivots().at("T26"), "T26Pivots");
    EXPECT_EQ(TuningTanksPartsProvider::tankModels().count("PanzerI"), 0u);
    EXPECT_EQ(TuningAttachmentsPartsProvider::accessories().at("hood"), "Hoods");
}

TEST_F(TankModel, TunedTanksSurviveARestart) {
    start();
    auto group = TankGroupsProvider::groupOf("Cromwell");
    EditedTankVO::setEditedTank(group, "mod_1");
    auto tank = group->mod_1;
    tank->wheels = "set3";
    tank->bumper = "set1";
    PersistenceManager::persistentTanks()->saveTunedTank(*tank);
    tank->wheels = "set5";
    // The second save has the same model and slot, so it replaces the first entry: the list keeps
    // a size of 1 and the wheels are set5, not set3.
    PersistenceManager::persistentTanks()->saveTunedTank(*tank);
    const StoreValue tuned = storedRecord()["tanks"]["tunedTanks"];
    ASSERT_EQ(tuned.size(), 1u);
    // A tuned record leaves empty parts out, unlike toObject(), which writes them as null.
    EXPECT_EQ(tuned[0].dump(),
              R"({"accessor":"mod_1","bumper":"set1","cannon":"set0","displayedName":"Cromwell","head":"set0","hull":"set0",)"
              R"("name":"Cromwell","sticker":"set1","tower":"set0","tracks":"set0","wheels":"set5"})");
    SelectedTankVO::setSelectedTank(tank);

    // A stored record without a bumper loads with no bumper.
    auto tanks = SP::getTanks();
    // Built from the saved entry and pushed into the stored list directly, so that the loader
    // meets a second tank without a bumper key.
    StoreValue second = tuned[0];
    second["accessor"] = "mod_2";
    second.erase("bumper");
    (*tanks)["tunedTanks"].push_back(second);
    // The pushed entry has to be saved before the restart, which loads from the record.
    SP::saveFile();

    start();
    auto after = TankGroupsProvider::groupOf("Cromwell");
    EXPECT_FALSE(after->mod_1->temporal);
    EXPECT_EQ(after->mod_1->wheels, "set5");
    EXPECT_EQ(after->mod_1->bumper, "set1");
    EXPECT_FALSE(after->mod_2->temporal);
    EXPECT_FALSE(after->mod_2->bumper.has_value());
    // The stored selection is resolved to the newly built mod_1, the same object that the group
    // holds.
    EXPECT_EQ(SelectedTankVO::getTank(), after->mod_1);
    EXPECT_TRUE(after->mod_1->markedAsSelected);
    // The parts of the selected tank come from the model's own store, which has the last saved
    // wheels.
    EXPECT_EQ((*SP::getSelectedTank())["wheels"], "set5");
}

TEST_F(TankModel, UnlockTankByNameAddsItOnceAndTouchesNothingElse) {
    start();
    // The whole section is kept for comparison, so any change besides the added name fails.
    const StoreValue before = storedRecord()["tanks"];
    TankGroupsProvider::unlockTankByName("T26");
    EXPECT_FALSE(TankGroupsProvider::groupOf("T26")->locked());
    StoreValue expected = before;
    expected["defaultTanks"].push_back("T26");
    EXPECT_EQ(storedRecord()["tanks"], expected);
    // Counted after the first unlock; an equal count later shows that unlocking a listed tank does
    // not even write.
    const auto writes = recordWrites();
    TankGroupsProvider::unlockTankByName("T26");
    EXPECT_EQ(storedRecord()["tanks"], expected);
    EXPECT_EQ(recordWrites(), writes);

    // Names already listed are skipped, the rest appended.
    PersistenceManager::persistentTanks()->unlockDefaultTanks({"Cromwell", "Sherman", "T26", "Comet"});
    // Tanks that were listed keep their places, and the new ones follow in the order given:
    // Cromwell and T26 stay, Sherman and Comet are added.
    EXPECT_EQ(storedRecord()["tanks"]["defaultTanks"], StoreValue({"Cromwell", "T26", "Sherman", "Comet"}));
    start();
    EXPECT_FALSE(TankGroupsProvider::groupOf("Comet")->locked());
    EXPECT_TRUE(TankGroupsProvider::groupOf("Panther")->locked());
}

TEST_F(TankModel, SelectionByDataWithAnUnknownModelStaysEmpty) {
    start(false);
    PersistenceManager::persistentTanks()->initialize();
    // An unknown model leaves the selection null here; the stock Cromwell does not step in as it
    // does when a stored selection names no tank.
    SelectedTankVO::setSelectedTankByData("Tiger", "mod_0");
    EXPECT_EQ(SelectedTankVO::getTank(), nullptr);
    SelectedTankVO::setSelectedTankByData("T34", "mod_0");
    EXPECT_EQ(SelectedTankVO::getTank(), TankTypes::getTank("T34"));
}

TEST_F(TankModel, SecondDefaultTankLogsAndReplacesAndSlotListsAnswerBySlotName) {
    auto group = TankGroup::make();
    group->setDefaultTank(TankTypes::getTank("Comet"));
    // Holding the old variant keeps it alive, so its address cannot be reused and the comparison
    // below proves that a new one was made.
    auto firstVariant = group->mod_1;
    platform::Log::Capture log;
    group->setDefaultTank(TankTypes::getTank("Comet"));
    EXPECT_TRUE(log.contains("Cant set twice tank"));
    EXPECT_NE(group->mod_1, firstVariant);
    EXPECT_EQ(group->getByAccessor("mod_3"), nullptr);

    // The sets are deliberately out of order: the list must come back as it was filled, not
    // sorted.
    PartsData::wheels_sets = {"set0", "set2", "set1"};
    ASSERT_NE(PartsData::getSetBySlot("wheels"), nullptr);
    EXPECT_EQ(*PartsData::getSetBySlot("wheels"), (std::vector<std::string>{"set0", "set2", "set1"}));
    // The answer is the list itself and not a copy, so the addresses are equal.
    EXPECT_EQ(PartsData::getSetBySlot("bumper"), &PartsData::bumpers_sets);
    // Slot names must match exactly; a near miss such as "wheel" gives null.
    EXPECT_EQ(PartsData::getSetBySlot("wheel"), nullptr);
    EXPECT_EQ(PartsData::getSetBySlot("tanks"), nullptr);
}
