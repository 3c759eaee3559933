/*
 * Makes sure a stored collections record exists, filling a missing one with fifty zero counters
 * keyed t1 to t50, and then hands the stored or new record to CollectionsData.
 */
#include "game/mvc/data/persistence/PersistentCollections.hpp"

#include "game/mvc/data/collections/CollectionsData.hpp"
#include "game/mvc/services/StorageServiceProvider.hpp"

namespace game {

void PersistentCollections::loadCollections() {
    auto collections = StorageServiceProvider::getCollections();
    if (!collections) {
        collections = std::make_shared<platform::StoreValue>(platform::StoreValue::object());
        for (int t = 1; t <= 50; ++t) (*collections)["t" + std::to_string(t)] = 0;
        StorageServiceProvider::feedCollections(collections);
    }
    CollectionsData::feedObject(collections);
}

} // namespace game
