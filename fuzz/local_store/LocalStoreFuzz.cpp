// The local store on any file bytes. The first byte says which files lie in the store folder
// (bit 0: "<name>.json", bit 1: its backup "<name>.json.bak"); the rest is their bytes, the store
// file's up to the first zero byte and the backup's after it. Opening never loses a byte of either
// file (what cannot be read is moved aside whole), what is read is the record the file holds, and
// a write reads back equal in a new run.
#include "fuzz/FuzzTarget.hpp"
#include "fuzz/ScratchFolder.hpp"
#include "platform/core/JsonDepth.hpp"
#include "platform/store/LocalStore.hpp"

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
using platform::LocalStore;
using platform::StoreState;
using platform::StoreValue;

const std::string NAME = "fuzzStore";

// The record a file holds as the store reads it, or discarded: a JSON record nesting no deeper
// than the limit.
StoreValue recordOf(const std::string& bytes) {
    if (!platform::JsonDepth::within(bytes)) return StoreValue(StoreValue::value_t::discarded);
    StoreValue v = StoreValue::parse(bytes, nullptr, false);
    return v.is_discarded() || v.is_object() ? v : StoreValue(StoreValue::value_t::discarded);
}

bool readable(const std::string& bytes) { return !recordOf(bytes).is_discarded(); }

} // namespace

BRUM_FUZZ_TARGET("local_store") {
    if (size == 0) return;
    const bool hasMain = data[0] & 1, hasBackup = data[0] & 2;
    const std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::size_t zero = rest.find('\0');
    const std::string mainBytes = rest.substr(0, zero);
    const std::string backupBytes = zero == std::string::npos ? std::string() : rest.substr(zero + 1);

    ScratchFolder::clear();
    const fs::path dir = ScratchFolder::path();
    const fs::path mainFile = dir / (NAME + ".json"), backupFile = dir / (NAME + ".json.bak");
    if (hasMain) ScratchFolder::write(mainFile, reinterpret_cast<const std::uint8_t*>(mainBytes.data()), mainBytes.size());
    if (hasBackup)
        ScratchFolder::write(backupFile, reinterpret_cast<const std::uint8_t*>(backupBytes.data()), backupBytes.size());

    StoreValue written;
    {
        LocalStore store(dir);
        StoreValue& record = store.open(NAME);
        const auto& report = store.report(NAME);
        const bool mainOk = hasMain && readable(mainBytes), backupOk = hasBackup && readable(backupBytes);
        // The record is the first readable of the file and its backup, else an empty one.
        if (mainOk) {
            BRUM_FUZZ_CHECK(report.state == StoreState::Loaded);
            BRUM_FUZZ_CHECK(record == recordOf(mainBytes));
            BRUM_FUZZ_CHECK(ScratchFolder::read(mainFile) == mainBytes);
        } else if (backupOk) {
            BRUM_FUZZ_CHECK(report.state == StoreState::RestoredFromBackup);
            BRUM_FUZZ_CHECK(record == recordOf(backupBytes));
        } else {
            BRUM_FUZZ_CHECK(report.state == (hasMain || hasBackup ? StoreState::Corrupt : StoreState::New));
            BRUM_FUZZ_CHECK(record == StoreValue::object());
        }
        // An unreadable file is kept aside as it was, byte for byte; a readable one stays in place.
        if (hasMain && !mainOk) {
            BRUM_FUZZ_CHECK(!report.movedAside.empty() && ScratchFolder::read(report.movedAside) == mainBytes);
            BRUM_FUZZ_CHECK(!fs::exists(mainFile));
        }
        if (hasBackup && !mainOk) {
            if (backupOk) BRUM_FUZZ_CHECK(ScratchFolder::read(backupFile) == backupBytes);
            else BRUM_FUZZ_CHECK(!report.backupMovedAside.empty() && ScratchFolder::read(report.backupMovedAside) == backupBytes);
        }

        // A change, written: the file read in a new run holds the record as it is in memory.
        record["fuzz"] = StoreValue::array({record.size(), "written", -0.5, 1e300});
        BRUM_FUZZ_CHECK(store.flush(NAME));
        // The writer puts the bytes on the device in the background; wait for it.
        BRUM_FUZZ_CHECK(store.drain(NAME));
        BRUM_FUZZ_CHECK(store.flushCount(NAME) == 1);
        written = record;
        // The file that was there before the write is the backup now.
        if (mainOk) BRUM_FUZZ_CHECK(ScratchFolder::read(backupFile) == mainBytes);
    }
    LocalStore again(dir);
    BRUM_FUZZ_CHECK(again.report(NAME).state == StoreState::Loaded);
    BRUM_FUZZ_CHECK(again.open(NAME) == written);
    BRUM_FUZZ_CHECK(readable(ScratchFolder::read(mainFile)));
}
