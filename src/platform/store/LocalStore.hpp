#pragma once

#include "platform/store/StoreFileWriter.hpp"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// One stored value: a nested key-value record that keeps the order in which keys were added.
using StoreValue = nlohmann::ordered_json;

// How a store was found on the device when it was first opened during this run.
enum class StoreState {
    New,                 // no file existed: the store starts as an empty record
    Loaded,              // the store file was read
    RestoredFromBackup,  // the store file was missing or unreadable; the backup of the previous write was read
    Corrupt              // the store file (and any backup) could not be read: kept aside, the store starts empty
};

struct StoreReport {
    StoreState state = StoreState::New;
    std::filesystem::path movedAside;        // where an unreadable store file was moved, when one was
    std::filesystem::path backupMovedAside;  // where an unreadable backup was moved, when one was
    std::string message;                     // a one-line account, also written to the log
};

// The local persistent store: a directory of named stores, each a JSON file "<name>.json" holding one
// record. open() hands out the live record of a store, loading it on first use; flush() saves the
// whole store.
//
// Threads: every call is made on the main thread. flush() only serialises the record there; the
// bytes go to the store's writer thread (StoreFileWriter), which writes stores in the order they
// were flushed and keeps only the newest waiting bytes of each store, so several flushes of a store
// in one frame cost one file write. The record in memory is always the newest version, and a store
// opened from its file first waits for any write of that file still pending in another LocalStore of
// the same folder. drain() returns once everything flushed is on the device (or has failed);
// drainAll() does that for every LocalStore alive, and the App calls it on "deactivate", before it
// quits and when a run ends. The destructor drains too.
//
// A write goes to "<name>.json.tmp", is synced, the current file is kept as "<name>.json.bak" and the
// new one is renamed into place, then the directory is synced. A crash at any moment therefore leaves
// either the old or the new complete version under "<name>.json". A write the device refuses (disk
// full, read-only folder) is logged with the store and the error and leaves the previous file as it
// was; it is tried again at the next flush or drain of that store.
//
// A store file is written compactly (no indentation). It is unreadable when it is not a regular file
// (a FIFO or device there is never waited on), nests deeper than JsonDepth::MAX, is not JSON or is
// not a record. An unreadable store file is never overwritten: it is renamed to "<name>.json.corrupt-<n>" (the first
// free n), the log says so, and the store continues from its backup when that reads cleanly, or from an
// empty record otherwise; report(name) tells the caller which.
//
// Store names must match ^[A-Za-z][A-Za-z0-9_]{0,63}$; any other name throws std::invalid_argument.
class LocalStore final {
public:
    explicit LocalStore(std::filesystem::path directory);
    ~LocalStore();
    LocalStore(const LocalStore&) = delete;
    LocalStore& operator=(const LocalStore&) = delete;
    static std::shared_ptr<LocalStore> make(std::filesystem::path directory);

    static bool isValidName(std::string_view name);
    // Whether a file of a store folder is one the stores keep: "<name>.json" of a valid name, or its
    // ".tmp", ".bak", ".corrupt-<n>" or ".kept-<n>" (the settings file is such a name too).
    static bool isStoreFileName(std::string_view fileName);

    // The live record of the store; changes are kept in memory until flush(name).
    StoreValue& open(const std::string& name);
    // Hands the store's bytes to the writer thread and returns at once. False (and a log line) only
    // when the store must not be written at all (an unreadable file that could not be moved aside).
    bool flush(const std::string& name);

    // Holds flushes back while one or more holds are open: the records change in memory as usual, and
    // when the last hold is released every store flushed meanwhile is flushed once, with its newest
    // record, in the order the stores were first flushed. So the stores one action changes are handed
    // to the writer together, and a store changed several times by it is written once.
    void holdFlushes();
    void releaseFlushes();
    // holdFlushes() for the life of the object.
    class FlushHold final {
    public:
        explicit FlushHold(std::shared_ptr<LocalStore> store) : _store(std::move(store)) {
            if (_store) _store->holdFlushes();
        }
        ~FlushHold() {
            if (_store) _store->releaseFlushes();
        }
        FlushHold(const FlushHold&) = delete;
        FlushHold& operator=(const FlushHold&) = delete;

    private:
        std::shared_ptr<LocalStore> _store;
    };

    // Called on the main thread with the bytes of every store a LocalStore hands to its writer, in
    // that order (tests replay the writes of an action one by one); empty: none.
    using FlushObserver = std::function<void(const std::filesystem::path& directory, const std::string& name,
                                             const std::string& bytes)>;
    static void setFlushObserver(FlushObserver observer);

    // Wait until every flushed store (or the one store) is on the device; answer false when a write
    // failed (logged; the previous file stays, and the bytes are tried again at the next flush or drain).
    bool drain();
    bool drain(const std::string& name);
    // drain() of every LocalStore alive.
    static bool drainAll();

    // Copies the store's file as it is on the device (or its backup when the file is gone) to
    // "<name>.json.kept-<n>" before the caller repairs damaged data. Answers the copy's path, or an
    // empty path when there was nothing to copy or the copy failed (logged).
    std::filesystem::path keepCopy(const std::string& name);

    // How the store was found when it was opened (opens it when it is not open yet).
    const StoreReport& report(const std::string& name);
    // Flushes of the store accepted during the life of this object.
    std::uint64_t flushCount(const std::string& name) const;
    // Writes of the store that reached the device: fewer than the flushes when flushes came faster
    // than the device took them.
    std::uint64_t fileWrites(const std::string& name) const;

    const std::filesystem::path& directory() const { return _directory; }
    std::filesystem::path filePath(const std::string& name) const;

private:
    struct Entry {
        StoreValue data = StoreValue::object();
        StoreReport report;
        std::uint64_t flushes = 0;
        bool blocked = false;  // an unreadable file could not be moved aside: never write over it
    };

    Entry& entry(const std::string& name);
    Entry load(const std::string& name) const;
    static void checkName(const std::string& name);
    // Waits for a pending write of this store's file in any LocalStore of this folder.
    void drainEverywhere(const std::string& name);

    std::filesystem::path _directory;
    std::filesystem::path _key;  // the folder, absolute: which LocalStores share files
    std::map<std::string, Entry> _stores;
    std::unique_ptr<StoreFileWriter> _writer;
    int _holds = 0;
    std::vector<std::string> _held;  // stores flushed while held, first flush first
};

} // namespace platform
