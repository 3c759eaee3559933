/*
 * Maps between key names, the game's key codes and SDL scancodes. Letters and digits are worked
 * out from their character codes, while the other named keys come from one table that both name
 * lookups search. Two spellings of a name, or two physical keys, can thus lead to the same code.
 */
#include "platform/app/Keyboard.hpp"

#include <SDL_scancode.h>

#include <array>
#include <cctype>
#include <utility>

namespace platform {
namespace {

struct Named {
    std::string_view name;
    std::uint32_t code;
};

// Order matters: "Back" and "Escape" share a code and nameForCode returns the first match, so
// "Back" must stay ahead.
constexpr std::array<Named, 10> NAMED = {{
    {"Back", Keyboard::BACK},
    {"Backspace", Keyboard::BACKSPACE},
    {"Tab", Keyboard::TAB},
    {"Enter", Keyboard::ENTER},
    {"Space", Keyboard::SPACE},
    {"Left", Keyboard::LEFT},
    {"Up", Keyboard::UP},
    {"Right", Keyboard::RIGHT},
    {"Down", Keyboard::DOWN},
    {"Escape", Keyboard::BACK},
}};

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

} // namespace

std::optional<std::uint32_t> Keyboard::codeForName(std::string_view name) {
    // One-character names are settled here and do not reach the table: "e" gives 69, "#" gives
    // none.
    if (name.size() == 1) {
        const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
        if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return static_cast<std::uint32_t>(c);
        return std::nullopt;
    }
    for (const Named& n : NAMED) {
        if (sameIgnoringCase(n.name, name)) return n.code;
    }
    return std::nullopt;
}

std::string Keyboard::nameForCode(std::uint32_t code) {
    if ((code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9'))
        return std::string(1, static_cast<char>(code));
    for (const Named& n : NAMED) {
        if (n.code == code) return std::string(n.name);
    }
    return "Key" + std::to_string(code);
}

std::uint32_t Keyboard::codeForScancode(int scancode) {
    // SDL numbers the letter keys in a row, so E, four after A, gives 65 + 4 = 69.
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z)
        return 'A' + static_cast<std::uint32_t>(scancode - SDL_SCANCODE_A);
    // SDL puts 0 after 9, not before 1, so 0 needs its own case below.
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9)
        return '1' + static_cast<std::uint32_t>(scancode - SDL_SCANCODE_1);
    switch (scancode) {
    case SDL_SCANCODE_0: return '0';
    case SDL_SCANCODE_ESCAPE:
    case SDL_SCANCODE_AC_BACK: return BACK;
    case SDL_SCANCODE_BACKSPACE: return BACKSPACE;
    case SDL_SCANCODE_TAB: return TAB;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER: return ENTER;
    case SDL_SCANCODE_SPACE: return SPACE;
    case SDL_SCANCODE_LEFT: return LEFT;
    case SDL_SCANCODE_UP: return UP;
    case SDL_SCANCODE_RIGHT: return RIGHT;
    case SDL_SCANCODE_DOWN: return DOWN;
    // SdlInput::translate takes 0 as the sign to drop the key.
    default: return 0;
    }
}

} // namespace platform
