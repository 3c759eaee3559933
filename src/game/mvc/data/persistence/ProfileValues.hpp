#pragma once

#include <string>

namespace game {

// What the profile's user data holds before the player has set anything, and how long a nickname
// may be: the profile dialog types within these, and the boot repairs a stored record to them.
struct ProfileValues {
    static constexpr int NICKNAME_MAX_CHARACTERS = 16;
    static inline const std::string DEFAULT_NICKNAME = "Player 1";
    static inline const std::string DEFAULT_COUNTRY = "World";
};

} // namespace game
