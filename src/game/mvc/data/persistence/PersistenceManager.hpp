#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace game {

class MuteSwitch;
class PersistentConfig;
class PersistentLevels;
class PersistentTanks;
class PersistentStats;
class PersistentParts;
class PersistentCollections;

// A listener list carrying the mute setting (true: muted).
class MuteSaveSignal final {
public:
    void add(std::function<void(bool)> listener) { _listeners.push_back(std::move(listener)); }
    void dispatch(bool muted) {
        auto copy = _listeners;
        for (auto& l : copy) l(muted);
    }
    void removeAll() { _listeners.clear(); }

private:
    std::vector<std::function<void(bool)>> _listeners;
};

// Owns the six section stores of the player record, created on first use, and the mute-save signal.
class PersistenceManager final {
public:
    static std::shared_ptr<PersistentConfig> persistentConfig();
    static std::shared_ptr<PersistentLevels> persistentLevels();
    static std::shared_ptr<PersistentTanks> persistentTanks();
    static std::shared_ptr<PersistentStats> persistentStats();
    static std::shared_ptr<PersistentParts> persistentParts();
    static void setPersistentParts(std::shared_ptr<PersistentParts> parts);
    static std::shared_ptr<PersistentCollections> persistentCollections();
    static MuteSaveSignal& muteBtnSaveCfgSignal();

    // The hub whose mute the config store calls at load; held weakly.
    static void setMuteSwitch(std::weak_ptr<MuteSwitch> hub);
    static std::shared_ptr<MuteSwitch> muteSwitch();

    // The persistence step of the boot: the six initialize calls, the six loads, then one save.
    static void boot();

    // Forgets every class-level value of the player record, its stores and models (tests boot the
    // game many times in one process).
    static void reset();
};

} // namespace game
