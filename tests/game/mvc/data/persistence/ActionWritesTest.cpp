/*
 * Plays three player actions in the running game, collects the store writes made during each, and
 * boots the profile again from every prefix of those writes. The before callback of an Action
 * stops just short of it, and through carries it out while a flush observer listens. problemsOf()
 * judges a stored record by itself, while bootProblems() boots a folder and judges both the game's
 * selected tank and the record left on disk afterwards. Both answer lists of messages, and the
 * test reports each message as a failure.
 */
#include "StartupRig.hpp"

#include "game/mvc/data/persistence/PersistenceManager.hpp"
#include "game/mvc/data/tanks/SelectedTankVO.hpp"
#include "game/mvc/data/tanks/TankVO.hpp"
#include "game/mvc/services/OfflineStorage.hpp"
#include "game/mvc/services/StorageServiceProvider.hpp"
#include "platform/store/LocalStore.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

// A player action saved while the game could be stopped at any moment: the writes the action hands
// to the store writer are replayed one by one over the profile as it was before the action, as if
// the writer had been stopped after its k-th write, and each result is booted. No state on the
// device may select a tank the record does not hold or hold a medal without its score, and the
// player's name and place come from one version.
namespace {

namespace fs = std::filesystem;
using platform::StoreValue;

using Files = std::map<std::string, std::string>;

// Binary mode keeps the bytes exactly as stored, since they are written out again for the replay.
// A file that cannot be opened gives an empty string.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

Files filesOf(const fs::path& dir) {
    // Writes still queued have to reach the disk first, or the snapshot would be older than the
    // state the action starts from.
    platform::LocalStore::drainAll();
    Files files;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.is_regular_file()) files[entry.path().filename().string()] = readFile(entry.path());
    return files;
}

// One flush as the observer saw it. The store is named without the ".json" that the replay adds,
// and the bytes are the file's whole new content, not a change to it.
struct Write {
    std::string store;
    std::string bytes;
};

// What is wrong with a stored player record; empty when nothing is.
std::vector<std::string> problemsOf(const StoreValue& record, const StoreValue& userBefore, const StoreValue& userAfter) {
    std::vector<std::string> problems;
    const StoreValue tanks = record.value("tanks", StoreValue::object());
    const StoreValue selection = tanks.value("selectedTank", StoreValue::object());
    // A missing selection reads as mod_0, which needs no tuned tank, so a record without a tanks
    // section passes this check.
    const std::string name = selection.value("name", ""), accessor = selection.value("accessor", "mod_0");
    if (accessor != "mod_0") {
        // Name and accessor have to match in the same entry. A selection of "Cromwell" with
        // "mod_1" is reported when tunedTanks is empty, and also when mod_1 is held only by
        // another tank.
        bool held = false;
        for (const auto& tuned : tanks.value("tunedTanks", StoreValue::array()))
            held = held || (tuned.value("name", "") == name && tuned.value("accessor", "") == accessor);
        if (!held) problems.push_back("selects " + name + "/" + accessor + ", which no tuned tank fills");
    }
    const StoreValue levels = record.value("levels", StoreValue::object());
    for (auto f = levels.begin(); f != levels.end(); ++f) {
        // Beside its children each faction and mission holds the plain value "locked", so whatever
        // is not an object is skipped on the way down.
        if (!f->is_object()) continue;
        for (auto m = f->begin(); m != f->end(); ++m) {
            if (!m->is_object()) continue;
            for (auto l = m->begin(); l != m->end(); ++l) {
                if (!l->is_object()) continue;
                // Only this direction is a problem: medal 2 with score 0 is reported, while score
                // 5000 with medal 0 is a level finished without a medal.
                if (l->value("medal", 0) > 0 && l->value("score", 0) == 0)
                    problems.push_back(f.key() + m.key() + l.key() + " holds a medal without its score");
            }
        }
    }
    // Cuts userData down to the two fields that have to agree. A missing field becomes null, so
    // two users without a name compare equal and other userData changes are ignored.
    auto who = [](const StoreValue& user) {
        return StoreValue{{"nickname", user.value("nickname", StoreValue())}, {"country", user.value("country", StoreValue())}};
    };
    const StoreValue user = who(record.value("userData", StoreValue::object()));
    // The pair is compared as a whole, so a new nickname beside the old country matches neither
    // version and is reported.
    if (user != who(userBefore) && user != who(userAfter)) problems.push_back("name and place of two versions: " + user.dump());
    return problems;
}

// The record of a profile folder booted as the game boots it; answers the problems of the booted
// game and of the record it stands on.
std::vector<std::string> bootProblems(const fs::path& dir, const StoreValue& userBefore, const StoreValue& userAfter) {
    // The manager's static state from the previous boot has to go first. The storage provider is
    // then set up before boot(), which loads the record through it.
    game::PersistenceManager::reset();
    auto store = platform::LocalStore::make(dir);
    game::StorageServiceProvider::init(std::make_shared<game::OfflineStorage>(store));
    game::PersistenceManager::boot();
    std::vector<std::string> problems;
    auto selected = game::SelectedTankVO::getTank();
    if (!selected) {
        problems.push_back("the boot selects no tank");
    } else if (selected->accessor != "mod_0" && selected->temporal) {
        problems.push_back("the boot plays the empty slot " + selected->name + "/" + selected->accessor);
    }
    // The boot may save the record itself, so its writes are flushed before the file is read.
    // Otherwise the record from before the boot would be judged.
    store->drain();
    const auto record = StoreValue::parse(readFile(dir / "playerObject.json"), nullptr, false);
    for (auto& p : problemsOf(record.value("playerObject", StoreValue::object()), userBefore, userAfter))
        problems.push_back("after the boot, the record " + p);
    game::PersistenceManager::reset();
    return problems;
}

// Both callbacks answer whether the game got where it should. The test asserts both answers, so a
// script whose taps miss their buttons fails instead of replaying nothing.
struct Action {
    const char* what;
    std::string level;   // --level
    std::string script;  // the player's input
    // Runs the game to just before the action, then through it.
    std::function<bool(StartupRig&)> before, through;
};

// rfind() with position 0 tries only the start of the line, so the same words further along do not
// count.
bool logged(const StartupRig& rig, const std::string& start) {
    for (const auto& line : rig.log.lines())
        if (line.rfind(start, 0) == 0) return true;
    return false;
}

std::string readText(const fs::path& path) { return readFile(path); }

} // namespace

TEST(ActionWrites, EveryWriteOfAnActionLeavesAWholeRecord) {
    const fs::path scripts = fs::path(BRUM_SOURCE_DIR) / "tests" / "fixtures" / "scripts";
    const Action actions[] = {
        {"a workshop save", "",
         // The start screen's my-tank button, the first head tile, save.
         "units design\n430 tap 370 530\n480 tap 428 470\n500 tap 680 540\n",
         [](StartupRig& rig) {
             // The script's save tap comes at frame 500. Stopping at 495 leaves the earlier taps
             // done and the save still to come.
             rig.runTo(495);
             return game::Game::instance().state() == std::optional<std::string>("Menu");
         },
         [](StartupRig& rig) {
             const bool saved = rig.runUntil([&] { return logged(rig, "saving - check if icon exists"); }, 600);
             // The log line appears while the save is under way, so 20 more frames let the writes
             // that follow it reach the observer.
             rig.runTo(rig.app->frameCount() + 20);
             return saved;
         }},
        {"a victory", "F1M1L1", readText(scripts / "F1M1L1-victory.txt"),
         [](StartupRig& rig) { return rig.runUntil([&] { return logged(rig, "VictoryScreen run: "); }, 3000); },
         [](StartupRig& rig) {
             // The limit counts from the current frame, because the first callback stops at
             // whichever frame the victory began.
             const bool opened = rig.runUntil([&] { return logged(rig, "VictoryScreen open: "); }, rig.app->frameCount() + 900);
             rig.runTo(rig.app->frameCount() + 20);
             return opened;
         }},
        {"a name change", "",
         "620 tapname nickname\n662 tapname ConfigScreen/country\n700 tap 64 643\n710 tap 454 643\n720 tap 132 560\n"
         "730 tap 835 643\n780 tapname ConfigScreen/username\n820 tap 327 643\n840 tap 1156 643\n"
         "900 tapname ConfigScreen/saveBtn\n",
         [](StartupRig& rig) {
             // The tap on the save button is at frame 900. The log line shows that the earlier
             // taps really opened the settings.
             rig.runTo(895);
             return logged(rig, "OverlaySystem displayConfigEnter");
         },
         [](StartupRig& rig) {
             rig.runTo(920);
             return logged(rig, "UserConfigOverlay saved nickname=");
         }},
    };
    // The process id keeps test runs at the same time out of each other's folder.
    const fs::path work = fs::temp_directory_path() / ("brum-action-writes-" + std::to_string(::getpid()));
    for (const Action& action : actions) {
        SCOPED_TRACE(action.what);
        Files before;
        std::vector<Write> writes;
        {
            StartupRig::Options options;
            options.level = action.level;
            options.script = action.script;
            StartupRig rig(std::string("action-") + action.what, options);
            ASSERT_TRUE(action.before(rig)) << "the game did not reach the action";
            const fs::path profile = rig.dir / "profile";
            // filesOf() drains the stores, and it runs before the observer is set. Older writes
            // therefore land in this snapshot and are not counted as part of the action.
            before = filesOf(profile);
            platform::LocalStore::setFlushObserver([&](const fs::path& folder, const std::string& name, const std::string& bytes) {
                // Stores in other folders can flush too, and only the profile's own writes belong
                // to the replay.
                if (fs::equivalent(folder, profile)) writes.push_back({name, bytes});
            });
            const bool done = action.through(rig);
            // The observer refers to local variables, so it is removed before the assertion below,
            // which leaves the function when it fails.
            platform::LocalStore::setFlushObserver({});
            ASSERT_TRUE(done) << "the action did not happen";
        }
        // With no writes the loop would boot only the untouched profile and prove nothing about
        // the action.
        ASSERT_FALSE(writes.empty()) << "the action wrote nothing";
        // Answers the player record as it stands after the first k writes: the last write to the
        // record's store among them, or the file from before the action if there is none. If the
        // second of three writes is the record, k = 1 gives the old one, and k = 2 and k = 3 give
        // the new one.
        auto recordAfter = [&](std::size_t k) {
            StoreValue record = StoreValue::parse(before.count("playerObject.json") ? before["playerObject.json"] : "{}");
            for (std::size_t i = 0; i < k; ++i)
                if (writes[i].store == game::OfflineStorage::STORE_NAME) record = StoreValue::parse(writes[i].bytes);
            return record.value("playerObject", StoreValue::object());
        };
        // The two ends of the sequence give the only versions of name and place that a state in
        // between may show.
        const StoreValue userBefore = recordAfter(0).value("userData", StoreValue::object());
        const StoreValue userAfter = recordAfter(writes.size()).value("userData", StoreValue::object());
        // Both ends are included: k = 0 is the profile before the action and the last k is the
        // finished action, so three writes make four boots.
        for (std::size_t k = 0; k <= writes.size(); ++k) {
            SCOPED_TRACE("stopped after write " + std::to_string(k) + " of " + std::to_string(writes.size()));
            // The raw record is judged before the boot, which could change it and hide the
            // problem.
            for (const auto& p : problemsOf(recordAfter(k), userBefore, userAfter)) ADD_FAILURE() << "the record on the device " << p;
            // The boot of the previous step may have written into this folder, so each step starts
            // from an empty one.
            fs::remove_all(work);
            fs::create_directories(work);
            for (const auto& [file, bytes] : before) std::ofstream(work / file, std::ios::binary) << bytes;
            // The writes go out in their recorded order, and a later write to the same store
            // replaces the earlier file.
            for (std::size_t i = 0; i < k; ++i) std::ofstream(work / (writes[i].store + ".json"), std::ios::binary) << writes[i].bytes;
            for (const auto& p : bootProblems(work, userBefore, userAfter)) ADD_FAILURE() << p;
        }
    }
    fs::remove_all(work);
}
