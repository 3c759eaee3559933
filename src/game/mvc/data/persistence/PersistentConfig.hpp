#pragma once

#include "platform/store/LocalStore.hpp"

namespace game {

// The config section: the mute setting (and the help and video flags that the menus keep there).
class PersistentConfig final {
public:
    void initialize();
    void loadConfig();
    static void makeDefaultConfig(platform::StoreValue& record);
};

} // namespace game
