/*
 * Start-up in two static steps. core brings up the screens manager and then the player record,
 * with a log line before each and one at the end. parts fills the static lists of PartsData
 * through ConfigLoader and then drops the listed XML documents from the asset manager that
 * AssetsLoader shares.
 */
#include "cfg/boot/BootManager.hpp"

#include "cfg/loaders/AssetsLoader.hpp"
#include "cfg/loaders/ConfigLoader.hpp"
#include "game/mvc/data/persistence/PersistenceManager.hpp"
#include "game/mvc/data/tuning/PartsData.hpp"
#include "game/mvc/ui/screens/manager/ScreensManager.hpp"
#include "platform/assets/AssetManager.hpp"
#include "platform/core/Log.hpp"

namespace cfg {

using platform::Log;

void BootManager::core() {
    Log::info("UI loading");
    game::ScreensManager::instance().init();
    Log::info("BootCheck run");
    // The six initialize calls, the six loads and the save, in the boot's order.
    game::PersistenceManager::boot();
    Log::info("------- bootcheck done -------");
}

void BootManager::parts() {
    Log::info("parts loading");
    using game::PartsData;
    PartsData::tower_sets = ConfigLoader::getTowers();
    PartsData::hull_sets = ConfigLoader::getHulls();
    PartsData::cannon_sets = ConfigLoader::getCannons();
    PartsData::wheels_sets = ConfigLoader::getWheels();
    PartsData::tracks_sets = ConfigLoader::getTracks();
    PartsData::bumpers_sets = ConfigLoader::getBumpers();
    PartsData::exhaust_sets = ConfigLoader::getExhausts();
    PartsData::heads_sets = ConfigLoader::getHeads();
    PartsData::hoods_sets = ConfigLoader::getHoods();
    PartsData::silencers_sets = ConfigLoader::getSilencers();
    PartsData::spoilers_sets = ConfigLoader::getSpoilers();
    PartsData::stickers_sets = ConfigLoader::getStickers();
    platform::AssetManager& manager = AssetsLoader::manager();
    // Releasing comes last: whatever still reads one of these documents from the manager has to
    // run before this loop.
    for (const std::string& name : releasedDocuments()) manager.removeXml(name);
}

const std::vector<std::string>& BootManager::releasedDocuments() {
    // Built on the first call and shared afterwards. The twelve part documents come first, then
    // six others, so the loop in parts makes eighteen removals.
    static const std::vector<std::string> names = {
        "bumpers", "cannons", "exhausts", "heads", "hoods", "hulls", "silencers", "spoilers", "stickers",
        "towers", "tracks", "wheels", "xp_config", "unlocks", "sounds", "facebook_texts", "game_configs", "data"};
    return names;
}

} // namespace cfg
