/*
 * Supplies the answers StorageServiceProvider gives while it has no backend. The functions are
 * static, not virtual: the provider hides them with its own of the same names and reaches them by
 * qualified calls. An operation added to the interface needs a stub here before the provider's
 * macro can forward it.
 */
#pragma once

#include "game/mvc/services/StorageServiceInterface.hpp"

namespace game {

// Class-level stubs of the storage operations: every get answers none, the seen-tutorial queries
// answer false, everything else does nothing. The facade's own operations take their place.
class StorageServiceBase {
public:
    // Null means that there is no section, so callers must test the result before using it.
    static RecordSection getConfig() { return nullptr; }
    static RecordSection getGameStats() { return nullptr; }
    static RecordSection getAchievements() { return nullptr; }
    static RecordSection getTankParts() { return nullptr; }
    static RecordSection getTanks() { return nullptr; }
    static RecordSection getLevels() { return nullptr; }
    static RecordSection getCollections() { return nullptr; }
    static RecordSection getUserData() { return nullptr; }
    // The record passed in is dropped, so anything fed before a backend is set is not kept for
    // later.
    static void feedLevels(RecordSection) {}
    static void feedParts(RecordSection) {}
    static void feedGameStats(RecordSection) {}
    static void feedUserData(RecordSection) {}
    static void feedTanks(RecordSection) {}
    static void feedConfig(RecordSection) {}
    static void feedCollections(RecordSection) {}
    static void saveFile() {}
    static std::optional<platform::StoreValue> getSelectedTank() { return std::nullopt; }
    static void saveSelectedTank(const TankVO&) {}
    // The local backend answers true to these three, so the answer changes once it is in place.
    static bool seenNoAmmoTutorial() { return false; }
    static bool seenNoAmmoCounterTutorial() { return false; }
    static bool seenPretutorial() { return false; }
    static void unlockPart(const std::string&, const std::string&) {}
    static void addHilightOnPartUnlock(const std::string&, const std::string&) {}
    static void addQueuedAnimationOnPartUnlock(const std::string&, const std::string&) {}
    static void addQueuedAnimationOnTankUnlock(const std::string&) {}
    static void addHilightOnTankUnlock(const std::string&) {}
    static void feedAchievements(RecordSection) {}
};

} // namespace game
