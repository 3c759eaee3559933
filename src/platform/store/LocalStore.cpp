/*
 * Keeps named JSON records in memory and saves them through a writer thread. The first use of a
 * name goes through entry(), which waits for pending writes to the same folder and then takes the
 * file, its backup or an empty record. flush() turns the record into text and submits it, and
 * writeStoreFile() later puts that text on the device. A process-wide registry under a mutex lets
 * one LocalStore wait for the writers of others.
 */
#include "platform/store/LocalStore.hpp"

#include "platform/core/JsonDepth.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/TextFile.hpp"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace platform {
namespace fs = std::filesystem;

namespace {

std::string errnoText() { return std::strerror(errno); }

// Reads and parses a store file. Answers false when it is missing, not a regular file (never waited
// on), unreadable, nested deeper than JsonDepth::MAX, not JSON or not a record.
bool readRecord(const fs::path& path, StoreValue& out) {
    std::string text;
    if (TextFile::read(path.string(), text) != TextFile::Result::Read) return false;
    // Depth is checked on the raw text, before any nested value is built from it.
    if (!JsonDepth::within(text)) return false;
    // The last argument turns exceptions off, so bad JSON comes back as a discarded value.
    StoreValue parsed = StoreValue::parse(text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) return false;
    // Assigned only on success: after a failed read the caller's record is untouched, and load()
    // can go on to the backup with it.
    out = std::move(parsed);
    return true;
}

// Renames an unreadable file to the first free "<file>.corrupt-<n>". Answers the new path, or an empty
// path when the rename failed.
fs::path moveAside(const fs::path& path) {
    for (int n = 1; n < 100000; ++n) {
        fs::path target = path;
        target += ".corrupt-" + std::to_string(n);
        std::error_code ec;
        // A name whose existence cannot be determined is skipped as well, because a rename would
        // silently replace a file already there.
        if (fs::exists(target, ec) || ec) continue;
        fs::rename(path, target, ec);
        if (ec) {
            Log::error("[LocalStore] could not move aside " + path.string() + ": " + ec.message());
            return {};
        }
        return target;
    }
    return {};
}

bool writeAll(int fd, const std::string& text) {
    const char* p = text.data();
    size_t left = text.size();
    while (left > 0) {
        // write() may take fewer bytes than offered, so the loop advances by what was accepted. An
        // interruption by a signal is retried and not counted as a failure.
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

// Syncing a file covers its contents, not its name. The folder needs its own fsync for a rename to
// survive a power loss.
bool syncDirectory(const fs::path& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// Puts one store's bytes on the device; runs on the writer thread. The current file stays in place
// until the new one, complete and synced, is renamed over it.
bool writeStoreFile(const fs::path& directory, const std::string& name, const std::string& text) {
    const fs::path main = directory / (name + ".json");
    fs::path tmp = main;
    tmp += ".tmp";
    fs::path backup = main;
    backup += ".bak";
    std::error_code ec;

    // O_TRUNC discards whatever an interrupted earlier write left in the temporary file.
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::error("[LocalStore] cannot write " + tmp.string() + ": " + errnoText());
        return false;
    }
    // The sync has to come before the rename below; otherwise a crash could leave the store's name
    // on incomplete contents.
    bool ok = writeAll(fd, text) && ::fsync(fd) == 0;
    // The reason is taken before close(), which may change errno.
    std::string why = ok ? "" : errnoText();
    ok = (::close(fd) == 0) && ok;
    if (!ok) {
        Log::error("[LocalStore] cannot write " + tmp.string() + ": " + why);
        ::unlink(tmp.c_str());
        return false;
    }
    // Keep the current file as the backup. A hard link leaves the current file in place throughout,
    // so the store is never without a complete "<name>.json".
    if (fs::exists(main, ec)) {
        ::unlink(backup.c_str());
        // link() refuses an existing target, hence the unlink before it. The copy serves file
        // systems without hard links. Failing at both costs only the backup; the new version is
        // still written.
        if (::link(main.c_str(), backup.c_str()) != 0) {
            fs::copy_file(main, backup, fs::copy_options::overwrite_existing, ec);
            if (ec) Log::warn("[LocalStore] cannot keep a backup of " + main.string() + ": " + ec.message());
        }
    }
    // Replaces the name in one step. A backup made by link still refers to the old file's
    // contents, so it now holds the previous version.
    if (::rename(tmp.c_str(), main.c_str()) != 0) {
        Log::error("[LocalStore] cannot replace " + main.string() + ": " + errnoText());
        ::unlink(tmp.c_str());
        return false;
    }
    // The new file already stands under its name here; false means that the folder entry was not
    // confirmed as synced.
    if (!syncDirectory(directory)) {
        Log::error("[LocalStore] cannot sync the store folder " + directory.string() + ": " + errnoText());
        return false;
    }
    return true;
}

// Every LocalStore alive, so that the App can drain them all and a store read from its file first
// waits for a write of that file still pending in another LocalStore of the same folder. Kept for the
// whole process: stores held by static state are destroyed at exit.
struct Registry {
    std::mutex mutex;
    std::vector<LocalStore*> stores;
};

Registry& registry() {
    static Registry* r = new Registry;
    return *r;
}

} // namespace

LocalStore::LocalStore(fs::path directory) : _directory(std::move(directory)) {
    std::error_code ec;
    fs::create_directories(_directory, ec);
    if (ec) Log::error("[LocalStore] cannot create the store folder " + _directory.string() + ": " + ec.message());
    // The key is absolute and normalised so that "saves" and "./saves" count as one folder in
    // drainEverywhere().
    _key = fs::absolute(_directory, ec).lexically_normal();
    if (ec) _key = _directory.lexically_normal();
    // The callback runs on the writer thread, so it captures a copy of the folder path and not
    // this object.
    _writer = std::make_unique<StoreFileWriter>(
        [dir = _directory](const std::string& name, const std::string& bytes) { return writeStoreFile(dir, name, bytes); });
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    r.stores.push_back(this);
}

LocalStore::~LocalStore() {
    {
        // Leaving the registry comes first, so that drainAll() or another LocalStore cannot reach
        // _writer while it is being taken down.
        Registry& r = registry();
        std::lock_guard lock(r.mutex);
        r.stores.erase(std::remove(r.stores.begin(), r.stores.end(), this), r.stores.end());
    }
    // Every pending write reaches the device before the store goes, held ones too.
    _holds = std::min(_holds, 1);
    // With the count cut to at most one, this call ends the last hold: 3 open holds become 1, then
    // 0, and the held stores are flushed. With none open it does nothing.
    releaseFlushes();
    _writer.reset();
}

std::shared_ptr<LocalStore> LocalStore::make(fs::path directory) {
    return std::make_shared<LocalStore>(std::move(directory));
}

bool LocalStore::isStoreFileName(std::string_view fileName) {
    // A valid name has no dot, so the first ".json" must end it. "Scores.json.kept-12" splits into
    // "Scores" and ".kept-12", whose digits are checked below; a bare ".kept-" is refused.
    const auto dot = fileName.find(".json");
    if (dot == std::string_view::npos || !isValidName(fileName.substr(0, dot))) return false;
    std::string_view rest = fileName.substr(dot + 5);
    if (rest.empty() || rest == ".tmp" || rest == ".bak") return true;
    for (std::string_view tail : {std::string_view(".corrupt-"), std::string_view(".kept-")}) {
        if (rest.substr(0, tail.size()) != tail || rest.size() == tail.size()) continue;
        const std::string_view n = rest.substr(tail.size());
        return std::all_of(n.begin(), n.end(), [](char c) { return c >= '0' && c <= '9'; });
    }
    return false;
}

bool LocalStore::isValidName(std::string_view name) {
    if (name.empty() || name.size() > 64) return false;
    // Letters are compared as ASCII ranges, independent of the locale. Since no dot or slash
    // passes, a valid name yields a file directly in the store folder.
    auto alpha = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    if (!alpha(name[0])) return false;
    for (char c : name) {
        if (!alpha(c) && !(c >= '0' && c <= '9') && c != '_') return false;
    }
    return true;
}

void LocalStore::checkName(const std::string& name) {
    if (!isValidName(name)) {
        std::string message = "local store name \"" + name +
                              "\" refused: a store name is a letter followed by up to 63 letters, digits or _";
        Log::error("[LocalStore] " + message);
        throw std::invalid_argument(message);
    }
}

fs::path LocalStore::filePath(const std::string& name) const {
    checkName(name);
    return _directory / (name + ".json");
}

// Tries the main file, then the backup, then settles for an empty record, and notes the outcome in
// the report. Files that fail to read are renamed on the way so that later writes cannot replace
// them. No store file is written here: a record restored from the backup returns to "<name>.json"
// at the next flush.
LocalStore::Entry LocalStore::load(const std::string& name) const {
    Entry e;
    const fs::path main = filePath(name);
    fs::path backup = main;
    backup += ".bak";
    std::error_code ec;
    const bool mainExists = fs::exists(main, ec);
    if (mainExists && readRecord(main, e.data)) {
        e.report.state = StoreState::Loaded;
        return e;
    }
    if (mainExists) {
        e.report.movedAside = moveAside(main);
        if (e.report.movedAside.empty()) {
            // It stays where it is; flush() refuses to write over it.
            e.blocked = true;
            e.report.state = StoreState::Corrupt;
            e.report.message = "store file " + main.string() + " cannot be read and cannot be moved aside";
            Log::error("[LocalStore] " + e.report.message);
            return e;
        }
    }
    const bool backupExists = fs::exists(backup, ec);
    if (backupExists && readRecord(backup, e.data)) {
        e.report.state = StoreState::RestoredFromBackup;
        e.report.message = mainExists ? "store file " + main.string() + " cannot be read; kept it as " +
                                            e.report.movedAside.string() + " and restored " + backup.string()
                                      : "store file " + main.string() + " is missing; restored " + backup.string();
        Log::warn("[LocalStore] " + e.report.message);
        return e;
    }
    if (backupExists) {
        e.report.backupMovedAside = moveAside(backup);
        // Blocks writing too, because writeStoreFile() unlinks the old backup when it makes a new
        // one.
        if (e.report.backupMovedAside.empty()) e.blocked = true;
    }
    if (!mainExists && !backupExists) {
        e.report.state = StoreState::New;
        return e;
    }
    e.report.state = StoreState::Corrupt;
    e.data = StoreValue::object();
    std::string text;
    if (mainExists) text = "store file " + main.string() + " cannot be read; kept it as " + e.report.movedAside.string();
    if (backupExists) {
        if (!text.empty()) text += "; ";
        text += "backup " + backup.string() + " cannot be read; kept it as " + e.report.backupMovedAside.string();
    }
    e.report.message = text + "; the store starts empty";
    Log::error("[LocalStore] " + e.report.message);
    return e;
}

// Loads a store once per LocalStore; from then on the record in memory is used and the file is not
// read again. References handed out by open() stay valid while further stores are opened, because
// std::map does not move its elements.
LocalStore::Entry& LocalStore::entry(const std::string& name) {
    checkName(name);
    auto it = _stores.find(name);
    if (it == _stores.end()) {
        // Another LocalStore of this folder may still be writing the file: read its newest bytes.
        drainEverywhere(name);
        it = _stores.emplace(name, load(name)).first;
    }
    return it->second;
}

StoreValue& LocalStore::open(const std::string& name) { return entry(name).data; }

const StoreReport& LocalStore::report(const std::string& name) { return entry(name).report; }

std::uint64_t LocalStore::flushCount(const std::string& name) const {
    auto it = _stores.find(name);
    return it == _stores.end() ? 0 : it->second.flushes;
}

fs::path LocalStore::keepCopy(const std::string& name) {
    fs::path source = filePath(name);
    // Lets submitted bytes reach the file first, so the copy shows the latest version handed to a
    // writer.
    drainEverywhere(name);
    std::error_code ec;
    if (!fs::exists(source, ec)) {
        source += ".bak";
        if (!fs::exists(source, ec)) return {};
    }
    for (int n = 1; n < 100000; ++n) {
        // Built from the main file's name even when the source is the backup, so both kinds of
        // copy share one numbering.
        fs::path target = filePath(name);
        target += ".kept-" + std::to_string(n);
        if (fs::exists(target, ec)) continue;
        fs::copy_file(source, target, ec);
        if (ec) {
            Log::error("[LocalStore] cannot keep a copy of " + source.string() + ": " + ec.message());
            return {};
        }
        return target;
    }
    return {};
}

namespace {
LocalStore::FlushObserver& flushObserver() {
    // One observer serves every LocalStore in the process; setting a new one replaces it for all
    // of them.
    static LocalStore::FlushObserver observer;
    return observer;
}
} // namespace

void LocalStore::setFlushObserver(FlushObserver observer) { flushObserver() = std::move(observer); }

void LocalStore::holdFlushes() { ++_holds; }

void LocalStore::releaseFlushes() {
    // Holds nest: with two open, the first release only lowers the count to 1 and the second
    // flushes. A release without a hold is ignored.
    if (_holds == 0 || --_holds > 0) return;
    // The list is moved out first because flush() may append to _held if a hold is opened during
    // the loop, which would disturb an iteration over it.
    const std::vector<std::string> held = std::move(_held);
    _held.clear();
    for (const std::string& name : held) flush(name);
}

// Serialises the record on the calling thread, so the caller may change it again right after the
// return. Invalid UTF-8 in a string is written as replacement characters and does not make dump()
// throw.
bool LocalStore::flush(const std::string& name) {
    Entry& e = entry(name);
    // Tested before the holds, so the caller learns of a blocked store even while flushes are held
    // back.
    if (e.blocked) {
        Log::error("[LocalStore] not writing " + filePath(name).string() +
                   ": an unreadable file there could not be moved aside");
        return false;
    }
    if (_holds > 0) {
        // Only the name is queued; the text is made at release and so carries later changes. A
        // repeated name keeps its first place.
        if (std::find(_held.begin(), _held.end(), name) == _held.end()) _held.push_back(name);
        return true;
    }
    // Compact: an indented file grows with the square of its nesting.
    std::string text = e.data.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
    // Counted at hand-over: three flushes of a store under one hold raise this by one.
    ++e.flushes;
    // The observer has to run before submit(), which is given the text by move.
    if (const auto& observer = flushObserver()) observer(_directory, name, text);
    _writer->submit(name, std::move(text));
    return true;
}

// Waits for bytes already submitted; stores flushed under an open hold are submitted when the hold
// ends.
bool LocalStore::drain() { return _writer->drain(); }

bool LocalStore::drain(const std::string& name) {
    checkName(name);
    return _writer->drain(name);
}

std::uint64_t LocalStore::fileWrites(const std::string& name) const { return _writer->writes(name); }

bool LocalStore::drainAll() {
    Registry& r = registry();
    // Held during the whole wait, so no LocalStore can unregister and be destroyed while its
    // writer is in use.
    std::lock_guard lock(r.mutex);
    bool ok = true;
    // drain() stands before "&& ok" so that one failure does not skip the remaining stores.
    for (LocalStore* store : r.stores) ok = store->_writer->drain() && ok;
    return ok;
}

void LocalStore::drainEverywhere(const std::string& name) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    for (LocalStore* store : r.stores) {
        // This object's own writer is included. The result is not needed: after a failed write the
        // caller goes on with the file that is there.
        if (store->_key == _key) store->_writer->drain(name);
    }
}

} // namespace platform
