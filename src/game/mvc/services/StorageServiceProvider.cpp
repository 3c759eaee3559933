/*
 * Routes each storage operation to the one backend held in a static state, or to the stub in
 * StorageServiceBase while none is set. init has to run first: it chooses the backend and loads
 * the local record. Most operations are a single use of the forwarding macro; saveFile is written
 * out because it also tracks the playerLoaded flag. ActionSave works beside this path, holding
 * back the flushes of the local store itself.
 */
#include "game/mvc/services/StorageServiceProvider.hpp"

#include "game/mvc/services/OfflineStorage.hpp"
#include "game/mvc/services/playerio/save/PlayerIOUserSaveFile.hpp"
#include "platform/core/Log.hpp"

namespace game {
namespace {

struct ProviderState {
    std::shared_ptr<StorageServiceInterface> backend;
    // Set only by saveFile; init leaves it false.
    bool playerLoaded = false;
    bool warnedUnset = false;
};

ProviderState& state() {
    static ProviderState s;
    return s;
}

// Returns null before init and logs that once, not on each call, until reset clears the flag.
StorageServiceInterface* backendOrWarn() {
    auto& s = state();
    if (!s.backend && !s.warnedUnset) {
        s.warnedUnset = true;
        platform::Log::warn("[StorageServiceProvider] used before init: nothing is read or stored");
    }
    return s.backend.get();
}

} // namespace

// Forms a whole function body that returns on both paths; in void functions it returns a void
// expression, which C++ allows. The fallback is qualified with the base class because the plain
// name would call the provider's own function again, without end.
#define BRUM_FORWARD(call, fallback)                     \
    if (StorageServiceInterface* b = backendOrWarn()) { \
        return b->call;                                 \
    }                                                   \
    return StorageServiceBase::fallback;

// Takes the store set at this moment, whichever backend is in use, so the store must be in place
// before the action starts.
ActionSave::ActionSave() : _hold(OfflineStorage::localStore()) {}

void StorageServiceProvider::init(std::shared_ptr<StorageServiceInterface> backend) {
    // The default backend sets no store of its own and works with the one an earlier
    // OfflineStorage constructor left. If there was none, the record lives in memory only.
    if (!backend) backend = std::make_shared<PlayerIOUserSaveFile>();
    state().backend = std::move(backend);
    // Runs for a backend of any kind. A second init replaces the sections, so those fetched before
    // it are out of date.
    OfflineStorage::init();
}

const std::vector<std::string>& StorageServiceProvider::bullets() {
    // The same four names are the keys of first_bullet in OfflineStorage.cpp; change both
    // together.
    static const std::vector<std::string> names = {"piercing", "explosive", "nuke", "bouncer"};
    return names;
}

bool StorageServiceProvider::playerLoaded() { return state().playerLoaded; }
std::shared_ptr<StorageServiceInterface> StorageServiceProvider::backend() { return state().backend; }

// With the local backend the section getters hand on the live shared record, not a copy, so a
// change made by one caller is seen by the others.
RecordSection StorageServiceProvider::getConfig() { BRUM_FORWARD(getConfig(), getConfig()) }
RecordSection StorageServiceProvider::getGameStats() { BRUM_FORWARD(getGameStats(), getGameStats()) }
RecordSection StorageServiceProvider::getAchievements() { BRUM_FORWARD(getAchievements(), getAchievements()) }
RecordSection StorageServiceProvider::getTankParts() { BRUM_FORWARD(getTankParts(), getTankParts()) }
RecordSection StorageServiceProvider::getTanks() { BRUM_FORWARD(getTanks(), getTanks()) }
RecordSection StorageServiceProvider::getLevels() { BRUM_FORWARD(getLevels(), getLevels()) }
RecordSection StorageServiceProvider::getCollections() { BRUM_FORWARD(getCollections(), getCollections()) }
RecordSection StorageServiceProvider::getUserData() { BRUM_FORWARD(getUserData(), getUserData()) }
// Passing r copies the pointer and not the record: the caller and the backend go on sharing it.
void StorageServiceProvider::feedLevels(RecordSection r) { BRUM_FORWARD(feedLevels(r), feedLevels(r)) }
void StorageServiceProvider::feedParts(RecordSection r) { BRUM_FORWARD(feedParts(r), feedParts(r)) }
void StorageServiceProvider::feedGameStats(RecordSection r) { BRUM_FORWARD(feedGameStats(r), feedGameStats(r)) }
void StorageServiceProvider::feedUserData(RecordSection r) { BRUM_FORWARD(feedUserData(r), feedUserData(r)) }
void StorageServiceProvider::feedTanks(RecordSection r) { BRUM_FORWARD(feedTanks(r), feedTanks(r)) }
void StorageServiceProvider::feedConfig(RecordSection r) { BRUM_FORWARD(feedConfig(r), feedConfig(r)) }
void StorageServiceProvider::feedCollections(RecordSection r) { BRUM_FORWARD(feedCollections(r), feedCollections(r)) }
void StorageServiceProvider::feedAchievements(RecordSection r) { BRUM_FORWARD(feedAchievements(r), feedAchievements(r)) }

void StorageServiceProvider::saveFile() {
    StorageServiceInterface* b = backendOrWarn();
    if (!b) return;
    // The flag is false while the save runs and true once the call has returned, so it does not
    // tell whether the write succeeded. Without a backend it keeps its value.
    state().playerLoaded = false;
    b->saveFile();
    state().playerLoaded = true;
}

std::optional<platform::StoreValue> StorageServiceProvider::getSelectedTank() {
    BRUM_FORWARD(getSelectedTank(), getSelectedTank())
}
void StorageServiceProvider::saveSelectedTank(const TankVO& t) { BRUM_FORWARD(saveSelectedTank(t), saveSelectedTank(t)) }
// Before init the tutorial queries answer false, from the stubs.
bool StorageServiceProvider::seenNoAmmoTutorial() { BRUM_FORWARD(seenNoAmmoTutorial(), seenNoAmmoTutorial()) }
bool StorageServiceProvider::seenNoAmmoCounterTutorial() {
    BRUM_FORWARD(seenNoAmmoCounterTutorial(), seenNoAmmoCounterTutorial())
}
bool StorageServiceProvider::seenPretutorial() { BRUM_FORWARD(seenPretutorial(), seenPretutorial()) }
void StorageServiceProvider::unlockPart(const std::string& slot, const std::string& set) {
    BRUM_FORWARD(unlockPart(slot, set), unlockPart(slot, set))
}
void StorageServiceProvider::addHilightOnPartUnlock(const std::string& slot, const std::string& set) {
    BRUM_FORWARD(addHilightOnPartUnlock(slot, set), addHilightOnPartUnlock(slot, set))
}
void StorageServiceProvider::addQueuedAnimationOnPartUnlock(const std::string& slot, const std::string& set) {
    BRUM_FORWARD(addQueuedAnimationOnPartUnlock(slot, set), addQueuedAnimationOnPartUnlock(slot, set))
}
void StorageServiceProvider::addQueuedAnimationOnTankUnlock(const std::string& m) {
    BRUM_FORWARD(addQueuedAnimationOnTankUnlock(m), addQueuedAnimationOnTankUnlock(m))
}
void StorageServiceProvider::addHilightOnTankUnlock(const std::string& m) {
    BRUM_FORWARD(addHilightOnTankUnlock(m), addHilightOnTankUnlock(m))
}

#undef BRUM_FORWARD

// Forgets the backend and lets the warning appear again. The record and store belong to
// OfflineStorage, which has its own reset.
void StorageServiceProvider::reset() { state() = ProviderState{}; }

} // namespace game
