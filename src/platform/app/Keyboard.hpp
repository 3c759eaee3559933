#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Key codes of the keyboard events. Letters and digits use their upper-case character codes
// (E is 69); the device Back key has a code of its own. Escape and the platform's back key both
// arrive as BACK.
class Keyboard final {
public:
    static constexpr std::uint32_t BACKSPACE = 8;
    static constexpr std::uint32_t TAB = 9;
    static constexpr std::uint32_t ENTER = 13;
    static constexpr std::uint32_t SPACE = 32;
    static constexpr std::uint32_t LEFT = 37;
    static constexpr std::uint32_t UP = 38;
    static constexpr std::uint32_t RIGHT = 39;
    static constexpr std::uint32_t DOWN = 40;
    static constexpr std::uint32_t E = 69;
    static constexpr std::uint32_t BACK = 0x01000016;

    // The code of a key name as input scripts write it ("Back", "Escape", "E", "Enter", "7", ...);
    // case does not matter. None for an unknown name.
    static std::optional<std::uint32_t> codeForName(std::string_view name);

    // The name of a code ("Back", "E", "Enter", ...); "Key<code>" for a code without a name.
    static std::string nameForCode(std::uint32_t code);

    // The code for an SDL scancode; 0 for keys the game has no code for.
    static std::uint32_t codeForScancode(int scancode);
};

} // namespace platform
