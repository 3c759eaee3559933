/*
 * Owns the six persistent stores and brings them up at boot: all are initialised, then all load,
 * then the player's nickname and country are checked, and one save ends the run. The stores are
 * created together on first access through get(). reset() drops them together and also clears the
 * storage layer and the data providers that hold static state, so a following boot starts afresh.
 */
#include "game/mvc/data/persistence/PersistenceManager.hpp"
#include "game/mvc/data/persistence/ProfileValues.hpp"

#include "game/mvc/data/collections/CollectionsData.hpp"
#include "game/mvc/data/flags/FlagsHolder.hpp"
#include "game/mvc/data/levels/LevelsDataProvider.hpp"
#include "game/mvc/data/persistence/MuteSwitch.hpp"
#include "game/mvc/data/persistence/PersistentCollections.hpp"
#include "game/mvc/data/persistence/PersistentConfig.hpp"
#include "game/mvc/data/persistence/PersistentLevels.hpp"
#include "game/mvc/data/persistence/PersistentParts.hpp"
#include "game/mvc/data/persistence/PersistentStats.hpp"
#include "game/mvc/data/persistence/PersistentTanks.hpp"
#include "game/mvc/data/persistence/SectionRepair.hpp"
#include "game/mvc/data/tanks/EditedTankVO.hpp"
#include "game/mvc/data/tanks/SelectedTankVO.hpp"
#include "game/mvc/data/tanks/TankGroupsProvider.hpp"
#include "game/mvc/data/tanks/TankTypes.hpp"
#include "game/mvc/data/tanks/TanksProvider.hpp"
#include "game/mvc/data/tuning/PartsData.hpp"
#include "game/mvc/data/tuning/TuningAttachmentsPartsProvider.hpp"
#include "game/mvc/data/tuning/TuningTanksPartsProvider.hpp"
#include "game/mvc/services/OfflineStorage.hpp"
#include "game/mvc/services/StorageServiceProvider.hpp"
#include "platform/core/ResetRegistry.hpp"

namespace game {
namespace {

// The stores are shared, so one already handed out outlives reset(), though it is then no longer
// the one the accessors return.
struct Stores {
    std::shared_ptr<PersistentConfig> config = std::make_shared<PersistentConfig>();
    std::shared_ptr<PersistentLevels> levels = std::make_shared<PersistentLevels>();
    std::shared_ptr<PersistentTanks> tanks = std::make_shared<PersistentTanks>();
    std::shared_ptr<PersistentStats> stats = std::make_shared<PersistentStats>();
    std::shared_ptr<PersistentParts> parts = std::make_shared<PersistentParts>();
    std::shared_ptr<PersistentCollections> collections = std::make_shared<PersistentCollections>();
    MuteSaveSignal muteSignal;
    // Held weakly so that this class does not keep the hub alive; once the hub is gone,
    // muteSwitch() gives null.
    std::weak_ptr<MuteSwitch> hub;
};

std::unique_ptr<Stores>& stores() {
    static std::unique_ptr<Stores> s;
    return s;
}

// The pointer is set only after all stores are constructed. A store's constructor must therefore
// not call the accessors below, or it would start building a second set, and so on without end.
Stores& get() {
    if (!stores()) stores() = std::make_unique<Stores>();
    return *stores();
}

// A stored nickname as the profile dialog could have typed it: no control characters, no blanks
// around it, at most NICKNAME_MAX_CHARACTERS characters; the default when nothing is left.
std::string showableNickname(const std::string& stored) {
    std::string text;
    // Reading bytes as unsigned matters: as negative chars, the bytes of UTF-8 letters would fall
    // below 0x20 and be blanked. Control characters become blanks rather than vanish, so a line
    // break between two words still separates them.
    for (unsigned char c : stored) text += (c < 0x20 || c == 0x7F) ? ' ' : char(c);
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return ProfileValues::DEFAULT_NICKNAME;
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // UTF-8 continuation bytes (10xxxxxx) are not counted, so a two-byte letter counts as one
        // character. The cut falls on the first byte of the first character beyond the limit and
        // never splits a character.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
        if (characters++ == std::size_t(ProfileValues::NICKNAME_MAX_CHARACTERS)) {
            text.resize(i);
            break;
        }
    }
    // The cut can leave a blank at the end: with a limit of 5, "abcd efg" becomes "abcd " and is
    // trimmed to "abcd".
    const auto last = text.find_last_not_of(' ');
    return text.substr(0, last + 1);
}

// The player's name and place as the game can show them; a damaged value is repaired in the record
// and named in one warning line, and the record as it was is kept.
void checkUserData() {
    auto user = StorageServiceProvider::getUserData();
    if (!user || !user->is_object()) return;
    SectionRepair repair("userData");
    // A missing or null nickname is not treated as damage and stays as it is; the same holds for
    // the country below.
    if (auto it = user->find("nickname"); it != user->end() && !it->is_null()) {
        if (!it->is_string()) {
            repair.text(*user, "nickname", ProfileValues::DEFAULT_NICKNAME, "nickname");
        } else if (const std::string shown = showableNickname(it->get<std::string>()); shown != it->get<std::string>()) {
            // This refers to the string inside the record, so the note must be composed before the
            // new value is assigned. The replace handler lets dump() write invalid UTF-8 as a
            // replacement character where it would otherwise throw.
            const auto& was = it->get_ref<const std::string&>();
            repair.noteValue("nickname (was " + std::to_string(was.size()) + " bytes" +
                             (was.find_first_of("\r\n") != std::string::npos ? " with a line break" : "") +
                             "; now " + platform::StoreValue(shown).dump(-1, ' ', false, platform::StoreValue::error_handler_t::replace) + ")");
            *it = shown;
        }
    }
    if (auto it = user->find("country"); it != user->end() && !it->is_null()) {
        // The type test comes first because get<std::string>() throws on any other type. The
        // default is accepted separately, so a country repaired to it passes the next boot whether
        // or not the place list contains it.
        const bool known = it->is_string() && (it->get<std::string>() == ProfileValues::DEFAULT_COUNTRY ||
                                               FlagsHolder::isPlaceName(it->get<std::string>()));
        if (!it->is_string()) {
            repair.text(*user, "country", ProfileValues::DEFAULT_COUNTRY, "country");
        } else if (!known) {
            const std::string& was = it->get_ref<const std::string&>();
            // Cutting at 40 bytes can split a multi-byte character, which is another reason for
            // the replace handler here.
            repair.noteValue("country (no such place: " +
                             platform::StoreValue(was.size() > 40 ? was.substr(0, 40) + "..." : was)
                                 .dump(-1, ' ', false, platform::StoreValue::error_handler_t::replace) +
                             "; now " + ProfileValues::DEFAULT_COUNTRY + ")");
            *it = ProfileValues::DEFAULT_COUNTRY;
        }
    }
    repair.report();
}

} // namespace

std::shared_ptr<PersistentConfig> PersistenceManager::persistentConfig() { return get().config; }
std::shared_ptr<PersistentLevels> PersistenceManager::persistentLevels() { return get().levels; }
std::shared_ptr<PersistentTanks> PersistenceManager::persistentTanks() { return get().tanks; }
std::shared_ptr<PersistentStats> PersistenceManager::persistentStats() { return get().stats; }
std::shared_ptr<PersistentParts> PersistenceManager::persistentParts() { return get().parts; }
// A store set before boot() is the one that boot() initialises and loads; reset() discards it.
void PersistenceManager::setPersistentParts(std::shared_ptr<PersistentParts> parts) { get().parts = std::move(parts); }
std::shared_ptr<PersistentCollections> PersistenceManager::persistentCollections() { return get().collections; }
MuteSaveSignal& PersistenceManager::muteBtnSaveCfgSignal() { return get().muteSignal; }
void PersistenceManager::setMuteSwitch(std::weak_ptr<MuteSwitch> hub) { get().hub = std::move(hub); }
std::shared_ptr<MuteSwitch> PersistenceManager::muteSwitch() { return get().hub.lock(); }

// Two full passes: no store loads before every store has been initialised. Keep a new store's two
// calls in the matching passes.
void PersistenceManager::boot() {
    persistentConfig()->initialize();
    persistentTanks()->initialize();
    persistentLevels()->initialize();
    persistentStats()->initialize();
    persistentParts()->initialize();
    persistentCollections()->initialize();
    persistentConfig()->loadConfig();
    persistentTanks()->loadTanks();
    persistentLevels()->loadLevels();
    persistentStats()->loadStats();
    persistentParts()->loadParts();
    persistentCollections()->loadCollections();
    // The player's own data has no loader of its own: a record without it (or with one that was no
    // record, already reported and kept) gets the section back here, as the loaders above rebuild
    // theirs.
    checkUserData();
    // Saving comes last so that it includes what the loaders and checkUserData() changed; an
    // earlier save would miss the repaired nickname and country.
    StorageServiceProvider::saveFile();
}

// The mute signal, the hub and a parts store set from outside go with the stores and must be set
// up again. The flag table is not cleared here, as it has a registry entry of its own.
void PersistenceManager::reset() {
    stores().reset();
    StorageServiceProvider::reset();
    OfflineStorage::reset();
    SectionRepair::resetKeptCopy();
    TankTypes::reset();
    TanksProvider::reset();
    TankGroupsProvider::reset();
    SelectedTankVO::reset();
    EditedTankVO::reset();
    LevelsDataProvider::reset();
    CollectionsData::reset();
    PartsData::reset();
    TuningTanksPartsProvider::reset();
    TuningAttachmentsPartsProvider::reset();
}

namespace {
// Registers the reset during static initialisation, so the registry can run it without knowing
// this class.
const platform::ResetRegistry::Entry registered("PersistenceManager", platform::ResetRegistry::GAME, [] {
    PersistenceManager::reset();
});
} // namespace

} // namespace game
