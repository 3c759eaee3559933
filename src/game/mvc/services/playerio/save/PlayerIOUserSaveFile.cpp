/*
 * Keeps the player's progress as separate sections in memory and writes them to the back end as
 * one player object. Getters, feeds and unlock methods work on copies of the sections, which
 * attach() takes from the current player object; only startSave() copies them back. One save runs
 * at a time: requests made meanwhile are folded into a later one, and a failure schedules a retry
 * with a growing pause. Each successful save is followed by an update of a separate public tank
 * record. The selected tank itself is kept in the device's store.
 */
#include "game/mvc/services/playerio/save/PlayerIOUserSaveFile.hpp"

#include "game/Game.hpp"
#include "game/mvc/data/persistence/PersistenceManager.hpp"
#include "game/mvc/data/persistence/PersistentLevels.hpp"
#include "game/mvc/data/stats/StatsProvider.hpp"
#include "game/mvc/data/tanks/TankTypes.hpp"
#include "game/mvc/data/tanks/TankVO.hpp"
#include "game/mvc/services/OfflineStorage.hpp"
#include "game/mvc/services/playerio/login/PlayerIOLoginService.hpp"
#include "game/mvc/services/playerio/save/NotAvailableWarning.hpp"
#include "platform/clips/ClipLibrary.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/RuntimeClock.hpp"

#include <algorithm>

namespace game {

using platform::Log;
using platform::StoreValue;

const std::vector<std::string> PlayerIOUserSaveFile::bullets = {"piercing", "explosive", "nuke", "bouncer"};

namespace {

// The list under `key` of a section, made an empty list when it is missing or not a list.
StoreValue& listIn(StoreValue& sectionValue, const std::string& key) {
    // Indexing adds the key when it is missing, so the section must already be a record; callers
    // pass it through recordOf first.
    StoreValue& list = sectionValue[key];
    if (!list.is_array()) list = StoreValue::array();
    return list;
}

bool listed(const StoreValue& list, const std::string& entry) {
    return std::find(list.begin(), list.end(), StoreValue(entry)) != list.end();
}

// The section as a record, made an empty one when it is none or not a record.
StoreValue& recordOf(RecordSection& section) {
    // A replaced section gets a new pointer, so anyone still holding the old one no longer sees
    // later changes.
    if (!section || !section->is_object()) section = std::make_shared<StoreValue>(StoreValue::object());
    return *section;
}

// The member order an existing public tank record is overwritten in.
constexpr std::array<const char*, 12> OVERWRITE_SLOTS = {"bumper", "cannon", "exhaust", "head",   "hood",   "hull",
                                                         "silencer", "spoiler", "sticker", "tower", "tracks", "wheels"};

} // namespace

PlayerIOUserSaveFile::PlayerIOUserSaveFile() {
    // The stage and the clip library are looked up when the warning is due, not at construction,
    // when they may not exist yet.
    _warningPresenter = [this] {
        auto game = Game::shared();
        const auto& library = platform::ClipLibrary::shared();
        if (!game || !game->stage || !library) {
            Log::warn("[PlayerIOUserSaveFile] no stage: the warning is not shown");
            return;
        }
        _shade = showNotAvailableWarning(*game->stage, *library, openProductWebSite);
    };
}

PlayerIOUserSaveFile::~PlayerIOUserSaveFile() = default;

// Resetting _shade alone would only drop this object's hold; the shade has to leave its parent to
// disappear from the screen.
void PlayerIOUserSaveFile::dispose() {
    if (_shade) _shade->removeFromParent();
    _shade.reset();
}

// Loads the sections again only when the login service holds a different player object. Changes
// not yet saved to the former object are dropped at that moment. With no object the sections are
// all empty.
void PlayerIOUserSaveFile::attach() {
    BackendObject* object = PlayerIOLoginService::instance().playerObject.get();
    if (object == _attached) return;
    _attached = object;
    _sections = {};
    if (!object || !object->data().is_object()) return;
    for (std::size_t i = 0; i < SECTION_COUNT; ++i) {
        auto it = object->data().find(std::string(KEYS[i]));
        // Each section is a deep copy, so edits do not touch the player object before a save. A
        // null member counts as no section, which matches how startSave() writes an absent one.
        if (it != object->data().end() && !it->is_null()) _sections[i] = std::make_shared<StoreValue>(*it);
    }
}

// Every access comes through here, so a new login is noticed before a section is read or changed.
RecordSection& PlayerIOUserSaveFile::section(Section s) {
    attach();
    return _sections[s];
}

StoreValue& PlayerIOUserSaveFile::createConfigFirstBullet(StoreValue& config) {
    StoreValue flags = StoreValue::object();
    for (const auto& name : bullets) flags[name] = false;
    config["first_bullet"] = std::move(flags);
    return config;
}

// A missing section becomes a record with first_bullet holding false for each of the four bullet
// names. An existing first_bullet is left as it is.
RecordSection PlayerIOUserSaveFile::getConfig() {
    StoreValue& config = recordOf(section(CONFIG));
    if (!config.contains("first_bullet")) createConfigFirstBullet(config);
    return section(CONFIG);
}
RecordSection PlayerIOUserSaveFile::getGameStats() { return section(GAME_STATS); }
RecordSection PlayerIOUserSaveFile::getAchievements() {
    // The record made here is stored as the section, so the next save writes it even if no zombie
    // was added.
    if (!section(ACHI)) section(ACHI) = std::make_shared<StoreValue>(StoreValue{{"zombies", StoreValue::array()}});
    return section(ACHI);
}
RecordSection PlayerIOUserSaveFile::getTankParts() { return section(PARTS); }
RecordSection PlayerIOUserSaveFile::getTanks() { return section(TANKS); }
RecordSection PlayerIOUserSaveFile::getLevels() { return section(LEVELS); }
RecordSection PlayerIOUserSaveFile::getCollections() { return section(COLLECTIONS); }
RecordSection PlayerIOUserSaveFile::getUserData() {
    if (!section(USER_DATA)) section(USER_DATA) = std::make_shared<StoreValue>(StoreValue::object());
    return section(USER_DATA);
}

// The feeds replace a whole section and do not save; saveFile() has to follow. Feeding none makes
// the next save write null over a member the object already has.
void PlayerIOUserSaveFile::feedLevels(RecordSection r) { section(LEVELS) = std::move(r); }
void PlayerIOUserSaveFile::feedParts(RecordSection r) { section(PARTS) = std::move(r); }
void PlayerIOUserSaveFile::feedGameStats(RecordSection r) { section(GAME_STATS) = std::move(r); }
void PlayerIOUserSaveFile::feedUserData(RecordSection r) { section(USER_DATA) = std::move(r); }
void PlayerIOUserSaveFile::feedTanks(RecordSection r) { section(TANKS) = std::move(r); }
void PlayerIOUserSaveFile::feedConfig(RecordSection r) { section(CONFIG) = std::move(r); }
void PlayerIOUserSaveFile::feedCollections(RecordSection r) { section(COLLECTIONS) = std::move(r); }
void PlayerIOUserSaveFile::feedAchievements(RecordSection r) { section(ACHI) = std::move(r); }

void PlayerIOUserSaveFile::saveMyEmailIntoPlayerIO() {
    StoreValue& userData = recordOf(section(USER_DATA));
    const std::string email = _emailSource ? _emailSource() : std::string();
    // An empty address leaves the stored one in place instead of wiping it.
    if (!email.empty()) userData["email"] = email;
}

void PlayerIOUserSaveFile::saveFile() {
    // While a retry waits, no flag is needed: startSave() reads the sections when the timer fires,
    // so changes made during the pause go along. A running save has already copied them, so it
    // needs another one after it.
    if (_isSaving || _retryDue) {
        // One save under way, or a retry waiting: this request folds into the next save.
        if (_isSaving) _queuedSave = true;
        return;
    }
    startSave();
}

void PlayerIOUserSaveFile::startSave() {
    // Must come before the copying below, or sections of an earlier player object could be written
    // into the new one.
    attach();
    auto object = PlayerIOLoginService::instance().playerObject;
    if (!object) {
        Log::error("[PlayerIOUserSaveFile] no player object is loaded: nothing is saved");
        return;
    }
    _isSaving = true;
    // Done before the loop so that the address travels in this save with the rest of the user
    // data.
    saveMyEmailIntoPlayerIO();
    BackendData& data = object->data();
    if (!data.is_object()) data = BackendData::object();
    for (std::size_t i = 0; i < SECTION_COUNT; ++i) {
        const std::string key(KEYS[i]);
        // An absent section is written as null only where the object already has that member;
        // otherwise no member is added.
        if (_sections[i]) {
            data[key] = *_sections[i];
        } else if (data.contains(key)) {
            data[key] = nullptr;
        }
    }
    std::weak_ptr<PlayerIOUserSaveFile> weak = weak_from_this();
    object->save(
        [weak] {
            if (auto self = weak.lock()) self->onSaved();
        },
        [weak](const BackendError& error) {
            if (auto self = weak.lock()) self->onSaveFailed(error);
        });
}

void PlayerIOUserSaveFile::onSaved() {
    // Cleared before the queued request is handled, since saveFile() would otherwise only queue it
    // again.
    _isSaving = false;
    _retryDue = false;
    _retryMs = FIRST_RETRY_MS;
    saveMyFileIntoSharedDB();
    if (_queuedSave) {
        // Any number of requests made during the save end in this single extra one.
        _queuedSave = false;
        saveFile();
    }
}

void PlayerIOUserSaveFile::onSaveFailed(const BackendError& error) {
    (void)error;
    Log::info("COULDNT SAVE FILE!!!");
    _isSaving = false;
    // The warning is presented for the first failure only; later ones just retry.
    if (!_warningShown) {
        _warningShown = true;
        if (_warningPresenter) _warningPresenter();
    }
    // The record stays due: it is saved again after a growing pause.
    _retryDue = true;
    // The current pause is taken before doubling, so the waits run FIRST_RETRY_MS, twice that,
    // four times that, and so on up to LONGEST_RETRY_MS. A successful save sets the pause back to
    // the start.
    const double wait = _retryMs;
    _retryMs = std::min(_retryMs * 2, LONGEST_RETRY_MS);
    std::weak_ptr<PlayerIOUserSaveFile> weak = weak_from_this();
    platform::RuntimeClock::instance().setTimeout(
        [weak] {
            auto self = weak.lock();
            // A retry that is no longer due does nothing.
            if (!self || !self->_retryDue) return;
            self->_retryDue = false;
            self->startSave();
        },
        wait);
}

// Copies just these two members, because the section also holds the email, which must not reach
// the public record.
StoreValue PlayerIOUserSaveFile::publicUserData() {
    StoreValue out = StoreValue::object();
    const StoreValue& userData = recordOf(section(USER_DATA));
    for (const char* key : {"nickname", "country"}) {
        auto it = userData.find(key);
        if (it != userData.end()) out[key] = *it;
    }
    return out;
}

void PlayerIOUserSaveFile::saveMyFileIntoSharedDB() {
    auto& login = PlayerIOLoginService::instance();
    auto client = login.currentClient();
    auto database = client ? client->database() : nullptr;
    if (!database) {
        Log::error("[PlayerIOUserSaveFile] no back end client: the public tank record is not written");
        return;
    }
    std::weak_ptr<PlayerIOUserSaveFile> weak = weak_from_this();
    // The database is held weakly, so a pending answer does not keep it alive; if it is gone by
    // then, nothing is written.
    std::weak_ptr<BackendDatabase> weakDb = database;
    database->loadKeys(
        USER_TANKS, {login.playerKey()},
        [weak, weakDb](std::vector<BackendObjectPtr> objects) {
            auto self = weak.lock();
            auto db = weakDb.lock();
            if (!self || !db) return;
            // Both an empty answer and an empty first entry mean there is no public record yet,
            // and lead to creating one.
            self->writeUserTanks(objects.empty() ? nullptr : objects.front(), db);
        },
        [](const BackendError& error) {
            Log::info("PlayerIOUserSaveFile onFailureForTankToOverwrite " + error.message);
        });
}

void PlayerIOUserSaveFile::writeUserTanks(const BackendObjectPtr& existing, std::shared_ptr<BackendDatabase> database) {
    StoreValue tank = getSelectedTank().value_or(StoreValue::object());
    // value() works only on a record, so anything else becomes an empty one and its members read
    // as null.
    if (!tank.is_object()) tank = StoreValue::object();
    const StoreValue gameStats = section(GAME_STATS) ? *section(GAME_STATS) : StoreValue();
    if (!existing) {
        // A new record starts as a copy of the whole tank, with the statistics added on top.
        StoreValue record = tank;
        record["level"] = StatsProvider::getPlayerLevel();
        record["kills"] = StatsProvider::getTotalKilledZombies();
        record["exp"] = StatsProvider::getPlayerXP();
        record["name"] = tank.value("name", StoreValue());
        record["displayedName"] = tank.value("displayedName", StoreValue());
        record["userData"] = publicUserData();
        record["gameStats"] = gameStats;
        database->createObject(
            USER_TANKS, PlayerIOLoginService::instance().playerKey(), std::move(record), [](BackendObjectPtr) {},
            [](const BackendError& error) {
                Log::error("[PlayerIOUserSaveFile] the public tank record was not created: " + error.message);
            });
        return;
    }
    BackendData& record = existing->data();
    if (!record.is_object()) record = BackendData::object();
    // A slot the tank lacks is set to null, so a part from the previously written tank does not
    // linger. Members not named here keep their old values.
    for (const char* slot : OVERWRITE_SLOTS) record[slot] = tank.value(slot, StoreValue());
    record["exp"] = StatsProvider::getPlayerXP();
    record["kills"] = StatsProvider::getTotalKilledZombies();
    record["level"] = StatsProvider::getPlayerLevel();
    record["name"] = tank.value("name", StoreValue());
    record["displayedName"] = tank.value("displayedName", StoreValue());
    record["userData"] = publicUserData();
    record["gameStats"] = gameStats;
    existing->save();
    // Reached only when a public record already existed, since the creating branch returns
    // earlier.
    PersistenceManager::persistentLevels()->new_user = false;
}

std::optional<StoreValue> PlayerIOUserSaveFile::getSelectedTank() {
    // The model comes only from the model table; its last tank is in the device's store of it.
    std::string modelId = "Cromwell";
    // The saved name is used only if the model table knows it, because it also picks the store to
    // open. With anything else the default model stays.
    if (auto& tanks = section(TANKS); tanks && tanks->is_object()) {
        auto sel = tanks->find("selectedTank");
        if (sel != tanks->end() && sel->is_object()) {
            auto name = sel->find("name");
            if (name != sel->end() && name->is_string() && TankTypes::isModelId(name->get<std::string>()))
                modelId = name->get<std::string>();
        }
    }
    auto store = OfflineStorage::localStore();
    auto fallback = TankTypes::getTank(modelId);
    if (!store) return fallback ? std::optional<StoreValue>(fallback->toObject()) : std::nullopt;
    StoreValue& data = store->open(modelId);
    auto stored = data.find("selectedTank");
    // The stored tank counts only when its name matches the model; otherwise the table's own tank
    // is used.
    if (stored != data.end() && stored->is_object() && stored->value("name", StoreValue()) == StoreValue(modelId))
        return *stored;
    return fallback ? std::optional<StoreValue>(fallback->toObject()) : std::nullopt;
}

void PlayerIOUserSaveFile::saveSelectedTank(const TankVO& tank) {
    // The name becomes the name of a store, so an unknown one must not get that far.
    if (!TankTypes::isModelId(tank.name)) {
        Log::error("[PlayerIOUserSaveFile] not storing a selected tank without a known model id: \"" + tank.name + "\"");
        return;
    }
    auto store = OfflineStorage::localStore();
    if (!store) return;
    store->open(tank.name)["selectedTank"] = tank.toObject();
    // Writes to the device only; the tanks section and the back end are not touched.
    store->flush(tank.name);
}

void PlayerIOUserSaveFile::unlockPart(const std::string& slot, const std::string& set) {
    // A missing section or slot list is created on the way, so the first unlock needs no
    // preparation.
    listIn(recordOf(section(PARTS)), slot).push_back(set);
    saveFile();
}

void PlayerIOUserSaveFile::addHilightOnPartUnlock(const std::string& slot, const std::string& set) {
    StoreValue& list = listIn(recordOf(section(PARTS)), "hilights");
    const std::string entry = slot + "," + set;
    // An entry already listed changes nothing, so no save is started either.
    if (listed(list, entry)) return;
    list.push_back(entry);
    saveFile();
}

void PlayerIOUserSaveFile::addQueuedAnimationOnPartUnlock(const std::string& slot, const std::string& set) {
    StoreValue& list = listIn(recordOf(section(PARTS)), "queue");
    const std::string entry = slot + "," + set;
    if (listed(list, entry)) return;
    // The queue is replaced, not extended, so it holds one entry: "hull,B" after "tower,A" leaves
    // just "hull,B".
    list = StoreValue::array({entry});
    saveFile();
}

// Works as for parts, on the tanks section and with the bare model id as entry: a new model
// displaces the one waiting.
void PlayerIOUserSaveFile::addQueuedAnimationOnTankUnlock(const std::string& modelId) {
    StoreValue& list = listIn(recordOf(section(TANKS)), "queue");
    if (listed(list, modelId)) return;
    list = StoreValue::array({modelId});
    saveFile();
}

// Unlike the queue, highlights add up: each new model id joins the earlier ones.
void PlayerIOUserSaveFile::addHilightOnTankUnlock(const std::string& modelId) {
    StoreValue& list = listIn(recordOf(section(TANKS)), "hilights");
    if (listed(list, modelId)) return;
    list.push_back(modelId);
    saveFile();
}

} // namespace game
