#pragma once

namespace platform {
struct Point;
}

namespace game {

// Collectable drops: none occur in these battles, so every operation does nothing.
class GameplayCollectionsModel final {
public:
    void tryToSpawnCollectionElement(const platform::Point&) {}
    void removeLeftItems() {}
    void collectLeftItems() {}
};

} // namespace game
