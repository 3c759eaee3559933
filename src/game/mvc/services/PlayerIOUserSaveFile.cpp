/*
 * Saves through the local backend first and then clears new_user on the persistent levels,
 * whatever the result of the write, which is not reported here.
 */
#include "game/mvc/services/PlayerIOUserSaveFile.hpp"

#include "game/mvc/data/persistence/PersistenceManager.hpp"
#include "game/mvc/data/persistence/PersistentLevels.hpp"
#include "platform/core/Log.hpp"

namespace game {

void PlayerIOUserSaveFile::saveFile() {
    platform::Log::info("[PlayerIOUserSaveFile] no remote back end in this build; the record is saved locally");
    OfflineStorage::saveFile();
    PersistenceManager::persistentLevels()->new_user = false;
}

} // namespace game
