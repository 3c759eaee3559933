/*
 * Keeps the player record in one process-wide state that all OfflineStorage objects share: eight
 * sections, each possibly null, and the unknown keys of a loaded record. The constructor only sets
 * the store and the reset flag; init must follow to load or create the sections. Getters hand out
 * live sections, feeds swap one, and changes reach the store through write, which rebuilds the
 * whole record. The selected tank takes another path: its model name comes from the tanks section,
 * its data from a separate store for that model.
 */
#include "game/mvc/services/OfflineStorage.hpp"

#include "game/mvc/data/tanks/TankTypes.hpp"
#include "game/mvc/data/tanks/TankVO.hpp"
#include "platform/core/Log.hpp"

#include <algorithm>

namespace game {

using platform::Log;
using platform::StoreValue;

namespace {

// Each value indexes both the sections array and SECTION_KEYS, so the two orders must match: ACHI
// is 2, as "achi" is at position 2. SECTION_COUNT stays last and comes to 8.
enum Section { CONFIG, GAME_STATS, ACHI, PARTS, TANKS, LEVELS, COLLECTIONS, USER_DATA, SECTION_COUNT };

struct OfflineState {
    std::shared_ptr<platform::LocalStore> store;
    // When true, init passes over a stored record and writes a new one in its place.
    bool reset = false;
    std::array<RecordSection, SECTION_COUNT> sections;
    StoreValue extras = StoreValue::object();  // keys of a stored record that are no section: kept as they are
};

// Built on first use, so it is ready whatever order other static objects are created in.
OfflineState& state() {
    static OfflineState s;
    return s;
}

RecordSection& section(Section s) { return state().sections[s]; }

RecordSection newRecord(StoreValue value = StoreValue::object()) { return std::make_shared<StoreValue>(std::move(value)); }

StoreValue firstBulletFlags() {
    StoreValue flags = StoreValue::object();
    for (const char* name : {"piercing", "explosive", "nuke", "bouncer"}) flags[name] = false;
    return flags;
}

// The list under `key` of a section, made an empty list when it is missing or not a list.
StoreValue& listIn(StoreValue& sectionValue, const std::string& key) {
    // A missing key reads as null here and becomes a list without a warning; only a real value of
    // another kind is logged.
    StoreValue& list = sectionValue[key];
    if (!list.is_array()) {
        if (!list.is_null()) Log::warn("[OfflineStorage] \"" + key + "\" was not a list; it starts again empty");
        list = StoreValue::array();
    }
    return list;
}

bool listed(const StoreValue& list, const std::string& entry) {
    return std::find(list.begin(), list.end(), StoreValue(entry)) != list.end();
}

// Replaces a null or non-record section with an empty record in memory. Nothing is written until
// the caller does so.
RecordSection& ensureSection(Section s) {
    if (!section(s) || !section(s)->is_object()) section(s) = newRecord();
    return section(s);
}

// Call this before the damaged data is overwritten, or the copy would hold the new contents.
// Without a store it does nothing.
void keepCopyOf(const std::string& storeName, const std::string& why) {
    auto& store = state().store;
    if (!store) return;
    auto kept = store->keepCopy(storeName);
    if (!kept.empty()) Log::warn("[OfflineStorage] " + why + "; kept a copy of the stored file as " + kept.string());
}

} // namespace

// The store and flag replace those of earlier objects too, since the state is shared.
OfflineStorage::OfflineStorage(std::shared_ptr<platform::LocalStore> store, bool reset) {
    state().store = std::move(store);
    state().reset = reset;
}

std::shared_ptr<platform::LocalStore> OfflineStorage::localStore() { return state().store; }

// Drops the store as well as the sections, so a store must be set again before init can load from
// a device. Sections still held by callers live on but no longer belong to the record.
void OfflineStorage::reset() { state() = OfflineState{}; }

void OfflineStorage::init() {
    auto& s = state();
    s.sections = {};
    s.extras = StoreValue::object();
    bool loaded = false;
    if (!s.store) {
        Log::error("[OfflineStorage] no local store was given: the player record lives in memory only");
    } else {
        const auto& report = s.store->report(STORE_NAME);
        if (report.state == platform::StoreState::Corrupt) {
            Log::error("[OfflineStorage] the stored player record cannot be read (" + report.message +
                       "); a new record is made");
        } else if (report.state == platform::StoreState::RestoredFromBackup) {
            Log::warn("[OfflineStorage] the player record was restored from its backup (" + report.message + ")");
        }
        StoreValue& data = s.store->open(STORE_NAME);
        // The record sits one level down, under a key equal to the store's name, and write puts it
        // back in the same place.
        auto it = data.find(STORE_NAME);
        const bool present = it != data.end() && !it->is_null();
        // The copy is taken now because loaded stays false and the write at the end replaces this
        // value. An empty record, or the reset flag, leads to the same new record without a copy.
        if (present && !it->is_object()) {
            keepCopyOf(STORE_NAME, "the stored player record is not a record");
        } else if (present && !it->empty() && !s.reset) {
            bool damaged = false;
            for (auto field = it->begin(); field != it->end(); ++field) {
                auto pos = std::find(SECTION_KEYS.begin(), SECTION_KEYS.end(), field.key());
                if (pos == SECTION_KEYS.end()) {
                    // Keys unknown to this code are carried along, so the next write does not lose
                    // them.
                    s.extras[field.key()] = field.value();
                } else if (field.value().is_object()) {
                    // The position of the key is the section's index: "tanks" is at 4, which is
                    // TANKS. The section is a copy, so changes to it reach the store's data only
                    // through write.
                    s.sections[pos - SECTION_KEYS.begin()] = newRecord(field.value());
                } else if (!field.value().is_null()) {
                    Log::warn("[OfflineStorage] section \"" + field.key() + "\" of the player record holds " +
                              field.value().type_name() + ", not a record; it is rebuilt with defaults");
                    // The slot stays null, and one copy after the loop serves however many
                    // sections were damaged.
                    damaged = true;
                }
            }
            if (damaged) keepCopyOf(STORE_NAME, "the player record had damaged sections");
            loaded = true;
        }
    }
    // A loaded record is not written back here, even when sections were damaged.
    if (loaded) return;
    // A new record starts with three sections. The other five stay null until they are fed or an
    // unlock operation creates them.
    section(CONFIG) = newRecord();
    (*section(CONFIG))["first_bullet"] = firstBulletFlags();
    section(ACHI) = newRecord();
    (*section(ACHI))["zombies"] = StoreValue::array();
    section(USER_DATA) = newRecord();
    write();
}

// Builds a fresh copy: null sections are left out and the extras are added. The extras cannot
// overwrite a section, because init puts only keys outside SECTION_KEYS there.
StoreValue OfflineStorage::recordObject() {
    StoreValue record = StoreValue::object();
    for (size_t i = 0; i < SECTION_COUNT; ++i) {
        if (state().sections[i]) record[std::string(SECTION_KEYS[i])] = *state().sections[i];
    }
    for (auto it = state().extras.begin(); it != state().extras.end(); ++it) record[it.key()] = it.value();
    return record;
}

// Gives false without a store, otherwise the result of the flush. The feed and unlock operations
// do not pass this result on.
bool OfflineStorage::write() {
    auto& store = state().store;
    if (!store) return false;
    store->open(STORE_NAME)[STORE_NAME] = recordObject();
    return store->flush(STORE_NAME);
}

// Fills in missing fields in memory only; they are stored with the next write. The call that adds
// first_bullet returns at once, so play_video is added, as null, by a call that finds first_bullet
// present.
RecordSection OfflineStorage::getConfig() {
    RecordSection& config = ensureSection(CONFIG);
    if (!config->contains("first_bullet")) {
        (*config)["first_bullet"] = firstBulletFlags();
        return config;
    }
    if (!config->contains("play_video")) (*config)["play_video"] = nullptr;
    return config;
}

// These five return the slot as it is, so callers must be ready for null until the section has
// been loaded, fed or created.
RecordSection OfflineStorage::getGameStats() { return section(GAME_STATS); }
RecordSection OfflineStorage::getTankParts() { return section(PARTS); }
RecordSection OfflineStorage::getTanks() { return section(TANKS); }
RecordSection OfflineStorage::getLevels() { return section(LEVELS); }
RecordSection OfflineStorage::getCollections() { return section(COLLECTIONS); }

// A missing section is rebuilt with an empty zombies list, the same start as init gives a new
// record.
RecordSection OfflineStorage::getAchievements() {
    if (!section(ACHI) || !section(ACHI)->is_object()) {
        section(ACHI) = newRecord();
        (*section(ACHI))["zombies"] = StoreValue::array();
    }
    return section(ACHI);
}

RecordSection OfflineStorage::getUserData() { return ensureSection(USER_DATA); }

// A feed swaps the shared pointer, so a section fetched earlier is no longer part of the record
// and later changes to it are not saved. Feeding null leaves the section out of the written
// record.
void OfflineStorage::feedLevels(RecordSection r) { section(LEVELS) = std::move(r); write(); }
void OfflineStorage::feedParts(RecordSection r) { section(PARTS) = std::move(r); write(); }
void OfflineStorage::feedGameStats(RecordSection r) { section(GAME_STATS) = std::move(r); write(); }
void OfflineStorage::feedUserData(RecordSection r) { section(USER_DATA) = std::move(r); write(); }
void OfflineStorage::feedTanks(RecordSection r) { section(TANKS) = std::move(r); write(); }
void OfflineStorage::feedConfig(RecordSection r) { section(CONFIG) = std::move(r); write(); }
void OfflineStorage::feedCollections(RecordSection r) { section(COLLECTIONS) = std::move(r); write(); }
void OfflineStorage::feedAchievements(RecordSection r) { section(ACHI) = std::move(r); write(); }
void OfflineStorage::saveFile() { write(); }

// The slot is the key in the parts section and its list holds the set names. There is no search
// first, so repeating a set adds it again.
void OfflineStorage::unlockPart(const std::string& slot, const std::string& set) {
    listIn(*ensureSection(PARTS), slot).push_back(set);
    write();
}

void OfflineStorage::addHilightOnPartUnlock(const std::string& slot, const std::string& set) {
    StoreValue& list = listIn(*ensureSection(PARTS), "hilights");
    // Slot and set are joined into one entry: "a" and "b" give "a,b". An entry already present
    // ends the call without a write.
    const std::string entry = slot + "," + set;
    if (listed(list, entry)) return;
    list.push_back(entry);
    write();
}

void OfflineStorage::addQueuedAnimationOnPartUnlock(const std::string& slot, const std::string& set) {
    StoreValue& list = listIn(*ensureSection(PARTS), "queue");
    const std::string entry = slot + "," + set;
    if (listed(list, entry)) return;
    // A new entry replaces the whole queue instead of joining it: ["a,b"] becomes ["c,d"] when
    // "c,d" arrives.
    list = StoreValue::array({entry});
    write();
}

void OfflineStorage::addHilightOnTankUnlock(const std::string& modelId) {
    StoreValue& list = listIn(*ensureSection(TANKS), "hilights");
    // Unlike the part version, this writes even when the model was already listed.
    if (!listed(list, modelId)) list.push_back(modelId);
    write();
}

void OfflineStorage::addQueuedAnimationOnTankUnlock(const std::string& modelId) {
    StoreValue& list = listIn(*ensureSection(TANKS), "queue");
    // As with parts, a new model replaces the queue.
    if (!listed(list, modelId)) list = StoreValue::array({modelId});
    write();
}

std::optional<StoreValue> OfflineStorage::getSelectedTank() {
    // The store name comes only from the model table, never from stored text as it stands.
    std::string modelId = "Cromwell";
    if (auto& tanks = section(TANKS); tanks && tanks->is_object()) {
        auto sel = tanks->find("selectedTank");
        if (sel != tanks->end() && sel->is_object()) {
            auto name = sel->find("name");
            if (name != sel->end() && name->is_string()) {
                if (TankTypes::isModelId(name->get<std::string>())) {
                    modelId = name->get<std::string>();
                } else {
                    Log::warn("[OfflineStorage] the selected tank names no tank model: " + name->dump() +
                              "; the Cromwell is used");
                }
            }
        }
    }
    auto& store = state().store;
    // With no store there is nothing to read, so the model's default tank is built on each call.
    if (!store) return TankTypes::getTank(modelId)->toObject();
    StoreValue& data = store->open(modelId);
    auto stored = data.find("selectedTank");
    // The stored tank must carry the name of the model whose store it is in; otherwise a default
    // tank takes its place.
    const bool usable = stored != data.end() && stored->is_object() && stored->contains("name") &&
                        (*stored)["name"] == StoreValue(modelId);
    if (!usable) {
        // A copy is kept only if something was stored under the key; a first use of the model has
        // nothing to keep.
        if (stored != data.end()) keepCopyOf(modelId, "the stored selected " + modelId + " was not a " + modelId + " tank");
        data["selectedTank"] = TankTypes::getTank(modelId)->toObject();
        store->flush(modelId);
    }
    // Returned by value, unlike the live sections: changes to it are stored only through
    // saveSelectedTank.
    return data["selectedTank"];
}

void OfflineStorage::saveSelectedTank(const TankVO& tank) {
    // The name becomes the store's name below, so only known model ids may pass.
    if (!TankTypes::isModelId(tank.name)) {
        Log::error("[OfflineStorage] not storing a selected tank without a known model id: \"" + tank.name + "\"");
        return;
    }
    auto& store = state().store;
    if (!store) return;
    // This does not change which model is selected. getSelectedTank takes that from the tanks
    // section, which has to be updated separately.
    store->open(tank.name)["selectedTank"] = tank.toObject();
    store->flush(tank.name);
}

} // namespace game
