#pragma once

namespace game {

// The collections section: 50 collectible counters, handed to CollectionsData at the boot.
class PersistentCollections final {
public:
    void initialize() {}
    void loadCollections();
};

} // namespace game
