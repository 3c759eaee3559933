/*
 * Exercises a store that keeps named JSON records in memory and saves each to its own file. open()
 * hands out the live record, flush() passes its current bytes on to be written, and drain() waits
 * for the writes and tells whether they succeeded. The tests therefore drain before they look at
 * files on disk. The rest covers recovery: unreadable files are moved aside under numbered names,
 * a backup steps in when it is good, and a failed write is tried again.
 */
#include "platform/store/LocalStore.hpp"

#include "platform/core/JsonDepth.hpp"
#include "platform/core/Log.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

using platform::LocalStore;
using platform::StoreState;
using platform::StoreValue;
namespace fs = std::filesystem;

namespace {

// The path is the same for every call within one test, and each call empties it. Loops over cases
// thus start clean, but a second call would wipe a folder still in use.
fs::path freshDir() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    fs::path dir = fs::temp_directory_path() /
                   ("brum_store_" + std::string(info->test_suite_name()) + "_" + info->name() + "_" +
                    std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// A missing file reads as an empty string, the same as an empty one, so parsing the result then
// throws.
std::string readText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Binary mode and the string's own length keep zero bytes and line ends as given, which the
// damaged-file cases rely on. The stream closes on return, before a store opens the file.
void writeText(const fs::path& p, const std::string& text) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << text;
}

} // namespace

TEST(LocalStore, NamesFollowTheStrictPattern) {
    // The name with a zero byte is built with an explicit length of 3. As a plain literal it would
    // end at the zero and become "a", which is valid. The two long names mark the limit: 64
    // characters pass and 65 do not.
    const struct {
        std::string name;
        bool ok;
    } cases[] = {
        {"playerObject", true}, {"Cromwell", true}, {"T26", true}, {"a", true}, {"a_1", true},
        {std::string(64, 'x'), true}, {std::string(65, 'x'), false}, {"", false}, {"../x", false},
        {"a/b", false}, {"1abc", false}, {"_a", false}, {"a.b", false}, {"a b", false}, {"..", false},
        {"a\\b", false}, {std::string("a\0b", 3), false},
    };
    for (const auto& c : cases) EXPECT_EQ(LocalStore::isValidName(c.name), c.ok) << c.name;

    const fs::path dir = freshDir();
    LocalStore store(dir);
    platform::Log::Capture log;
    EXPECT_THROW(store.open("../x"), std::invalid_argument);
    EXPECT_THROW(store.flush("../x"), std::invalid_argument);
    EXPECT_TRUE(log.contains("\"../x\" refused"));
    // This is where "../x" would have ended up if it had been joined to the folder unchecked.
    EXPECT_FALSE(fs::exists(dir.parent_path() / "x.json"));
    fs::remove_all(dir);
}

TEST(LocalStore, FlushedDataComesBackExactlyInANewRun) {
    const fs::path dir = freshDir();
    {
        LocalStore store(dir);
        EXPECT_EQ(store.report("playerObject").state, StoreState::New);
        // A reference to the record in memory: the changes through d below are what flush() saves,
        // and d stays usable after it.
        StoreValue& d = store.open("playerObject");
        EXPECT_TRUE(d.is_object() && d.empty());
        d["zeta"] = 1;
        d["alpha"] = StoreValue::object();
        d["alpha"]["n"] = nullptr;
        d["alpha"]["list"] = {"10", "50"};
        d["big"] = 2147483647;
        d["neg"] = -7;
        d["real"] = 0.5;
        d["empty"] = StoreValue::object();
        EXPECT_EQ(store.flushCount("playerObject"), 0u);
        // No drain() follows, so the store opened after this scope must find the data even though
        // nobody waited for the write.
        ASSERT_TRUE(store.flush("playerObject"));
        EXPECT_EQ(store.flushCount("playerObject"), 1u);
        // A change made after the flush stays in memory only.
        d["unsaved"] = true;
    }
    LocalStore again(dir);
    EXPECT_EQ(again.report("playerObject").state, StoreState::Loaded);
    const StoreValue& d = again.open("playerObject");
    // Comparing the text also checks the order of the keys: zeta comes before alpha, as inserted
    // and not as sorted. The later "unsaved" key must be absent.
    EXPECT_EQ(d.dump(), R"({"zeta":1,"alpha":{"n":null,"list":["10","50"]},"big":2147483647,"neg":-7,"real":0.5,"empty":{}})");
    EXPECT_TRUE(d["big"].is_number_integer());
    EXPECT_TRUE(d["zeta"].is_number_integer());
    fs::remove_all(dir);
}

TEST(LocalStore, EachFlushKeepsThePreviousFileAsBackupAndLeavesNoTemporary) {
    const fs::path dir = freshDir();
    LocalStore store(dir);
    store.open("s")["v"] = 1;
    ASSERT_TRUE(store.flush("s"));
    // Without this wait the two flushes could end up as a single file write, and then there would
    // be no earlier version to keep as the backup.
    ASSERT_TRUE(store.drain());
    // The first write had no file to replace, so there is nothing to back up yet.
    EXPECT_FALSE(fs::exists(dir / "s.json.bak"));
    store.open("s")["v"] = 2;
    ASSERT_TRUE(store.flush("s"));
    ASSERT_TRUE(store.drain());
    EXPECT_EQ(StoreValue::parse(readText(dir / "s.json"))["v"], 2);
    EXPECT_EQ(StoreValue::parse(readText(dir / "s.json.bak"))["v"], 1);
    EXPECT_FALSE(fs::exists(dir / "s.json.tmp"));
    // Stores are independent files.
    store.open("other")["w"] = 3;
    ASSERT_TRUE(store.flush("other"));
    ASSERT_TRUE(store.drain());
    EXPECT_EQ(StoreValue::parse(readText(dir / "s.json"))["v"], 2);
    fs::remove_all(dir);
}

TEST(LocalStore, UnreadableFileIsKeptAsideAndReported) {
    // The nested case is balanced JSON and fails for its depth alone, and 1e400 is beyond the
    // largest double, about 1.8e308. Well-formed text can therefore count as unreadable too.
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"truncated", "{\"version\": 3, \"keys\": {\"k"},
        {"empty", ""},
        {"not a record", "[1,2,3]"},
        {"binary", std::string("\x00\xff\x13", 3)},
        {"nested past the limit", "{\"a\":" + std::string(20000, '[') + std::string(20000, ']') + "}"},
        {"number out of range", "{\"a\":1e400}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path dir = freshDir();
        writeText(dir / "playerObject.json", c.text);
        // With number 1 taken, the damaged file must go to number 2, so a file kept earlier is
        // never overwritten.
        writeText(dir / "playerObject.json.corrupt-1", "an older one");
        platform::Log::Capture log;
        LocalStore store(dir);
        const auto& report = store.report("playerObject");
        EXPECT_EQ(report.state, StoreState::Corrupt);
        EXPECT_EQ(report.movedAside, dir / "playerObject.json.corrupt-2");
        EXPECT_EQ(readText(dir / "playerObject.json.corrupt-2"), c.text);
        EXPECT_EQ(readText(dir / "playerObject.json.corrupt-1"), "an older one");
        EXPECT_TRUE(log.contains((dir / "playerObject.json").string()));
        EXPECT_TRUE(log.contains((dir / "playerObject.json.corrupt-2").string()));
        EXPECT_TRUE(store.open("playerObject").empty());
        // Writing afterwards leaves the kept file alone.
        store.open("playerObject")["fresh"] = true;
        // The new save must not treat the file kept aside as its backup or clean it up.
        ASSERT_TRUE(store.flush("playerObject"));
        ASSERT_TRUE(store.drain());
        EXPECT_EQ(readText(dir / "playerObject.json.corrupt-2"), c.text);
        fs::remove_all(dir);
    }
}

TEST(LocalStore, MissingOrUnreadableFileFallsBackToAGoodBackup) {
    for (bool mainPresent : {false, true}) {
        SCOPED_TRACE(mainPresent ? "unreadable main file" : "missing main file");
        const fs::path dir = freshDir();
        if (mainPresent) writeText(dir / "s.json", "{ torn");
        writeText(dir / "s.json.bak", R"({"v":41})");
        LocalStore store(dir);
        EXPECT_EQ(store.report("s").state, StoreState::RestoredFromBackup);
        EXPECT_EQ(store.open("s")["v"], 41);
        // Only a main file that existed can be moved aside; when it was missing, no such file may
        // appear.
        EXPECT_EQ(fs::exists(dir / "s.json.corrupt-1"), mainPresent);
        EXPECT_FALSE(store.report("s").message.empty());
        fs::remove_all(dir);
    }
    // Both unreadable: both kept aside, the store starts empty.
    const fs::path dir = freshDir();
    writeText(dir / "s.json", "{ torn");
    writeText(dir / "s.json.bak", "also torn");
    LocalStore store(dir);
    EXPECT_EQ(store.report("s").state, StoreState::Corrupt);
    EXPECT_EQ(readText(dir / "s.json.corrupt-1"), "{ torn");
    // The backup is numbered under its own name, so both files get the suffix 1 without colliding.
    EXPECT_EQ(readText(dir / "s.json.bak.corrupt-1"), "also torn");
    EXPECT_TRUE(store.open("s").empty());
    fs::remove_all(dir);
}

// Something that is not a regular file under a store's name is never opened for reading (a FIFO
// without a writer would block for ever): it is moved aside like any unreadable file.
TEST(LocalStore, NonRegularStoreFileIsKeptAsideWithoutWaitingOnIt) {
    // The folder case is not empty, so it can only be got out of the way by renaming, not by a
    // plain remove.
    const struct {
        const char* what;
        std::function<void(const fs::path&)> make;
    } cases[] = {
        {"FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
        {"folder", [](const fs::path& p) { fs::create_directories(p / "inside"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path dir = freshDir();
        c.make(dir / "playerObject.json");
        LocalStore store(dir);
        EXPECT_EQ(store.report("playerObject").state, StoreState::Corrupt);
        EXPECT_EQ(store.report("playerObject").movedAside, dir / "playerObject.json.corrupt-1");
        store.open("playerObject")["fresh"] = true;
        ASSERT_TRUE(store.flush("playerObject"));
        ASSERT_TRUE(store.drain());
        // The name is free again after the move, so a regular file can be written there.
        EXPECT_EQ(StoreValue::parse(readText(dir / "playerObject.json"))["fresh"], true);
        fs::remove_all(dir);
    }
}

// A record nested close to the limit is written compactly, so its file stays as small as its data
// and reads back equal.
TEST(LocalStore, DeepRecordsAreWrittenCompactlyAndReadBack) {
    const fs::path dir = freshDir();
    StoreValue deep = "bottom";
    // Wraps the text MAX - 2 times, and the record that holds "v" adds one more level. If MAX were
    // 10, that would be 8 wraps and 9 levels in all, just under the limit.
    for (std::size_t i = 0; i + 2 < platform::JsonDepth::MAX; ++i) deep = StoreValue{{"k", std::move(deep)}};
    {
        LocalStore store(dir);
        store.open("deep")["v"] = deep;
        ASSERT_TRUE(store.flush("deep"));
    }
    // Each level costs 6 bytes, {"k": and the closing brace, so 8 per level leaves some room.
    // Indented output would grow with the square of the depth and exceed it.
    EXPECT_LT(fs::file_size(dir / "deep.json"), 8 * platform::JsonDepth::MAX);
    LocalStore again(dir);
    EXPECT_EQ(again.report("deep").state, StoreState::Loaded);
    EXPECT_EQ(again.open("deep")["v"], deep);
    fs::remove_all(dir);
}

// Saves go to the store's writer thread: three in one frame leave the last on the device after the
// drain, with the one before it (or an earlier one) as the backup and the record in memory unchanged.
TEST(LocalStore, FlushesOfOneFrameLeaveTheLastOnTheDevice) {
    const fs::path dir = freshDir();
    LocalStore store(dir);
    for (int v = 1; v <= 3; ++v) {
        store.open("s")["v"] = v;
        ASSERT_TRUE(store.flush("s"));
    }
    EXPECT_EQ(store.flushCount("s"), 3u);
    ASSERT_TRUE(store.drain());
    // The writer may skip bytes that a later flush has already replaced, so anything from one to
    // three writes is right. flushCount() counts the requests instead, and is always 3 here.
    EXPECT_GE(store.fileWrites("s"), 1u);
    EXPECT_LE(store.fileWrites("s"), 3u);
    EXPECT_EQ(StoreValue::parse(readText(dir / "s.json"))["v"], 3);
    // After a single write there was no earlier file, hence no backup to read.
    if (store.fileWrites("s") > 1) {
        EXPECT_LT(StoreValue::parse(readText(dir / "s.json.bak"))["v"], 3);
    }
    EXPECT_FALSE(fs::exists(dir / "s.json.tmp"));
    EXPECT_EQ(store.open("s")["v"], 3);
    fs::remove_all(dir);
}

// A store opened while another LocalStore of the folder still has its write pending reads the
// newest bytes, not the file as it was.
TEST(LocalStore, ASecondStoreOfTheFolderReadsThePendingBytes) {
    const fs::path dir = freshDir();
    LocalStore first(dir);
    StoreValue& d = first.open("s");
    // A large record makes it likely that the write is still under way when the second store
    // opens. The result must be the same if it has already finished.
    for (int i = 0; i < 3000; ++i) d["k" + std::to_string(i)] = i;
    ASSERT_TRUE(first.flush("s"));
    LocalStore second(dir);
    EXPECT_EQ(second.report("s").state, StoreState::Loaded);
    EXPECT_EQ(second.open("s"), d);
    fs::remove_all(dir);
}

// A write the device refuses is logged with the store and the reason and leaves the last good file
// alone; the game goes on, and the bytes reach the device at the next drain or flush once it can.
TEST(LocalStore, AFailedWriteKeepsTheLastGoodFileAndIsTriedAgain) {
    const fs::path dir = freshDir();
    LocalStore store(dir);
    store.open("s")["v"] = 1;
    ASSERT_TRUE(store.flush("s"));
    ASSERT_TRUE(store.drain("s"));
    // A folder where the temporary file goes makes every write fail, whoever runs the test.
    auto block = [&] { fs::create_directories(dir / "s.json.tmp" / "in-the-way"); };
    auto unblock = [&] { fs::remove_all(dir / "s.json.tmp"); };

    const struct {
        const char* what;
        bool retryByFlush;  // else by drain
    } cases[] = {{"retried at the next drain", false}, {"retried at the next flush", true}};
    // Holds the newest value in memory. The first case sets 2 while the file keeps 1, and the
    // drain then writes 2. The second sets 3, which fails, then flushes 4, and the file goes from
    // 2 to 4.
    int v = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        block();
        platform::Log::Capture log;
        store.open("s")["v"] = ++v;
        // A true result means only that the bytes were accepted for writing. Whether they reached
        // the file is known from drain().
        EXPECT_TRUE(store.flush("s")) << "the write is handed on; it fails on the device";
        EXPECT_FALSE(store.drain("s"));
        EXPECT_TRUE(log.contains("cannot write " + (dir / "s.json.tmp").string()));
        EXPECT_TRUE(log.contains("Is a directory"));
        EXPECT_EQ(StoreValue::parse(readText(dir / "s.json"))["v"], v - 1) << "the last good file stays";
        EXPECT_EQ(store.open("s")["v"], v);
        unblock();
        // In the other case nothing is flushed again, so the drain below has to retry the bytes
        // left over from the failed write.
        if (c.retryByFlush) {
            store.open("s")["v"] = ++v;
            ASSERT_TRUE(store.flush("s"));
        }
        EXPECT_TRUE(store.drain());
        EXPECT_EQ(StoreValue::parse(readText(dir / "s.json"))["v"], v);
    }
    fs::remove_all(dir);
}
