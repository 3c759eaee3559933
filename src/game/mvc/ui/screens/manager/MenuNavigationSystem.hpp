#pragma once

#include <string>

namespace game {

// The menu navigation's names for the hub's global state.
class MenuNavigationSystem {
public:
    static inline const std::string MENU = "Menu";
    static inline const std::string GAME_PLAY = "GamePlay";
};

} // namespace game
