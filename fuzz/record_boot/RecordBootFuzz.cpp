// The boot of the player record from any stored files: the local store, the six section loaders and
// their repair. The bytes are the file "playerObject.json" up to the first zero byte and, when there
// is one, the selected Cromwell's store "Cromwell.json" after it. However damaged the files, the
// boot ends with a whole record on the device, and nothing stored is lost: every value of a file is
// still in place after the boot, or the file was kept aside or copied as it was. A second boot
// from what the first one wrote finds nothing to repair.
#include "fuzz/FuzzTarget.hpp"
#include "fuzz/ScratchBoot.hpp"
#include "fuzz/ScratchFolder.hpp"
#include "game/mvc/data/persistence/PersistenceManager.hpp"
#include "game/mvc/data/tanks/SelectedTankVO.hpp"
#include "game/mvc/services/OfflineStorage.hpp"
#include "game/mvc/services/StorageServiceProvider.hpp"
#include "platform/core/JsonDepth.hpp"
#include "platform/store/LocalStore.hpp"

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

namespace {

namespace fs = std::filesystem;
using platform::StoreValue;

// A stored file as the store reads it: discarded when it is no JSON or nests deeper than the limit.
StoreValue parsed(const std::string& bytes) {
    if (!platform::JsonDepth::within(bytes)) return StoreValue(StoreValue::value_t::discarded);
    return StoreValue::parse(bytes, nullptr, false);
}

// Whether every value stored in `before` is still in `after`. Nulls hold nothing; records may have
// gained keys; anything else must be equal. `where` names the first value that is not.
bool keeps(const StoreValue& before, const StoreValue& after, std::string& where) {
    if (before.is_null()) return true;
    if (!before.is_object()) return before == after;
    if (!after.is_object()) return false;
    for (auto it = before.begin(); it != before.end(); ++it) {
        auto found = after.find(it.key());
        if (found == after.end() ? !it.value().is_null() : !keeps(it.value(), *found, where)) {
            where = "." + it.key() + where;
            return false;
        }
    }
    return true;
}

// The copies kept of a store: "<store>.json.corrupt-<n>" and "<store>.json.kept-<n>".
std::map<fs::path, std::string> copiesOf(const std::string& store) {
    std::map<fs::path, std::string> copies;
    for (const auto& e : fs::directory_iterator(ScratchFolder::path())) {
        const std::string name = e.path().filename().string();
        if (name.rfind(store + ".json.corrupt-", 0) == 0 || name.rfind(store + ".json.kept-", 0) == 0)
            copies[e.path()] = ScratchFolder::read(e.path());
    }
    return copies;
}

// The stored file `bytes` of `store` survived the boot: the file untouched, its values in place, or
// a copy kept before the repair or of the file as it was.
bool survived(const std::string& store, const std::string& bytes) {
    const StoreValue before = parsed(bytes);
    bool found = false;
    const std::string file = ScratchFolder::read(ScratchFolder::path() / (store + ".json"), &found);
    std::string where;
    if (found && (file == bytes || (before.is_object() && keeps(before, parsed(file), where)))) return true;
    for (const auto& [path, copy] : copiesOf(store)) {
        std::string ignored;
        if (copy == bytes || (before.is_object() && keeps(before, parsed(copy), ignored))) return true;
    }
    std::fprintf(stderr, "record_boot: %s%s changed and no copy of the file was kept\n", store.c_str(), where.c_str());
    return false;
}

} // namespace

BRUM_FUZZ_TARGET("record_boot") {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::size_t zero = bytes.find('\0');
    const std::string record = bytes.substr(0, zero);
    const bool hasTank = zero != std::string::npos;
    const std::string tank = hasTank ? bytes.substr(zero + 1) : std::string();

    ScratchFolder::clear();
    const fs::path dir = ScratchFolder::path();
    ScratchFolder::write(dir / "playerObject.json", reinterpret_cast<const std::uint8_t*>(record.data()), record.size());
    if (hasTank) ScratchFolder::write(dir / "Cromwell.json", reinterpret_cast<const std::uint8_t*>(tank.data()), tank.size());

    bootScratchProfile();
    BRUM_FUZZ_CHECK(game::SelectedTankVO::getTank() != nullptr);
    const std::string first = ScratchFolder::read(dir / "playerObject.json");
    const StoreValue written = parsed(first);
    BRUM_FUZZ_CHECK(written.is_object() && written.contains("playerObject") && written["playerObject"].is_object());
    for (std::string_view section : game::OfflineStorage::SECTION_KEYS) {
        const auto it = written["playerObject"].find(std::string(section));
        const bool whole = it != written["playerObject"].end() && it->is_object();
        if (!whole) std::fprintf(stderr, "record_boot: section \"%s\" is not a record after the boot\n", section.data());
        BRUM_FUZZ_CHECK(whole);
    }
    BRUM_FUZZ_CHECK(survived("playerObject", record));
    if (hasTank) BRUM_FUZZ_CHECK(survived("Cromwell", tank));

    // What the game wrote, it reads back without a repair.
    const auto recordCopies = copiesOf("playerObject"), tankCopies = copiesOf("Cromwell");
    const std::string tankFile = ScratchFolder::read(dir / "Cromwell.json");
    bootScratchProfile();
    BRUM_FUZZ_CHECK(ScratchFolder::read(dir / "playerObject.json") == first);
    BRUM_FUZZ_CHECK(ScratchFolder::read(dir / "Cromwell.json") == tankFile);
    BRUM_FUZZ_CHECK(copiesOf("playerObject") == recordCopies);
    BRUM_FUZZ_CHECK(copiesOf("Cromwell") == tankCopies);
    game::PersistenceManager::reset();
}
