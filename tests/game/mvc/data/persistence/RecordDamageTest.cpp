/*
 * Boots the game over player records that are torn, mistyped, incomplete or unusable, and checks
 * the values played afterwards, the log lines and the copy kept beside the record. Most tests put
 * a playerObject.json into the fixture's directory, call start(), then compare storedRecord() and
 * the loaded models with what was written. A log capture has to exist before the call it listens
 * to. The copy ends in ".corrupt-1" where the record could not be read at all, and in ".kept-1"
 * where it could be read but held something to replace. The level name lookup is tested on lists
 * passed in, without a boot.
 */
#include "game/mvc/RecordFixture.hpp"

#include "game/mvc/data/collections/CollectionsData.hpp"
#include "game/mvc/data/levels/LevelsDataProvider.hpp"
#include "game/mvc/data/persistence/PersistentTanks.hpp"
#include "game/mvc/data/tanks/SelectedTankVO.hpp"
#include "game/mvc/data/tanks/TankGroupsProvider.hpp"
#include "game/mvc/data/tanks/TankTypes.hpp"
#include "platform/core/Log.hpp"
#include "vo/LevelVO.hpp"

#include <functional>
#include <sys/stat.h>

using namespace game;
using platform::StoreValue;
using SP = StorageServiceProvider;

using RecordDamage = brumtest::RecordFixture;

// The text breaks off after a comma inside gameStats, so it does not parse. The count of 77
// therefore survives in the kept copy, compared byte for byte, while the new record starts again
// at 0.
TEST_F(RecordDamage, UnreadableRecordIsKeptAsideReportedAndANewOneMade) {
    const std::string torn = R"({"playerObject":{"gameStats":{"zombieCount":77,)";
    writeFile("playerObject.json", torn);
    platform::Log::Capture log;
    start();
    const auto kept = dir / "playerObject.json.corrupt-1";
    EXPECT_EQ(fileText("playerObject.json.corrupt-1"), torn);
    bool named = false;
    for (const auto& line : log.lines()) {
        // All three pieces must stand in the same line. The space after the record's path matters:
        // the kept copy's path begins with the same characters, and without the space it would
        // pass for the record's own name.
        named = named || (line.find("[OfflineStorage]") != std::string::npos &&
                          line.find((dir / "playerObject.json").string() + " ") != std::string::npos &&
                          line.find(kept.string()) != std::string::npos);
    }
    EXPECT_TRUE(named) << "one line names the damaged file and where it was kept";
    EXPECT_EQ(storedRecord()["gameStats"]["zombieCount"], 0);
    EXPECT_TRUE(PersistenceManager::persistentLevels() != nullptr);
}

// The record holds nothing but userData. The boot has to add the other sections with their
// defaults and leave the nickname that was there.
TEST_F(RecordDamage, ARecordWithoutStatsGetsItsAchievementsBackToo) {
    writeFile("playerObject.json", R"({"playerObject":{"userData":{"nickname":"Ann"}}})");
    start();
    const StoreValue record = storedRecord();
    // contains() is asked first, so a missing section fails the expectation instead of being
    // indexed.
    for (std::string_view section : OfflineStorage::SECTION_KEYS)
        EXPECT_TRUE(record.contains(std::string(section)) && record[std::string(section)].is_object()) << section;
    // Comparing the whole dump shows that the rebuilt section has the empty list and no further
    // key.
    EXPECT_EQ(record["achi"].dump(), R"({"zombies":[]})");
    EXPECT_EQ(record["gameStats"]["zombieCount"], 0);
    EXPECT_EQ(record["userData"]["nickname"], "Ann");
}

// Boots twice: the first start makes a complete record to damage, the second loads the damaged
// one. The planted values (42, "Ann", 900, medal 3) differ from the defaults, so a repair that
// reset more than the broken node would show.
TEST_F(RecordDamage, WrongTypesLoadWithDefaultsNodeByNodeAndOtherSectionsStayIntact) {
    start();
    (*SP::getGameStats())["zombieCount"] = 42;
    (*SP::getUserData())["nickname"] = "Ann";
    (*SP::getLevels())["F1"]["M1"]["L2"] = {{"locked", false}, {"score", 900}, {"medal", 3}};
    // Saved before the record is read back, because the damage is done to that copy, which then
    // replaces the file.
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
    // The kept copy still has "broken" under tanks, so it is the record from before the repair.
    const StoreValue kept = StoreValue::parse(fileText("playerObject.json.kept-1"))["playerObject"];
    EXPECT_EQ(kept["tanks"], "broken");

    const StoreValue now = storedRecord();
    EXPECT_EQ(now["gameStats"]["zombieCount"], 42);
    EXPECT_EQ(now["userData"]["nickname"], "Ann");
    // A section that is no record cannot be repaired field by field; it comes back whole, with the
    // Cromwell as its one default tank.
    EXPECT_EQ(now["tanks"]["defaultTanks"], StoreValue({"Cromwell"}));
    EXPECT_EQ(SelectedTankVO::getTank(), TankTypes::getTank("Cromwell"));
    // These three checks show how fine the repair is: the text "900" does not count as a number,
    // so the score falls to 0, while locked = false and medal = 3 in the same node are still the
    // stored ones.
    auto l2 = LevelsDataProvider::levelsData()->getFaction(1)->getMission(1)->getLevel(2);
    EXPECT_FALSE(l2->locked);
    EXPECT_EQ(l2->score, 0);
    EXPECT_EQ(l2->medal, 3);
    // M6 was erased as a whole, so its level 21 has to be recreated: locked in the model and with
    // score 0 in the record.
    EXPECT_TRUE(LevelsDataProvider::levelsData()->getFaction(3)->getMission(6)->getLevel(21)->locked);
    EXPECT_EQ(now["levels"]["F3"]["M6"]["L21"]["score"], 0);
    // The text "x" stored for t3 reads as a count of 0.
    EXPECT_EQ(CollectionsData::getCollectable("t3"), 0);
}

// Each model has a store of its own, named after the model id ("T26.json"), apart from the player
// record. The test edits the selected name in the record and watches which store getSelectedTank()
// reads, fills or refuses.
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
    // The fill has reached the file, not just the object in memory, and lies there under the
    // "selectedTank" key.
    EXPECT_EQ(StoreValue::parse(fileText("T26.json"))["selectedTank"], *t26);
    // Taken after the first call, which had to write. An unchanged count after the second call
    // then means that it wrote nothing.
    const auto t26Writes = store->flushCount("T26");
    EXPECT_EQ(SP::getSelectedTank(), t26);
    EXPECT_EQ(store->flushCount("T26"), t26Writes) << "a filled store is only read";

    // A store holding another model's record is kept and refilled.
    writeFile("Sherman.json", R"({"selectedTank":{"name":"Cromwell","hull":"set9"}})");
    (*SP::getTanks())["selectedTank"]["name"] = "Sherman";
    // Sherman.json holds a Cromwell record. The name in the answer must follow the selection, so
    // the foreign record is moved to a kept copy and the Sherman's own goes in.
    EXPECT_EQ((*SP::getSelectedTank())["name"], "Sherman");
    EXPECT_TRUE(std::filesystem::exists(dir / "Sherman.json.kept-1"));

    // A selected name that is no model id never becomes a store name.
    for (const char* bad : {"../x", "Tiger", ""}) {
        (*SP::getTanks())["selectedTank"]["name"] = bad;
        // A path, an unknown model and an empty name all end at the Cromwell's record.
        EXPECT_EQ((*SP::getSelectedTank())["name"], "Cromwell") << bad;
    }
    // Joined to the directory, "../x" plus ".json" would land one level up as x.json, so that is
    // where a stray file is looked for.
    EXPECT_FALSE(std::filesystem::exists(dir.parent_path() / "x.json"));
    TankVO stranger;
    stranger.name = "../x";
    platform::Log::Capture log;
    // The saving side checks the name as well: this tank comes straight from the caller and does
    // not pass through the selection in the record.
    SP::saveSelectedTank(stranger);
    EXPECT_TRUE(log.contains("not storing a selected tank"));
}

// A stored selection that names no tank of the groups: the stock Cromwell plays, the stored choice
// is kept.
TEST_F(RecordDamage, ASelectionOfNoKnownTankSelectsTheStockCromwell) {
    // Three ways to miss: a model that does not exist, a slot that a known model does not have,
    // and a known model with an empty slot name. The last one must give the Cromwell too, not the
    // T26's own mod_0.
    for (const auto& [name, accessor] : std::vector<std::pair<std::string, std::string>>{
             {"T27", "mod_0"}, {"Cromwell", "mod_9"}, {"T26", ""}}) {
        writeFile("playerObject.json", R"({"playerObject":{"tanks":{"selectedTank":{"name":")" + name +
                                           R"(","accessor":")" + accessor + R"("}}}})");
        platform::Log::Capture log;
        start();
        auto selected = SelectedTankVO::getTank();
        ASSERT_TRUE(selected) << name << "/" << accessor;
        EXPECT_EQ(selected->name, "Cromwell");
        EXPECT_EQ(selected->accessor, "mod_0");
        EXPECT_TRUE(selected->markedAsSelected);
        EXPECT_TRUE(log.contains("[PersistentTanks] the stored selection " + name + "/" + accessor +
                                 " names no tank; the stock Cromwell is selected"));
        EXPECT_EQ((*SP::getTanks())["selectedTank"]["name"], name);
    }
}

// Stored values of the right type that the game could not show or use as they are: each is
// repaired to one it can (or, for a selection, another tank is played), in one warning line of its
// section, and the record as it was is kept beside it.
TEST_F(RecordDamage, StoredValuesAreCheckedBeforeTheGameShowsThem) {
    // Far longer than a name may be: the first case expects these 100,000 bytes to come back cut
    // to 16.
    const std::string longName(100000, 'A');
    const StoreValue tuned = {{"name", "Cromwell"}, {"accessor", "mod_1"}, {"hull", "set2"}};
    // Takes the record by value, so each case changes a copy and "tuned" stays intact for the
    // others.
    auto with = [](StoreValue record, const std::string& key, StoreValue value) {
        record[key] = std::move(value);
        return record;
    };
    // One row is one boot in an empty directory. The rows where just the selection falls back
    // expect a warning but no kept copy, since the record itself is left as it was.
    const struct Case {
        const char* what;
        StoreValue user;       // userData as stored
        StoreValue tanks;      // tanks as stored (null: none)
        std::string line;      // a piece of the one warning line; empty: no warning
        // Example: " Ann\nBob\r" is 9 bytes; the break inside turns into a blank and the blank and
        // break at the ends go, which leaves "Ann Bob". A name with nothing left becomes "Player
        // 1".
        std::string nickname;  // shown afterwards
        // Compared as stored: "new zealand" is accepted in lower case and stays so, while an
        // unknown place becomes "World".
        std::string country;
        std::string selected;  // model/accessor played afterwards
        std::string keptKey;   // the section path the kept copy holds as stored ("" : no copy)
    } cases[] = {
        {"a nickname of 100,000 characters", {{"nickname", longName}, {"country", "Canada"}}, nullptr,
         "[userData] stored section repaired with defaults: nickname (was 100000 bytes; now \"AAAAAAAAAAAAAAAA\")",
         "AAAAAAAAAAAAAAAA", "Canada", "Cromwell/mod_0", "userData"},
        {"a nickname with a line break", {{"nickname", " Ann\nBob\r"}, {"country", "World"}}, nullptr,
         "nickname (was 9 bytes with a line break; now \"Ann Bob\")", "Ann Bob", "World", "Cromwell/mod_0", "userData"},
        {"a nickname of blanks", {{"nickname", "   "}}, nullptr, "now \"Player 1\")", "Player 1", "", "Cromwell/mod_0",
         "userData"},
        {"a nickname that is no text", {{"nickname", 42}}, nullptr, "nickname (was number)", "Player 1", "",
         "Cromwell/mod_0", "userData"},
        {"an unknown country", {{"nickname", "Ann"}, {"country", "Atlantis"}}, nullptr,
         "country (no such place: \"Atlantis\"; now World)", "Ann", "World", "Cromwell/mod_0", "userData"},
        {"a country in lower case", {{"nickname", "Ann"}, {"country", "new zealand"}}, nullptr, "", "Ann", "new zealand",
         "Cromwell/mod_0", ""},
        {"a selected tank of a locked model", {{"nickname", "Ann"}},
         {{"defaultTanks", {"Cromwell"}}, {"tunedTanks", StoreValue::array()}, {"selectedTank", {{"name", "Sherman"}, {"accessor", "mod_0"}}}},
         "[PersistentTanks] the stored selection Sherman/mod_0 is not a tank the player has; the stock Cromwell is selected",
         "Ann", "", "Cromwell/mod_0", ""},
        {"a selected custom slot no tuned tank fills", {{"nickname", "Ann"}},
         {{"defaultTanks", {"Cromwell"}}, {"tunedTanks", StoreValue::array()}, {"selectedTank", {{"name", "Cromwell"}, {"accessor", "mod_2"}}}},
         "the stored selection Cromwell/mod_2 is not a tank the player has", "Ann", "", "Cromwell/mod_0", ""},
        {"a selected tuned tank", {{"nickname", "Ann"}},
         {{"defaultTanks", {"Cromwell"}}, {"tunedTanks", {tuned}}, {"selectedTank", {{"name", "Cromwell"}, {"accessor", "mod_1"}}}},
         "", "Ann", "", "Cromwell/mod_1", ""},
        {"a tuned part that is no text", {{"nickname", "Ann"}},
         {{"defaultTanks", {"Cromwell"}}, {"tunedTanks", {with(tuned, "head", 7)}}, {"selectedTank", {{"name", "Cromwell"}, {"accessor", "mod_1"}}}},
         "[PersistentTanks] stored section repaired with defaults: tunedTanks \"Cromwell\" head (was number)", "Ann", "",
         "Cromwell/mod_1", "tanks"},
        {"a tuned part that names no set", {{"nickname", "Ann"}},
         {{"defaultTanks", {"Cromwell"}}, {"tunedTanks", {with(tuned, "tower", "wheels")}}, {"selectedTank", {{"name", "Cromwell"}, {"accessor", "mod_1"}}}},
         "tunedTanks \"Cromwell\" tower (was a text that names no set)", "Ann", "", "Cromwell/mod_1", "tanks"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The store is drained before its directory is deleted. In the other order, a write that
        // was still waiting could bring the previous case's record into the next one.
        platform::LocalStore::drainAll();
        // The directory has to be empty for each case, because the check below looks for the
        // suffix "kept-1" and would find a copy left by an earlier row.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        StoreValue stored = {{"userData", c.user}};
        // A null in the table means that the key is left out of the file, not stored as null.
        if (!c.tanks.is_null()) stored["tanks"] = c.tanks;
        writeFile("playerObject.json", StoreValue{{"playerObject", stored}}.dump());
        platform::Log::Capture log;
        start();
        int warnings = 0;
        // Counts the lines of the two sections, adding 1 for each that lacks "kept as"; those that
        // have it speak of the copy, not of the repair.
        for (const auto& line : log.lines())
            if (line.find("[userData]") != std::string::npos || line.find("[PersistentTanks]") != std::string::npos)
                warnings += line.find("kept as") == std::string::npos;
        // An exact count, so two warnings for one damaged value fail just as none would, and an
        // accepted value must cause no line.
        EXPECT_EQ(warnings, c.line.empty() ? 0 : 1) << testing::PrintToString(log.lines());
        if (!c.line.empty()) {
            EXPECT_TRUE(log.contains(c.line)) << testing::PrintToString(log.lines());
        }

        const StoreValue now = storedRecord();
        // value() answers "" for an absent key, which is why rows without a stored country expect
        // an empty one.
        EXPECT_EQ(now["userData"].value("nickname", ""), c.nickname);
        EXPECT_EQ(now["userData"].value("country", ""), c.country);
        auto selected = SelectedTankVO::getTank();
        ASSERT_TRUE(selected);
        EXPECT_EQ(selected->name + "/" + selected->accessor, c.selected);
        if (!c.tanks.is_null()) {
            // Compares the selection alone, since the tuned tanks beside it may have been
            // repaired.
            EXPECT_EQ(now["tanks"]["selectedTank"], c.tanks["selectedTank"]) << "the stored choice stays until the player chooses";
        }
        const bool kept = std::filesystem::exists(dir / "playerObject.json.kept-1");
        EXPECT_EQ(kept, !c.keptKey.empty());
        if (kept) {
            // Measured against the section as it was written before the boot, so a copy made after
            // the repair would fail.
            EXPECT_EQ(StoreValue::parse(fileText("playerObject.json.kept-1"))["playerObject"][c.keptKey], stored[c.keptKey]);
        }
    }
}

TEST_F(RecordDamage, MissingLevelNameIsReportedNotAnsweredAsTheFirstLevel) {
    // A bare struct with just a levelName: the lookup needs no more than that from its elements.
    struct Layout {
        std::string levelName;
    };
    const std::vector<Layout> layouts = {{"F1M1L1"}, {"F1M1L2"}, {"F2M1L1"}};
    EXPECT_EQ(LevelsDataProvider::retrieveIndexOfLevel(1, 1, 1, layouts), 0);
    // Faction 2, mission 1, level 1 makes the name "F2M1L1", which stands at position 2 of the
    // list.
    EXPECT_EQ(LevelsDataProvider::retrieveIndexOfLevel(2, 1, 1, layouts), 2);
    platform::Log::Capture log;
    // A missing name gives nullopt and not 0, because 0 is the valid index of the first level.
    EXPECT_EQ(LevelsDataProvider::retrieveIndexOfLevel(3, 6, 21, layouts), std::nullopt);
    EXPECT_TRUE(log.contains("F3M6L21"));
    std::vector<vo::LevelVO> parsed(2);
    parsed[0].levelName = "F1M1L1";
    parsed[1].levelName = "F1M2L13";
    EXPECT_EQ(LevelsDataProvider::retrieveIndexOfLevel(1, 2, 13, parsed), 1);
    // Direction 1 is the one that does not run left to right; the first level keeps its default,
    // which does.
    parsed[1].direction = 1;
    EXPECT_TRUE(LevelsDataProvider::isTankLeftToRight(parsed[0]));
    EXPECT_FALSE(LevelsDataProvider::isTankLeftToRight(parsed[1]));
    // Lists of shared pointers are searched the same way as lists of plain values.
    const std::vector<std::shared_ptr<Layout>> shared = {std::make_shared<Layout>(Layout{"F1M2L13"})};
    EXPECT_EQ(LevelsDataProvider::retrieveIndexOfLevel(1, 2, 13, shared), 0);
}

// Plants unknown keys at both depths: "later" among the sections and "other" beside playerObject.
// The boot adds the missing sections to this record, and both keys must come through that.
TEST_F(RecordDamage, KeysThatAreNoSectionSurviveEveryWrite) {
    writeFile("playerObject.json", R"({"playerObject":{"userData":{"nickname":"Ann"},"later":{"n":[1,2]}},"other":true})");
    start();
    EXPECT_EQ(storedRecord()["later"].dump(), R"({"n":[1,2]})");
    EXPECT_EQ(storedRecord()["userData"]["nickname"], "Ann");
    // Read from the file itself, because storedRecord() answers with the content of playerObject
    // and "other" lies outside it.
    EXPECT_EQ(StoreValue::parse(fileText("playerObject.json"))["other"], true);
}

// Every damaged record ends in a named error or warning and a record the boot stands on: nothing
// aborts, hangs, overflows the stack or grows the file, and what was damaged is kept aside.
TEST_F(RecordDamage, DamagedRecordsAreReportedKeptAndTheBootGoesOn) {
    // The 40,000 brackets are balanced, so the text is well formed and its depth alone is what
    // stops the reading.
    const std::string deep = std::string(20000, '[') + std::string(20000, ']');
    const struct {
        const char* what;
        // Gets the path and not a stream, so a case can put something there that is no regular
        // file, such as a FIFO or a folder.
        std::function<void(const std::filesystem::path&)> make;  // puts playerObject.json in place
        std::string line;    // the log fragment that names what was wrong
        // An empty text here or in "line" skips the matching check in the loop.
        std::string keptAs;  // the file the damaged record was kept as
    } cases[] = {
        {"nested past the limit", [&](auto& p) { std::ofstream(p) << R"({"playerObject":{"userData":)" + deep + "}}"; },
         "cannot be read", "playerObject.json.corrupt-1"},
        {"number out of range", [](auto& p) { std::ofstream(p) << R"({"playerObject":{"gameStats":{"zombieCount":1e400}}})"; },
         "cannot be read", "playerObject.json.corrupt-1"},
        {"FIFO", [](auto& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, "cannot be read", "playerObject.json.corrupt-1"},
        {"folder", [](auto& p) { std::filesystem::create_directories(p); }, "cannot be read", "playerObject.json.corrupt-1"},
        {"mute of the wrong type",
         [](auto& p) { std::ofstream(p) << R"({"playerObject":{"config":{"mute":"yes"},"userData":{}}})"; },
         "[PersistentConfig] stored section repaired with defaults: mute (was string)", "playerObject.json.kept-1"},
        {"first shells of the wrong types",
         [](auto& p) {
             // The nested record is checked field by field: piercing is there but holds a number,
             // explosive is not there at all, and one line names both with their reasons.
             std::ofstream(p) << R"({"playerObject":{"config":{"mute":true,"first_bullet":{"piercing":1,"nuke":true}},"userData":{}}})";
         },
         "first_bullet.piercing (was number), first_bullet.explosive (missing)", "playerObject.json.kept-1"},
        {"first shells no record",
         [](auto& p) { std::ofstream(p) << R"({"playerObject":{"config":{"first_bullet":[true]},"userData":{}}})"; },
         "first_bullet (was array)", "playerObject.json.kept-1"},
        // A missing section is a record made before it existed: rebuilt like the others, in silence.
        {"user data missing", [](auto& p) { std::ofstream(p) << R"({"playerObject":{"gameStats":{"zombieCount":5}}})"; },
         "", ""},
        {"user data no record",
         [](auto& p) { std::ofstream(p) << R"({"playerObject":{"gameStats":{"zombieCount":5},"userData":7}})"; },
         "section \"userData\" of the player record holds number", "playerObject.json.kept-1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        platform::LocalStore::drainAll();
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        c.make(dir / "playerObject.json");
        platform::Log::Capture log;
        start();
        if (!c.line.empty()) {
            EXPECT_TRUE(log.contains(c.line));
        }
        if (!c.keptAs.empty()) {
            // symlink_status looks at the directory entry itself, so a kept FIFO or folder counts
            // without being opened.
            EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(dir / c.keptAs)));
        }
        const StoreValue now = storedRecord();
        EXPECT_TRUE(now["userData"].is_object());
        EXPECT_TRUE(now["config"]["mute"].is_boolean());
        // Whatever the damage was, the four shells must end up as booleans, including those the
        // stored record lacked.
        for (const char* shell : {"piercing", "explosive", "nuke", "bouncer"})
            EXPECT_TRUE(now["config"]["first_bullet"][shell].is_boolean()) << shell;
        EXPECT_TRUE(PersistenceManager::persistentLevels() != nullptr);
        // The ceiling is 65,536 bytes for each case, the one that brought 40,000 brackets
        // included.
        EXPECT_LT(std::filesystem::file_size(dir / "playerObject.json"), 64u * 1024u);
        // The repaired record boots again without a word of damage.
        log.clear();
        start();
        // The capture was cleared before this second start, so a hit here would come from loading
        // the repaired record.
        EXPECT_FALSE(log.contains("repaired")) << log.lines().size();
        EXPECT_FALSE(log.contains("cannot be read"));
    }
}
