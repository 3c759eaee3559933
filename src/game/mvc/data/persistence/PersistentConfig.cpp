#include "game/mvc/data/persistence/PersistentConfig.hpp"

#include "game/mvc/data/persistence/MuteSwitch.hpp"
#include "game/mvc/data/persistence/PersistenceManager.hpp"
#include "game/mvc/services/StorageServiceProvider.hpp"

namespace game {

void PersistentConfig::initialize() {
    PersistenceManager::muteBtnSaveCfgSignal().add([](bool muted) {
        auto config = StorageServiceProvider::getConfig();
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
    auto it = config->find("mute");
    const bool muted = it != config->end() && it->is_boolean() && it->get<bool>();
    if (auto hub = PersistenceManager::muteSwitch()) {
        hub->mute(muted);
    } else {
        PersistenceManager::muteBtnSaveCfgSignal().dispatch(muted);
    }
}

void PersistentConfig::makeDefaultConfig(platform::StoreValue& record) { record["mute"] = false; }

} // namespace game
