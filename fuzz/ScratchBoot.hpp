#pragma once

#include "fuzz/ScratchFolder.hpp"
#include "game/mvc/data/persistence/PersistenceManager.hpp"
#include "game/mvc/services/OfflineStorage.hpp"
#include "game/mvc/services/StorageServiceProvider.hpp"
#include "platform/store/LocalStore.hpp"

#include <memory>

// The player record booted from the scratch folder as the game boots it, with what the boot saved
// on the device when it returns (the checks read the files).
inline void bootScratchProfile() {
    game::PersistenceManager::reset();
    auto store = platform::LocalStore::make(ScratchFolder::path());
    game::StorageServiceProvider::init(std::make_shared<game::OfflineStorage>(store));
    game::PersistenceManager::boot();
    store->drain();
}
