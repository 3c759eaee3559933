/*
 * Carries the player's unlocked models, tuned variants and selection between the stored tanks
 * section and the tank objects in memory. After initialize() has created the tanks, loadTanks()
 * repairs the section, unlocks the listed models, applies the tuned tanks and resolves the
 * selection last, because ownership depends on the two steps before it. The save methods change
 * only the stored section: they take it from tanksSection(), alter their own part and feed it
 * back. Tuned records and tanks are converted both ways over one shared key list.
 */
#include "game/mvc/data/persistence/PersistentTanks.hpp"

#include "game/mvc/data/persistence/SectionRepair.hpp"
#include "game/mvc/data/tanks/SelectedTankVO.hpp"
#include "game/mvc/data/tanks/TankGroupsProvider.hpp"
#include "game/mvc/data/tanks/TankVO.hpp"
#include "game/mvc/data/tanks/TanksProvider.hpp"
#include "game/mvc/data/tuning/TankFactory.hpp"
#include "game/mvc/services/StorageServiceProvider.hpp"
#include "platform/core/Log.hpp"

#include <algorithm>

namespace game {

using platform::Log;
using platform::StoreValue;

namespace {

// The keys of the copy rule, in the order a tuned-tank record is written.
constexpr const char* COPY_KEYS[] = {"accessor", "bumper", "cannon", "displayedName", "exhaust", "head",
                                     "hood",     "hull",   "name",   "silencer",      "spoiler", "sticker",
                                     "tower",    "tracks", "unlockedAt", "wheels"};

// Finds the text member that a key names. Null means the key is not one of these three, and the
// callers then try it as a part slot. The pointer refers into the given tank, so writing through
// it changes that tank.
std::string* textField(TankVO& tank, std::string_view k) {
    if (k == "accessor") return &tank.accessor;
    if (k == "displayedName") return &tank.displayedName;
    if (k == "name") return &tank.name;
    return nullptr;
}

// Ensures the section is an object but does not check the nodes inside it, which is why the save
// methods test their own node before using it. Defaults made here are stored only when the caller
// feeds them.
RecordSection tanksSection() {
    auto tanks = StorageServiceProvider::getTanks();
    if (!tanks || !tanks->is_object()) {
        tanks = std::make_shared<StoreValue>(StoreValue::object());
        PersistentTanks::makeDefaultTanks(*tanks);
    }
    return tanks;
}

// loadTanks() uses the same pair as its fallback texts. Keep the two equal, so that a new record
// and a repaired one select the same tank.
StoreValue defaultSelection() {
    StoreValue selection = StoreValue::object();
    selection["name"] = "Cromwell";
    selection["accessor"] = "mod_0";
    return selection;
}

// Accepts "set" followed by one to five digits: "set3" and "set12345" pass, while "set", "set3a"
// and "set123456" do not.
bool isSetName(const StoreValue& value) {
    if (!value.is_string()) return false;
    const auto& text = value.get_ref<const std::string&>();
    return text.size() > 3 && text.size() <= 8 && text.compare(0, 3, "set") == 0 &&
           std::all_of(text.begin() + 3, text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Whether the player has the tank: its model is unlocked and, for a custom slot, a tuned tank
// fills it.
bool isOwned(const TankVO& tank) {
    // A tank without a live link to its group is looked up by name instead. If that finds no group
    // either, the tank counts as not owned.
    auto group = tank.group.lock();
    if (!group) group = TankGroupsProvider::groupOf(tank.name);
    if (!group || group->locked()) return false;
    return tank.accessor == "mod_0" || !tank.temporal;
}

} // namespace

void PersistentTanks::copyRecordToTank(const StoreValue& record, TankVO& tank) {
    if (!record.is_object()) return;
    for (const char* k : COPY_KEYS) {
        auto it = record.find(k);
        if (it == record.end()) continue;
        // This is the one number among the keys, so it is handled before the text check below,
        // which would pass over it.
        if (std::string_view(k) == "unlockedAt") {
            if (it->is_number_integer() && it->get<long long>() != 0) tank.unlockedAt = it->get<int>();
            continue;
        }
        if (!it->is_string() || it->get_ref<const std::string&>().empty()) continue;
        if (std::string* field = textField(tank, k)) {
            *field = it->get<std::string>();
        } else if (auto* slot = tank.slot(k)) {
            *slot = it->get<std::string>();
        }
    }
}

StoreValue PersistentTanks::tunedRecordOf(const TankVO& tank) {
    StoreValue record = StoreValue::object();
    // The cast is needed because textField() takes a tank that can be changed; this function only
    // reads through the pointers it gets.
    TankVO& t = const_cast<TankVO&>(tank);
    // An unset slot, an empty text or a zero unlockedAt leaves no key in the record, so the record
    // lists just what the tank really has.
    for (const char* k : COPY_KEYS) {
        if (std::string_view(k) == "unlockedAt") {
            if (tank.unlockedAt != 0) record[k] = tank.unlockedAt;
        } else if (std::string* field = textField(t, k)) {
            if (!field->empty()) record[k] = *field;
        } else if (auto* slot = t.slot(k); slot && *slot && !(*slot)->empty()) {
            record[k] = **slot;
        }
    }
    return record;
}

void PersistentTanks::initialize() {
    platform::Log::info("PersistentTanks initialize");
    TankFactory::initialize();
    TanksProvider::createTanks();
}

void PersistentTanks::makeDefaultTanks(StoreValue& record) {
    record["defaultTanks"] = StoreValue::array({"Cromwell"});
    record["tunedTanks"] = StoreValue::array();
    record["selectedTank"] = defaultSelection();
}

void PersistentTanks::loadTanks() {
    auto tanks = StorageServiceProvider::getTanks();
    // A new section continues through the same steps as a stored one, so its Cromwell is unlocked
    // and selected below.
    if (!tanks) {
        tanks = std::make_shared<StoreValue>(StoreValue::object());
        makeDefaultTanks(*tanks);
        StorageServiceProvider::feedTanks(tanks);
    }
    SectionRepair repair("PersistentTanks");
    StoreValue& listed = repair.textList(*tanks, "defaultTanks", StoreValue::array({"Cromwell"}), "defaultTanks");
    // The models must be unlocked before the selection is checked, since isOwned() refuses a tank
    // whose group is still locked.
    TankGroupsProvider::unlockTanks(listed.get<std::vector<std::string>>());

    auto tunedIt = tanks->find("tunedTanks");
    if (tunedIt == tanks->end() || !tunedIt->is_array()) {
        repair.record(*tanks, "tunedTanks", "tunedTanks");  // notes the repair
        (*tanks)["tunedTanks"] = StoreValue::array();
    }
    for (auto& record : (*tanks)["tunedTanks"]) {
        if (!record.is_object()) {
            platform::Log::warn("[PersistentTanks] a tuned tank entry is not a record; it is skipped");
            // The entry stays in the stored list; it is just not turned into a tank.
            continue;
        }
        // A part is the name of a set ("set3"); anything else in a slot is dropped, and the tank
        // shows the model's own part there.
        for (std::string_view slot : TankVO::SLOT_ORDER) {
            auto it = record.find(std::string(slot));
            if (it == record.end() || isSetName(*it)) continue;
            // Dumping the value lets a name that is not a text be shown too, and a record without
            // a name is listed with "?".
            repair.noteValue("tunedTanks " + Log::escape(record.value("name", StoreValue("?")).dump()) + " " +
                             std::string(slot) + " (was " + (it->is_string() ? "a text that names no set" : it->type_name()) + ")");
            // The loop runs over the slot names and looks each one up afresh, so erasing an entry
            // does not disturb it.
            record.erase(it);
        }
        // A fresh tank for each record keeps parts of the previous one from carrying over, since
        // the copy leaves absent fields alone.
        TankVO tank;
        copyRecordToTank(record, tank);
        TankGroupsProvider::setUnlockedCustomizedTank(tank);
    }

    StoreValue& selection = repair.record(*tanks, "selectedTank", "selectedTank");
    const std::string name = repair.text(selection, "name", "Cromwell", "selectedTank.name");
    const std::string accessor = repair.text(selection, "accessor", "mod_0", "selectedTank.accessor");
    SelectedTankVO::setSelectedTankByData(name, accessor);
    // The choice has to be resolved to a tank before ownership can be asked. If a stored
    // Cromwell/mod_2 resolves to a tank still marked temporal, isOwned() is false and
    // Cromwell/mod_0 is selected in memory, while the record keeps mod_2.
    if (SelectedTankVO::getTank() && !isOwned(*SelectedTankVO::getTank())) {
        // A locked model, or a custom slot no tuned tank fills: the game plays the stock Cromwell
        // and the stored choice stays as it is until the player chooses again.
        platform::Log::warn("[PersistentTanks] the stored selection " + Log::escape(name) + "/" + Log::escape(accessor) +
                            " is not a tank the player has; the stock Cromwell is selected");
        SelectedTankVO::setSelectedTankByData("Cromwell", "mod_0");
    } else if (!SelectedTankVO::getTank()) {
        // A model or variant that no group has: the game plays the stock Cromwell, and the stored
        // choice stays as it is until the player chooses again.
        platform::Log::warn("[PersistentTanks] the stored selection " + name + "/" + accessor +
                            " names no tank; the stock Cromwell is selected");
        SelectedTankVO::setSelectedTankByData("Cromwell", "mod_0");
    }
    repair.report();
    // Hands on the repairs and the dropped parts. It comes after report(), which may first keep a
    // copy of the file as it was stored.
    StorageServiceProvider::feedTanks(tanks);
}

// Changes the stored choice only; the selection held by SelectedTankVO is not touched here.
void PersistentTanks::saveSelectedTankChoice(const std::string& modelId, const std::string& accessor) {
    auto tanks = tanksSection();
    StoreValue& selection = (*tanks)["selectedTank"];
    if (!selection.is_object()) selection = StoreValue::object();
    selection["name"] = modelId;
    selection["accessor"] = accessor;
    StorageServiceProvider::feedTanks(tanks);
}

void PersistentTanks::unlockDefaultTanks(const std::vector<std::string>& names) {
    auto tanks = tanksSection();
    StoreValue& listed = (*tanks)["defaultTanks"];
    if (!listed.is_array()) listed = StoreValue::array();
    bool added = false;
    for (const auto& name : names) {
        // Names added earlier in this call are found too, so a name given twice is listed once.
        if (std::find(listed.begin(), listed.end(), StoreValue(name)) != listed.end()) continue;
        listed.push_back(name);
        added = true;
    }
    if (added) StorageServiceProvider::feedTanks(tanks);
}

void PersistentTanks::saveTunedTank(const TankVO& tank) {
    auto tanks = tanksSection();
    StoreValue& tuned = (*tanks)["tunedTanks"];
    if (!tuned.is_array()) tuned = StoreValue::array();
    std::optional<size_t> found;
    // Name and accessor together identify a tuned tank: saving Cromwell/mod_1 again replaces its
    // record and leaves Cromwell/mod_2 alone. A record lacking either field yields null, which
    // equals no text, so it is passed over. The new record goes to the end of the list.
    for (size_t i = 0; i < tuned.size(); ++i) {
        const StoreValue& r = tuned[i];
        if (r.is_object() && r.value("name", StoreValue()) == StoreValue(tank.name) &&
            r.value("accessor", StoreValue()) == StoreValue(tank.accessor)) {
            found = i;
        }
    }
    if (found) tuned.erase(*found);
    tuned.push_back(tunedRecordOf(tank));
    StorageServiceProvider::feedTanks(tanks);
}

} // namespace game
