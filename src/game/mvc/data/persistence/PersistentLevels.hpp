#pragma once

#include "platform/store/LocalStore.hpp"

namespace game {

// The levels section and the progress tree it mirrors node for node.
class PersistentLevels final {
public:
    bool new_user = false;

    void initialize();
    void loadLevels();
    void unlock(int faction, int mission, int level);
    void saveLevelScore(int faction, int mission, int level, int score);
    void saveLevelMedal(int faction, int mission, int level, int medal);
    static void makeDefaultLevels(platform::StoreValue& record);
};

} // namespace game
