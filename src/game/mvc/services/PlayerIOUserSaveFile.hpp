#pragma once

#include "game/mvc/services/OfflineStorage.hpp"

namespace game {

// Stand-in for the on-line save backend: there is no remote back end in this build, so it keeps the
// record exactly as the local backend does and says so when it saves. Nothing selects it unless
// start-up names no backend.
class PlayerIOUserSaveFile : public OfflineStorage {
public:
    PlayerIOUserSaveFile() = default;
    void saveFile() override;
};

} // namespace game
