#pragma once

#include "game/mvc/services/StorageServiceInterface.hpp"

#include <string>

namespace game {

// The collections section as handed over at the boot (the live section).
class CollectionsData final {
public:
    static void feedObject(RecordSection section);
    // The stored count; 0 when the key is absent or its value is not an integer.
    static int getCollectable(const std::string& key);
    static void incrementCollectableBy(const std::string&, int) {}
    static void decrecementCollectableBy(const std::string&, int) {}
    static void reset();
};

} // namespace game
