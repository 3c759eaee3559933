// Tank records from any stored text: a tuned tank record (an entry of the record's "tunedTanks"),
// the plain record of a selected-tank store, and both in a whole boot. The bytes up to the first
// zero byte are the tuned record, the rest the plain one. A record gives a tank only through texts
// in known fields, what a tank writes it reads back as the same tank, and a boot of a record holding
// the tuned tank and selecting it plays a tank the player has, keeps only set names in the stored
// tuned tanks and finds nothing to repair when it boots again.
#include "fuzz/FuzzTarget.hpp"
#include "fuzz/ScratchBoot.hpp"
#include "fuzz/ScratchFolder.hpp"
#include "game/mvc/data/persistence/PersistenceManager.hpp"
#include "game/mvc/data/persistence/PersistentTanks.hpp"
#include "game/mvc/data/tanks/SelectedTankVO.hpp"
#include "game/mvc/data/tanks/TankVO.hpp"
#include "game/mvc/services/OfflineStorage.hpp"
#include "game/mvc/services/StorageServiceProvider.hpp"
#include "platform/core/JsonDepth.hpp"
#include "platform/core/Log.hpp"
#include "platform/store/LocalStore.hpp"

#include <string>

namespace {

using game::PersistentTanks;
using game::TankVO;
using platform::StoreValue;

StoreValue parsed(const std::string& text) {
    if (!platform::JsonDepth::within(text)) return StoreValue(StoreValue::value_t::discarded);
    return StoreValue::parse(text, nullptr, false);
}

bool isSetName(const StoreValue& v) {
    if (!v.is_string()) return false;
    const auto& t = v.get_ref<const std::string&>();
    if (t.size() < 4 || t.size() > 8 || t.compare(0, 3, "set") != 0) return false;
    for (std::size_t i = 3; i < t.size(); ++i)
        if (t[i] < '0' || t[i] > '9') return false;
    return true;
}

void checkTuned(const StoreValue& record) {
    TankVO tank;
    PersistentTanks::copyRecordToTank(record, tank);
    // Every field the tank took is a non-empty text of the record under that name.
    for (std::string_view s : TankVO::SLOT_ORDER) {
        const auto& value = *tank.slot(s);
        if (!value) continue;
        BRUM_FUZZ_CHECK(record.is_object() && record.contains(std::string(s)));
        BRUM_FUZZ_CHECK(record[std::string(s)] == StoreValue(*value) && !value->empty());
    }
    if (!tank.name.empty()) BRUM_FUZZ_CHECK(record["name"] == StoreValue(tank.name));
    // What the tank writes, it reads back the same.
    const StoreValue written = PersistentTanks::tunedRecordOf(tank);
    TankVO again;
    PersistentTanks::copyRecordToTank(written, again);
    BRUM_FUZZ_CHECK(PersistentTanks::tunedRecordOf(again) == written);
}

void checkPlain(const StoreValue& record) {
    TankVO tank;
    tank.fromObject(record);
    const StoreValue first = tank.toObject();
    TankVO again;
    again.fromObject(first);
    BRUM_FUZZ_CHECK(again.toObject() == first);
    BRUM_FUZZ_CHECK(again.getName() == tank.getName());
}

} // namespace

BRUM_FUZZ_TARGET("tank_record") {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::size_t zero = bytes.find('\0');
    const StoreValue tuned = parsed(bytes.substr(0, zero));
    const StoreValue plain = zero == std::string::npos ? StoreValue() : parsed(bytes.substr(zero + 1));
    if (!tuned.is_discarded()) checkTuned(tuned);
    if (!plain.is_discarded()) checkPlain(plain);
    if (!tuned.is_object()) return;

    // The tuned record in a record that selects it; the plain one as the model's own store.
    ScratchFolder::clear();
    const auto dir = ScratchFolder::path();
    StoreValue selection = {{"name", tuned.value("name", StoreValue("Cromwell"))}, {"accessor", tuned.value("accessor", StoreValue("mod_1"))}};
    const StoreValue record = {{"playerObject", {{"tanks", {{"defaultTanks", {"Cromwell"}}, {"tunedTanks", {tuned}}, {"selectedTank", selection}}}}}};
    std::string text;
    try {
        text = record.dump();
    } catch (const StoreValue::exception&) {
        return;  // texts that are no UTF-8 cannot be stored as they are
    }
    ScratchFolder::write(dir / "playerObject.json", reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    if (!plain.is_discarded()) {
        try {
            const std::string model = StoreValue{{"selectedTank", plain}}.dump();
            ScratchFolder::write(dir / "Cromwell.json", reinterpret_cast<const std::uint8_t*>(model.data()), model.size());
        } catch (const StoreValue::exception&) {
        }
    }
    bootScratchProfile();
    auto selected = game::SelectedTankVO::getTank();
    BRUM_FUZZ_CHECK(selected != nullptr);
    BRUM_FUZZ_CHECK(selected->accessor == "mod_0" || !selected->temporal);
    const StoreValue stored = parsed(ScratchFolder::read(dir / "playerObject.json"));
    BRUM_FUZZ_CHECK(stored.is_object());
    for (const auto& entry : stored["playerObject"]["tanks"]["tunedTanks"]) {
        if (!entry.is_object()) continue;
        for (std::string_view s : TankVO::SLOT_ORDER)
            if (entry.contains(std::string(s))) BRUM_FUZZ_CHECK(isSetName(entry[std::string(s)]));
    }
    const std::string first = ScratchFolder::read(dir / "playerObject.json");
    platform::Log::Capture log;
    bootScratchProfile();
    BRUM_FUZZ_CHECK(ScratchFolder::read(dir / "playerObject.json") == first);
    BRUM_FUZZ_CHECK(!log.contains("[PersistentTanks] stored section repaired"));
    game::PersistenceManager::reset();
}
