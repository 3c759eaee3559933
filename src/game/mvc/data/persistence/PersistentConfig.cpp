/*
 * Ties the stored mute setting to the mute signal. initialize() adds a listener that writes a
 * dispatched value into the config section and saves the file. loadConfig() goes the other way: it
 * reads the stored value, repairs it if needed and applies it.
 */
#include "game/mvc/data/persistence/PersistentConfig.hpp"

#include "game/mvc/data/persistence/MuteSwitch.hpp"
#include "game/mvc/data/persistence/PersistenceManager.hpp"
#include "game/mvc/data/persistence/SectionRepair.hpp"
#include "game/mvc/services/StorageServiceProvider.hpp"

namespace game {

void PersistentConfig::initialize() {
    PersistenceManager::muteBtnSaveCfgSignal().add([](bool muted) {
        auto config = StorageServiceProvider::getConfig();
        // With no config section the change is dropped; the listener does not create one.
        if (!config) return;
        (*config)["mute"] = muted;
        StorageServiceProvider::saveFile();
    });
}

void PersistentConfig::loadConfig() {
    auto config = StorageServiceProvider::getConfig();
    if (!config) {
        config = std::make_shared<platform::StoreValue>(platform::StoreValue::object());
        makeDefaultConfig(*config);
        StorageServiceProvider::feedConfig(config);
    }
    // A missing setting is a record made before it existed; one of the wrong type is damage.
    SectionRepair repair("PersistentConfig");
    bool muted = false;
    if (config->contains("mute")) muted = repair.boolean(*config, "mute", false, "mute");
    if (config->contains("first_bullet")) {
        platform::StoreValue& flags = repair.record(*config, "first_bullet", "first_bullet");
        for (const char* shell : {"piercing", "explosive", "nuke", "bouncer"})
            repair.boolean(flags, shell, false, std::string("first_bullet.") + shell);
    }
    repair.report();
    if (auto hub = PersistenceManager::muteSwitch()) {
        hub->mute(muted);
    } else {
        // With no hub alive the value goes straight to the listeners, and the one added by
        // initialize() writes it back and saves the file.
        PersistenceManager::muteBtnSaveCfgSignal().dispatch(muted);
    }
}

void PersistentConfig::makeDefaultConfig(platform::StoreValue& record) { record["mute"] = false; }

} // namespace game
