/*
 * Runs the static StorageServiceProvider facade over player records kept in playerObject.json in
 * the fixture's folder. A table takes single operations from a stored record to the record in
 * memory and, where a write is expected, to the copy read back from the store. The other tests
 * cover start-up with a missing, empty or reset record, a start without a given back end, use
 * before init, and saves made from a running frame loop. Because the facade is static, the stored
 * file has to be in place before the facade is started over it.
 */
#include "game/mvc/RecordFixture.hpp"

#include "game/mvc/data/tanks/TankTypes.hpp"
#include "game/mvc/data/tanks/TankVO.hpp"
#include "game/mvc/services/playerio/save/PlayerIOUserSaveFile.hpp"
#include "platform/app/App.hpp"
#include "platform/core/FrameLoop.hpp"
#include "platform/core/Juggler.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/RuntimeClock.hpp"
#include "platform/core/TimeSource.hpp"

#include <fstream>
#include <functional>

using namespace game;
using platform::StoreValue;
using SP = StorageServiceProvider;

using OfflineStorageContract = brumtest::RecordFixture;

// Each case starts from a stored record, runs one operation through the facade, and checks the
// record in memory afterwards and whether the operation wrote the player record to the device.
TEST_F(OfflineStorageContract, OperationsTable) {
    // A fragment without its outer braces, so rows wrap it as "{" + parts + "}". It has neither
    // "hilights" nor "queue", which lets the rows using it show those lists being created.
    const std::string parts = R"("parts":{"wheels":["set0"],"sticker":["set1"]})";
    // The getConfig rows belong together: a missing first_bullet is filled in and play_video is
    // then left alone, while a config that has first_bullet but no play_video gets a null there.
    // So {"mute":true} gains the four flags and no play_video.
    const struct Case {
        const char* what;
        std::string stored;  // the stored "playerObject" record
        std::function<void()> op;
        std::string expected;  // the record in memory afterwards
        // Says whether there was at least one write, not how many. The paint job row makes six
        // calls and still just expects true.
        bool written;
    } cases[] = {
        {"getConfig creates a missing section with the help flags", R"({"achi":{"zombies":[]}})",
         [] { SP::getConfig(); },
         R"({"config":{"first_bullet":{"piercing":false,"explosive":false,"nuke":false,"bouncer":false}},"achi":{"zombies":[]}})",
         false},
        {"getConfig adds the flags but not play_video", R"({"config":{"mute":true}})", [] { SP::getConfig(); },
         R"({"config":{"mute":true,"first_bullet":{"piercing":false,"explosive":false,"nuke":false,"bouncer":false}}})",
         false},
        {"getConfig sets a missing play_video to null", R"({"config":{"first_bullet":{}}})", [] { SP::getConfig(); },
         R"({"config":{"first_bullet":{},"play_video":null}})", false},
        {"getConfig keeps play_video", R"({"config":{"first_bullet":{},"play_video":true}})", [] { SP::getConfig(); },
         R"({"config":{"first_bullet":{},"play_video":true}})", false},
        {"absent sections answer none", R"({"userData":{"a":1}})",
         [] {
             // Unlike getConfig, getAchievements and getUserData, these getters do not create what
             // they miss, so the row expects the record back unchanged.
             EXPECT_FALSE(SP::getGameStats());
             EXPECT_FALSE(SP::getTankParts());
             EXPECT_FALSE(SP::getTanks());
             EXPECT_FALSE(SP::getLevels());
             EXPECT_FALSE(SP::getCollections());
         },
         R"({"userData":{"a":1}})", false},
        {"getAchievements creates the zombies list", R"({"userData":{}})", [] { SP::getAchievements(); },
         R"({"achi":{"zombies":[]},"userData":{}})", false},
        {"getUserData creates an empty section", R"({"achi":{"zombies":[]}})", [] { SP::getUserData(); },
         R"({"achi":{"zombies":[]},"userData":{}})", false},
        {"feedUserData replaces and writes", R"({"userData":{"a":1}})",
         [] { SP::feedUserData(std::make_shared<StoreValue>(StoreValue{{"nickname", "Ann"}})); },
         R"({"userData":{"nickname":"Ann"}})", true},
        {"feedLevels writes", R"({"userData":{}})",
         [] { SP::feedLevels(std::make_shared<StoreValue>(StoreValue::object())); },
         R"({"levels":{},"userData":{}})", true},
        {"feedAchievements writes", R"({"userData":{}})",
         [] { SP::feedAchievements(std::make_shared<StoreValue>(StoreValue{{"zombies", {"10"}}})); },
         R"({"achi":{"zombies":["10"]},"userData":{}})", true},
        {"saveFile writes", R"({"userData":{}})", [] { SP::saveFile(); }, R"({"userData":{}})", true},
        {"a section changed in place is written by saveFile", R"({"userData":{}})",
         [] {
             (*SP::getUserData())["country"] = "World";
             // The getter hands out the live section, so the assignment already changes the record
             // in memory. Getting a section writes nothing, so this call is what brings the change
             // to the device.
             SP::saveFile();
         },
         R"({"userData":{"country":"World"}})", true},
        {"unlockPart appends and writes", "{" + parts + "}", [] { SP::unlockPart("wheels", "set3"); },
         R"({"parts":{"wheels":["set0","set3"],"sticker":["set1"]}})", true},
        {"addHilightOnPartUnlock appends a new entry", "{" + parts + "}",
         [] { SP::addHilightOnPartUnlock("wheels", "set3"); },
         R"({"parts":{"wheels":["set0"],"sticker":["set1"],"hilights":["wheels,set3"]}})", true},
        {"addHilightOnPartUnlock of a listed entry writes nothing",
         R"({"parts":{"hilights":["wheels,set3"]}})", [] { SP::addHilightOnPartUnlock("wheels", "set3"); },
         R"({"parts":{"hilights":["wheels,set3"]}})", false},
        {"addQueuedAnimationOnPartUnlock replaces the queue", R"({"parts":{"queue":["hull,set1"]}})",
         [] { SP::addQueuedAnimationOnPartUnlock("cannon", "set1"); }, R"({"parts":{"queue":["cannon,set1"]}})",
         true},
        {"addQueuedAnimationOnPartUnlock of the queued entry writes nothing",
         R"({"parts":{"queue":["cannon,set1"]}})", [] { SP::addQueuedAnimationOnPartUnlock("cannon", "set1"); },
         R"({"parts":{"queue":["cannon,set1"]}})", false},
        {"paint job: three highlights, the cannon queued", "{" + parts + "}",
         [] {
             // Highlights pile up, but the queue holds one entry that each call replaces:
             // "hull,set1", then "tower,set1", then "cannon,set1". The order of the slots
             // therefore decides what stays queued, and cannon has to come last.
             for (const char* slot : {"hull", "tower", "cannon"}) {
                 SP::addHilightOnPartUnlock(slot, "set1");
                 SP::addQueuedAnimationOnPartUnlock(slot, "set1");
             }
         },
         R"({"parts":{"wheels":["set0"],"sticker":["set1"],"hilights":["hull,set1","tower,set1","cannon,set1"],"queue":["cannon,set1"]}})",
         true},
        {"addHilightOnTankUnlock creates the list", R"({"tanks":{"defaultTanks":["Cromwell"]}})",
         [] { SP::addHilightOnTankUnlock("T26"); }, R"({"tanks":{"defaultTanks":["Cromwell"],"hilights":["T26"]}})",
         true},
        {"addHilightOnTankUnlock of a listed model still writes", R"({"tanks":{"hilights":["T26"]}})",
         [] { SP::addHilightOnTankUnlock("T26"); }, R"({"tanks":{"hilights":["T26"]}})", true},
        {"addQueuedAnimationOnTankUnlock replaces the queue", R"({"tanks":{"queue":["Sherman"]}})",
         [] { SP::addQueuedAnimationOnTankUnlock("T26"); }, R"({"tanks":{"queue":["T26"]}})", true},
        {"addQueuedAnimationOnTankUnlock of the queued model still writes", R"({"tanks":{"queue":["T26"]}})",
         [] { SP::addQueuedAnimationOnTankUnlock("T26"); }, R"({"tanks":{"queue":["T26"]}})", true},
        {"seen-tutorial queries answer true", R"({"userData":{}})",
         [] {
             // The stored userData is empty, so these answers do not depend on a flag in the
             // record, and asking adds none.
             EXPECT_TRUE(SP::seenNoAmmoTutorial());
             EXPECT_TRUE(SP::seenNoAmmoCounterTutorial());
             EXPECT_TRUE(SP::seenPretutorial());
         },
         R"({"userData":{}})", false},
        {"getSelectedTank writes the model's store, not the record",
         R"({"tanks":{"selectedTank":{"name":"T26","accessor":"mod_0"}}})",
         [] { EXPECT_EQ((*SP::getSelectedTank())["name"], "T26"); },
         R"({"tanks":{"selectedTank":{"name":"T26","accessor":"mod_0"}}})", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Writes still pending from the previous case are finished before its folder is removed,
        // so that none of them lands in the folder of this case.
        platform::LocalStore::drainAll();
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        // The row's record becomes the value of one outer key: {"userData":{}} is stored as
        // {"playerObject":{"userData":{}}}.
        writeFile("playerObject.json", R"({"playerObject":)" + c.stored + "}");
        start(false);
        // Counted after start, so a write made while starting up is not put down to the operation.
        const auto before = recordWrites();
        c.op();
        EXPECT_EQ(OfflineStorage::recordObject(), StoreValue::parse(c.expected));
        EXPECT_EQ(recordWrites() - before > 0, c.written);
        // Without a write, memory may be ahead of the device: getConfig adds its flags to the
        // record in memory alone. The stored copy is therefore compared just for rows that write.
        if (c.written) {
            EXPECT_EQ(storedRecord(), StoreValue::parse(c.expected));
        }
    }
}

TEST_F(OfflineStorageContract, NewRecordAndReset) {
    start(false);
    // No file was there, so start-up itself has stored this record. Comparing the dumped text also
    // pins the order of the sections, which a change to their creation would alter.
    EXPECT_EQ(storedRecord().dump(),
              R"({"config":{"first_bullet":{"piercing":false,"explosive":false,"nuke":false,"bouncer":false}},"achi":{"zombies":[]},"userData":{}})");
    // A record made at start-up does not count as a loaded player; the first saveFile turns the
    // answer to true.
    EXPECT_FALSE(SP::playerLoaded());
    SP::saveFile();
    EXPECT_TRUE(SP::playerLoaded());

    // An empty stored record is replaced; with reset on a stored one is ignored.
    for (bool reset : {false, true}) {
        // Both passes must end with an empty userData: the first has no sections to begin with,
        // the second has to lose the nickname "Old".
        writeFile("playerObject.json", reset ? R"({"playerObject":{"userData":{"nickname":"Old"}}})"
                                             : R"({"playerObject":{}})");
        PersistenceManager::reset();
        // Opened after the file is written, so that init starts from that file and not from the
        // store of the pass before.
        store = platform::LocalStore::make(dir);
        SP::init(std::make_shared<OfflineStorage>(store, reset));
        EXPECT_EQ(storedRecord()["userData"].dump(), "{}");
        EXPECT_TRUE(storedRecord().contains("config"));
    }
}

TEST_F(OfflineStorageContract, WithoutABackendTheLocalRecordIsStillReady) {
    store = platform::LocalStore::make(dir);
    OfflineStorage keepStore(store);  // sets the local store the loading screen hands over
    // Called without a back end, which selects the on-line save file, yet the local record must
    // still be created next to it.
    SP::init();
    EXPECT_NE(std::dynamic_pointer_cast<PlayerIOUserSaveFile>(SP::backend()), nullptr)
        << "no backend given: the on-line one";
    // The write may still be pending, so the file is looked for after the drain.
    ASSERT_TRUE(store->drain());
    EXPECT_TRUE(std::filesystem::exists(dir / "playerObject.json"));
    EXPECT_TRUE(SP::seenPretutorial());
}

TEST_F(OfflineStorageContract, BeforeInitOperationsDoNothing) {
    platform::Log::Capture log;
    // The answers differ from those after init: getConfig creates no section, and a seen-tutorial
    // query says false where it later says true.
    EXPECT_FALSE(SP::getConfig());
    EXPECT_FALSE(SP::seenNoAmmoTutorial());
    SP::saveFile();
    EXPECT_TRUE(log.contains("used before init"));
    EXPECT_TRUE(std::filesystem::is_empty(dir));
}

// The record saved once in each of the 100 frames of a headless run, as the tuning workshop saves
// it: each save only hands the bytes on, so the device gets at most one write per save; the run's
// end drains the writer and the file is then exactly the last save.
TEST_F(OfflineStorageContract, HundredSavesInHundredFramesLeaveTheLastOnTheDevice) {
    start();
    platform::TimeSource time;
    platform::RuntimeClock timers;
    platform::Juggler animation;
    platform::FrameLoop loop(time, timers, animation, nullptr);
    platform::CommandLine options;
    options.headless = true;
    options.profileDir = dir.string();
    options.frames = 100;
    auto app = platform::App::make(options, loop);
    ASSERT_TRUE(app->start()) << app->startError();
    // Both counters are read after the app has started, so the differences below cover the run
    // alone.
    const auto flushesBefore = store->flushCount(OfflineStorage::STORE_NAME);
    const auto writesBefore = store->fileWrites(OfflineStorage::STORE_NAME);
    loop.setEnterFrameHook([&] {
        (*SP::getUserData())["workshopFrame"] = app->frameCount();
        SP::saveFile();
    });
    EXPECT_EQ(app->run(), 0);
    // Flushes are exact, one for each frame's save. File writes have just a range, because saves
    // that follow each other quickly may share one write.
    EXPECT_EQ(store->flushCount(OfflineStorage::STORE_NAME) - flushesBefore, 100u);
    const auto writes = store->fileWrites(OfflineStorage::STORE_NAME) - writesBefore;
    EXPECT_GE(writes, 1u);
    EXPECT_LE(writes, 100u);
    // Read as it is, without asking for a drain: the end of the run has drained.
    std::ifstream in(dir / "playerObject.json", std::ios::binary);
    // With exceptions turned off, a half-written file gives a discarded value, which the next
    // check reports, and not a throw out of the test.
    const StoreValue onDevice = StoreValue::parse(in, nullptr, false);
    ASSERT_FALSE(onDevice.is_discarded());
    EXPECT_EQ(onDevice["playerObject"], OfflineStorage::recordObject());
    // The hook of the last frame stored this number, so the frame count already includes the frame
    // that is running.
    EXPECT_EQ(onDevice["playerObject"]["userData"]["workshopFrame"], 100);
}
